#pragma once
// The small formulas of the details window: tensile stress areas, the measurement over three
// wires and the tap drills.

#include "core/tolerance.h"

#include <QString>

#include <optional>

namespace stressarea {

// ISO 898-1: (pi/4) ((d2 + d3)/2)^2 from the unrounded basic values [mm^2].
long double Metric(double d, double P);
// ASME B1.1: 0.7854 (D - 0.9743/n)^2 [in^2].
long double Inch(double D, double tpi);

} // namespace stressarea

namespace wires {

// The best wire, touching the flanks at the pitch line, for flank angle `angle` in degrees.
long double BestWire(long double P, double angle);
// The size over three best wires laid on a screw of pitch diameter d2, without the lead-angle
// correction (a few micrometres for single-start threads).
long double OverWires(long double d2, long double P, double angle);
// The first-order correction for the lead angle B at d2 (tan B = lead / (pi d2)) that the best
// wire adds to the size over wires: w/2 tan^2 B cos A cot A, A half the flank angle. The tilted
// wire sits higher in the groove; for single-start threads B stays small enough for this term.
long double LeadAngleCorrection(long double d2, long double P, long double lead, double angle);

} // namespace wires

namespace tapdrill {

// The chart's drill [mm] for a metric thread (ISO 2306 coarse, DIN 336 fine).
std::optional<double> Metric(double d, double P);
// The rule for a thread the chart lacks: D - P [mm].
tolerance::Decimal MetricRule(double d, double P);

struct InchDrill {
    double mm = 0;
    QString name; // "#7", "F", "5/16"
};
// The usual 75 % drill of a UNC or UNF thread, by the size list's designation.
std::optional<InchDrill> Inch(const QString& size, const QString& series, double tpi);
// The 75 % rule: D - 0.974/n [in], 4 decimals.
tolerance::Decimal InchRule(double D, double tpi);

} // namespace tapdrill
