#pragma once
// What the tolerance units of every standard share: exact decimal lengths as the standards print
// them, their rounding rules, and the limits of size of a screw and of a nut.

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>

namespace tolerance {

// A length held exactly as printed: `units` of the last printed decimal. Limits are sums of
// printed basic values and whole micrometres, so they are added without any binary rounding.
// Every operation below is exact or refused: a value or result that 64 bits of units cannot
// hold (NaN and infinity included) throws errors::MathError(kOverflow), never wraps.
struct Decimal {
    std::int64_t units = 0;
    int decimals = 3;
    long double Value() const;
    bool operator==(const Decimal&) const = default;
};

Decimal operator+(Decimal a, Decimal b);
Decimal operator-(Decimal a, Decimal b);
// Whole micrometres as millimetres at 3 decimals.
inline Decimal Micrometres(std::int64_t um)
{
    return {um, 3};
}

// `value` to `decimals` places, half to even, from its decimal value: the value is first taken
// to 9 decimals, so an exact decimal tie whose binary value lies just below it still rounds as a tie.
Decimal Round(long double value, int decimals);
// The exact product, with the decimals of both.
Decimal Times(Decimal a, Decimal b);
// The same decimal to fewer places, half to even, or to more places, exactly.
Decimal Rescale(Decimal value, int decimals);
// `figures` significant figures, half to even; never fewer than zero decimals.
Decimal RoundSignificant(long double value, int figures);
// Inches to millimetres (x 25.4) at 3 decimals, half to even.
Decimal ToMillimetres(Decimal inches);

// "10,000": every printed decimal, trailing zeros kept.
QString Format(Decimal value, QChar separator);

// The nearest number of the R40 series (on a logarithmic scale) to a positive value in
// micrometres, then to a whole micrometre, half to even: how ISO 965-1 rounds its formulas.
// Throws errors::MathError for a value that is not positive.
int RoundR40(long double micrometres);
// A positive value to a whole micrometre, half to even.
int WholeMicrometres(long double micrometres);

// Where a tolerance came from.
enum class Source : std::uint8_t { Tables, Formulas };
QString SourceText(Source source); // "wg tablic", "wg wzorów"

struct Tolerance {
    int um = 0; // a deviation keeps its sign: es <= 0, EI >= 0
    Source source = Source::Tables;
};

struct Bounds {
    std::optional<Decimal> max;
    std::optional<Decimal> min;
};

// Screw: d, d2 and the root d3. Nut: D, D1, D2 and the trapezoidal major D4.
struct ScrewLimits {
    Bounds d, d2, d3;
    Source source = Source::Tables;
};
struct NutLimits {
    Bounds D, D1, D2, D4;
    Source source = Source::Tables;
};

// Formulas as soon as one of the parts came from formulas.
inline Source Worse(Source a, Source b)
{
    return a == Source::Formulas || b == Source::Formulas ? Source::Formulas : Source::Tables;
}

} // namespace tolerance
