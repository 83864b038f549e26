#include "core/tolerance.h"

#include "core/errors.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tolerance {

namespace {

// Every step is exact in 64 bits or refused: a limit that does not fit is no limit, and a
// wrapped one would be shown as a wrong number.
[[noreturn]] void Overflow()
{
    throw errors::MathError(errors::kOverflow);
}

std::int64_t Checked(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        Overflow();
    return product;
}

constexpr std::array<std::int64_t, 19> kPowers10 = [] {
    std::array<std::int64_t, 19> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

std::int64_t Power10(int n)
{
    if (n > 18)
        Overflow();
    return n <= 0 ? 1 : kPowers10[static_cast<std::size_t>(n)];
}

// The powers of ten that 64 bits hold, exactly as powl gives them (a test holds them against
// it): a search rounds every limit of every thread, and powl's call was a fifth of that.
constexpr std::array<long double, 19> kTens = [] {
    std::array<long double, 19> tens{};
    long double p = 1;
    for (long double& t : tens) {
        t = p;
        p *= 10;
    }
    return tens;
}();

long double Ten(int n)
{
    return n >= 0 && n < static_cast<int>(kTens.size()) ? kTens[static_cast<std::size_t>(n)] : std::pow(10.0L, n);
}

// A whole number of units from its long double, refused beyond what int64 holds (NaN too):
// the nearest, ties to even, as nearbyintl gives it in the default rounding mode, but in
// integers, without its saving and restoring of the floating-point environment nor the
// conversion's change of the rounding mode, which were most of a search's time. Beyond 2^63 a
// sum's last place is 1, so adding 2^63 rounds the value, and the sum's 64-bit significand is
// then 2^63 plus its magnitude.
static_assert(std::numeric_limits<long double>::digits == 64, "the x87 extended format");
std::int64_t Whole(long double units)
{
    constexpr std::uint64_t kLimit = 9200000000000000000u;
    if (!(std::fabs(units) < 9.2e18L))
        Overflow();
    constexpr long double kTwo63 = 9223372036854775808.0L;
    const long double shifted = units >= 0 ? units + kTwo63 : units - kTwo63;
    std::uint64_t significand = 0;
    std::memcpy(&significand, &shifted, sizeof significand);
    const std::uint64_t magnitude = significand - (std::uint64_t{1} << 63);
    if (magnitude >= kLimit)
        Overflow();
    return units >= 0 ? static_cast<std::int64_t>(magnitude) : -static_cast<std::int64_t>(magnitude);
}

// a / b to a whole number, half to even; b > 0.
std::int64_t DivideHalfEven(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    std::int64_t r = a % b;
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && (q % 2 != 0)))
        ++q;
    return q;
}

// Computed values are first taken to this many decimals, where the products of the standards'
// printed factors and decimal inputs end: 0.060 x 0.0625 is the tie 0.00375 although its binary
// value lies just below it, and only the decimal value rounds as the standards do.
constexpr int kExactDecimals = 9;

// `value` in units of 10^-decimals (decimals may be negative), half to even from its decimal value.
std::int64_t Units(long double value, int decimals)
{
    if (decimals >= kExactDecimals || !(std::fabs(value) * Ten(kExactDecimals) <= 9e18L))
        return Whole(value * Ten(decimals));
    const std::int64_t exact = Whole(value * Ten(kExactDecimals));
    return DivideHalfEven(exact, Power10(kExactDecimals - decimals));
}

} // namespace

long double Decimal::Value() const
{
    return static_cast<long double>(units) / static_cast<long double>(Power10(decimals));
}

Decimal Rescale(Decimal value, int decimals)
{
    if (decimals >= value.decimals)
        return {Checked(value.units, Power10(decimals - value.decimals)), decimals};
    return {DivideHalfEven(value.units, Power10(value.decimals - decimals)), decimals};
}

