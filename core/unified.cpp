#include "core/unified.h"

#include <algorithm>
#include <cmath>

namespace unified {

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

// T as the sum of its three terms, each at 6 decimals.
Decimal ClassTwoTolerance(double D, double tpi, Engagement engagement)
{
    const L P = 1.0L / L(tpi);
    const L LE = engagement == Engagement::Diameter ? L(D) : 9.0L * P;
    return Round(0.0015L * std::cbrt(L(D)), 6) + Round(0.0015L * std::sqrt(LE), 6) +
           Round(0.015L * std::pow(P, 2.0L / 3.0L), 6);
}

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

long double PitchTolerance(double D, double tpi, Engagement engagement)
{
    return ClassTwoTolerance(D, tpi, engagement).Value();
}

const QStringList& ScrewClasses()
{
    static const QStringList classes = {"1A", "2A", "3A"};
    return classes;
}

const QStringList& NutClasses()
{
    static const QStringList classes = {"1B", "2B", "3B"};
    return classes;
}

std::optional<tolerance::ScrewLimits> Screw(double D, double tpi, Engagement engagement, const QString& cls)
{
    const qsizetype i = ScrewClasses().indexOf(cls);
    if (i < 0)
        return std::nullopt;
    const L P = 1.0L / L(tpi);
    const Decimal T = ClassTwoTolerance(D, tpi, engagement);
    static constexpr Decimal kPitch[] = {{15, 1}, {10, 1}, {75, 2}};
    static constexpr Decimal kAllowance[] = {{3, 1}, {3, 1}, {0, 1}};
    static constexpr L kMajor[] = {0.090L, 0.060L, 0.060L};
    const Decimal es = Inches(kAllowance[i], T);
    const Decimal td2 = Inches(kPitch[i], T);
    const Decimal td = Inches(kMajor[i] * std::pow(P, 2.0L / 3.0L));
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
    const qsizetype i = NutClasses().indexOf(cls);
    if (i < 0)
        return std::nullopt;
    const L P = 1.0L / L(tpi);
    const Decimal T = ClassTwoTolerance(D, tpi, engagement);
    static constexpr Decimal kPitch[] = {{195, 2}, {13, 1}, {975, 3}};
    const Decimal td2 = Inches(kPitch[i], T);
    // The minor-diameter tolerance.
    const L small = 0.05L * std::pow(P, 2.0L / 3.0L) + 0.03L * P / L(D) - 0.002L;
    L td1 = 0;
    if (i < 2) {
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
    if (i < 2 && D >= 0.138) {
        n.D1.min = tolerance::Rescale(*n.D1.min, 3);
        n.D1.max = tolerance::Rescale(*n.D1.max, 3);
    }
    n.source = tolerance::Source::Formulas;
    return n;
}

} // namespace unified
