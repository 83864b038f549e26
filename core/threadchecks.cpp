/*
 * Evaluates closed formulas in long double and looks up drills in fixed charts. The wire functions
 * take the full flank angle and share BestWire, so the size over wires and its correction assume
 * the same wire. Each chart lookup returns nothing for a missing thread and leaves the fallback to
 * the rule beside it to the caller.
 */
#include "core/threadchecks.h"

#include "core/fpu.h"
#include "core/limittables.h"

#include <cmath>

using L = long double;

namespace stressarea {

long double Metric(double d, double P)
{
    // For d = 10 and P = 1.5 the mean diameter is 8.5927, which gives an area of about 57.99.
    const L mean = L(d) - 0.938194L * L(P);
    return fpu::kPi / 4.0L * mean * mean;
}

long double Inch(double D, double tpi)
{
    const L mean = L(D) - 0.9743L / L(tpi);
    return 0.7854L * mean * mean;
}

} // namespace stressarea

namespace wires {

namespace {

L HalfAngle(double angle)
{
    return L(angle) * fpu::kPi / 360.0L;
}

} // namespace

long double BestWire(long double P, double angle)
{
    return P / (2.0L * std::cos(HalfAngle(angle)));
}

long double OverWires(long double d2, long double P, double angle)
{
    const L half = HalfAngle(angle);
    const L w = BestWire(P, angle);
    // At 60 degrees this comes to d2 + 3w - 0.866 P, or d2 + 0.866 P with w = 0.577 P.
    return d2 + w * (1.0L + 1.0L / std::sin(half)) - P / 2.0L / std::tan(half);
}

long double LeadAngleCorrection(long double d2, long double P, long double lead, double angle)
{
    const L half = HalfAngle(angle);
    const L tanB = lead / (fpu::kPi * d2);
    return BestWire(P, angle) / 2.0L * tanB * tanB * std::cos(half) / std::tan(half);
}

} // namespace wires

namespace tapdrill {

std::optional<double> Metric(double d, double P)
{
    // Both numbers are compared exactly, so a computed value that differs in its last bit finds no
    // row.
    for (const limittables::MetricDrillRow& row : limittables::kMetricDrills)
        if (row.diameter == d && row.pitch == P)
            return row.drill;
    return std::nullopt;
}

tolerance::Decimal MetricRule(double d, double P)
{
    return tolerance::Round(L(d) - L(P), 3);
}

std::optional<InchDrill> Inch(const QString& size, const QString& series, double tpi)
{
    for (const limittables::InchDrillRow& row : limittables::kInchDrills)
        if (size == QLatin1String(row.size) && series == QLatin1String(row.series) && tpi == row.tpi)
            return InchDrill{row.drill, QString::fromLatin1(row.name)};
    return std::nullopt;
}

tolerance::Decimal InchRule(double D, double tpi)
{
    return tolerance::Round(L(D) - 0.974L / L(tpi), 4);
}

} // namespace tapdrill