Decimal operator+(Decimal a, Decimal b)
{
    const int decimals = a.decimals > b.decimals ? a.decimals : b.decimals;
    std::int64_t sum = 0;
    if (__builtin_add_overflow(Rescale(a, decimals).units, Rescale(b, decimals).units, &sum))
        Overflow();
    return {sum, decimals};
}

Decimal operator-(Decimal a, Decimal b)
{
    return a + Decimal{Checked(b.units, -1), b.decimals};
}

Decimal Round(long double value, int decimals)
{
    return {Units(value, decimals), decimals};
}

Decimal Times(Decimal a, Decimal b)
{
    return {Checked(a.units, b.units), a.decimals + b.decimals};
}

Decimal RoundSignificant(long double value, int figures)
{
    if (value == 0)
        return {0, figures - 1};
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    int decimals = figures - 1 - magnitude;
    if (decimals < 0) {
        return {Checked(Units(value, decimals), Power10(-decimals)), 0};
    }
    Decimal d = Round(value, decimals);
    // 99.96 to three figures is 100, not 100.0.
    if (std::llabs(d.units) >= Power10(figures) && decimals > 0)
        d = Rescale(d, decimals - 1);
    return d;
}

Decimal ToMillimetres(Decimal inches)
{
    // x 25.4 is x 254 at one more decimal.
    return Rescale(Decimal{Checked(inches.units, 254), inches.decimals + 1}, 3);
}

QString Format(Decimal value, QChar separator)
{
    const bool negative = value.units < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(value.units) : quint64(value.units);
    const QString digits = QString::number(magnitude).rightJustified(value.decimals + 1, QLatin1Char('0'));
    QString text = negative ? QStringLiteral("-") : QString();
    text += digits.left(digits.size() - value.decimals);
    if (value.decimals > 0)
        text += separator + digits.right(value.decimals);
    return text;
}

int WholeMicrometres(long double micrometres)
{
    const std::int64_t um = Units(micrometres, 0);
    if (um > std::numeric_limits<int>::max() || um < std::numeric_limits<int>::min())
        Overflow();
    return static_cast<int>(um);
}

int RoundR40(long double micrometres)
{
    // The series in hundredths, with the next decade's 1.00 closing it.
    static constexpr std::array<int, 41> kR40 = {100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212,
                                                 224, 236, 250, 265, 280, 300, 315, 335, 355, 375, 400, 425, 450, 475,
                                                 500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950, 1000};
    // A tolerance of zero or less has no place on the series (its logarithm has none): it comes
    // from a diameter or pitch outside the formula's ranges, which must fail, not loop.
    if (!(micrometres > 0) || !std::isfinite(micrometres))
        throw errors::MathError(errors::kInvalidOperation);
    int k = static_cast<int>(std::floor(std::log10(micrometres)));
    long double mantissa = micrometres / std::pow(10.0L, k);
    if (mantissa >= 10) {
        mantissa /= 10;
        ++k;
    } else if (mantissa < 1) {
        mantissa *= 10;
        --k;
    }
    const long double m = mantissa * 100;
    std::size_t i = 0;
    while (i + 2 < kR40.size() && kR40[i + 1] <= m)
        ++i;
    // Nearest on a logarithmic scale: the boundary is the geometric mean of the neighbours.
    const int chosen = m * m < static_cast<long double>(kR40[i]) * kR40[i + 1] ? kR40[i] : kR40[i + 1];
    // chosen hundredths x 10^k micrometres, to a whole micrometre.
    const int shift = k - 2;
    if (shift >= 0) {
        const std::int64_t um = Checked(chosen, Power10(shift));
        if (um > std::numeric_limits<int>::max())
            Overflow();
        return static_cast<int>(um);
    }
    return static_cast<int>(DivideHalfEven(chosen, Power10(-shift)));
}

QString SourceText(Source source)
{
    return source == Source::Tables ? QStringLiteral("wg tablic") : QStringLiteral("wg wzorów");
}

} // namespace tolerance
