#include "core/unified.h"

#include "core/classrows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace unified {

using classrows::Find;
using classrows::Names;
using tolerance::Round;
using L = long double;

namespace {

// Tolerances and the allowance at 4 decimals, half to even.
Decimal Inches(L value)
{
    return Round(value, 4);
}

// A class's factor times T, exactly, at 4 decimals: 1.3 x 0.003850 is a tie in decimals.
Decimal Inches(Decimal factor, Decimal T)
{
    return tolerance::Rescale(tolerance::Times(factor, T), 4);
}

// A function of one double through a small cache per thread: a search computes the limits of
// every inch thread, whose few pitches and diameters come again and again, and the library's
// powl and cbrtl were most of that. The cache gives the function's very value.
template <long double (*F)(double)>
long double Cached(double x)
{
    struct Entry {
        std::uint64_t bits = 0;
        long double value = 0;
        bool set = false;
    };
    thread_local std::array<Entry, 64> cache{};
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    Entry& e = cache[(bits ^ (bits >> 29) ^ (bits >> 47)) % cache.size()];
    if (!e.set || e.bits != bits)
        e = {bits, F(x), true};
    return e.value;
}

// P^(2/3) of the threads per inch, P = 1 / tpi.
long double PitchTwoThirds(double tpi)
{
    return std::pow(1.0L / L(tpi), 2.0L / 3.0L);
}

long double CubeRoot(double D)
{
    return std::cbrt(L(D));
}

// T as the sum of its three terms, each at 6 decimals, for a length of engagement LE.
Decimal ClassTwoTolerance(double D, double tpi, long double LE)
{
    return Round(0.0015L * Cached<CubeRoot>(D), 6) + Round(0.0015L * std::sqrt(LE), 6) +
           Round(0.015L * Cached<PitchTwoThirds>(tpi), 6);
}

// A screw class: its factors of T for Td2 and for the allowance, and of P^(2/3) for the
// major-diameter tolerance.
struct ScrewClass {
    const char* name;
    Decimal pitch;
    Decimal allowance;
    L major;
};

constexpr ScrewClass kScrewClasses[] = {
    {"1A", {15, 1}, {3, 1}, 0.090L}, {"2A", {10, 1}, {3, 1}, 0.060L}, {"3A", {75, 2}, {0, 1}, 0.060L}};

// How a nut class bounds its minor-diameter tolerance.
enum class MinorRule {
    Wide,  // 1B and 2B: from P alone from 1/4 in on, and the limits written at 3 decimals from No. 6
    Close, // 3B: the small-size formula between bounds that follow the threads per inch
};

// A nut class: its factor of T for TD2 and its minor-diameter rule.
struct NutClass {
    const char* name;
    Decimal pitch;
    MinorRule minor;
};

constexpr NutClass kNutClasses[] = {
    {"1B", {195, 2}, MinorRule::Wide}, {"2B", {13, 1}, MinorRule::Wide}, {"3B", {975, 3}, MinorRule::Close}};

} // namespace

Basic BasicValues(double D, double tpi)
{
    const L P = 1.0L / L(tpi);
    Basic b;
    b.D = Round(D, 4);
    b.P = Round(P, 4);
    b.E = Round(D - 0.649519L * P, 4);
    b.K = Round(D - 1.082532L * P, 4);
    b.d3 = Round(D - 1.190785L * P, 4);
    b.H = Round(0.866025L * P, 4);
    b.h3 = Round(0.595392L * P, 4);
    b.H1 = Round(0.541266L * P, 4);
    return b;
}

long double EngagementLength(double D, double tpi, Engagement engagement)
{
    return engagement == Engagement::Diameter ? L(D) : 9.0L * (1.0L / L(tpi));
}

long double PitchTolerance(double D, double tpi, Engagement engagement)
{
    return PitchTolerance(D, tpi, EngagementLength(D, tpi, engagement));
}

long double PitchTolerance(double D, double tpi, long double LE)
{
    return ClassTwoTolerance(D, tpi, LE).Value();
}

const QStringList& ScrewClasses()
{
    static const QStringList classes = Names(kScrewClasses);
    return classes;
}

const QStringList& NutClasses()
{
    static const QStringList classes = Names(kNutClasses);
    return classes;
}

std::optional<tolerance::ScrewLimits> Screw(double D, double tpi, Engagement engagement, const QString& cls)
{
    return Screw(D, tpi, engagement, EngagementLength(D, tpi, engagement), cls);
}

std::optional<tolerance::ScrewLimits> Screw(double D, double tpi, Engagement engagement, long double LE,
                                            const QString& cls)
{
    const ScrewClass* row = Find(kScrewClasses, cls);
    if (row == nullptr)
        return std::nullopt;
    const L P = 1.0L / L(tpi);
    const Decimal T = ClassTwoTolerance(D, tpi, LE);
    const Decimal es = Inches(row->allowance, ClassTwoTolerance(D, tpi, EngagementLength(D, tpi, engagement)));
    const Decimal td2 = Inches(row->pitch, T);
    const Decimal td = Inches(row->major * Cached<PitchTwoThirds>(tpi));
    const Basic b = BasicValues(D, tpi);
    tolerance::ScrewLimits s;
    s.d.max = b.D - es;
    s.d.min = *s.d.max - td;
    s.d2.max = b.E - es;
    s.d2.min = *s.d2.max - td2;
    s.d3.max = Inches((b.K - es).Value() - 0.108253L * P);
    s.source = tolerance::Source::Formulas;
    return s;
}

std::optional<tolerance::NutLimits> Nut(double D, double tpi, Engagement engagement, const QString& cls)
{
    return Nut(D, tpi, EngagementLength(D, tpi, engagement), cls);
}

std::optional<tolerance::NutLimits> Nut(double D, double tpi, long double LE, const QString& cls)
{
    const NutClass* row = Find(kNutClasses, cls);
    if (row == nullptr)
        return std::nullopt;
    const L P = 1.0L / L(tpi);
    const Decimal T = ClassTwoTolerance(D, tpi, LE);
    const Decimal td2 = Inches(row->pitch, T);
    const bool wide = row->minor == MinorRule::Wide;
    // The minor-diameter tolerance.
    const L small = 0.05L * Cached<PitchTwoThirds>(tpi) + 0.03L * P / L(D) - 0.002L;
    L td1 = 0;
    if (wide) {
        if (D < 0.25)
            td1 = std::clamp(small, 0.25L * P - 0.4L * P * P, 0.394L * P);
        else
            td1 = tpi <= 4 ? 0.15L * P : 0.25L * P - 0.4L * P * P;
    } else {
        const L least = tpi >= 13 ? 0.23L * P - 1.5L * P * P : 0.120L * P;
        td1 = std::clamp(small, least, 0.394L * P);
    }
    const Basic b = BasicValues(D, tpi);
    tolerance::NutLimits n;
    n.D.min = b.D;
    n.D2.min = b.E;
    n.D2.max = b.E + td2;
    n.D1.min = b.K;
    n.D1.max = b.K + Inches(td1);
    if (wide && D >= 0.138) {
        n.D1.min = tolerance::Rescale(*n.D1.min, 3);
        n.D1.max = tolerance::Rescale(*n.D1.max, 3);
    }
    n.source = tolerance::Source::Formulas;
    return n;
}

} // namespace unified
