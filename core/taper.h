#pragma once
// What the two taper pipe thread standards (ISO 7-1 and ASME B1.20.1) share: the taper of 1:16 on
// the diameter, and turns counted in quarters as both standards count them.

#include "core/tolerance.h"

#include <QString>

#include <optional>

namespace taper {

using tolerance::Decimal;

// The diameter changes by 1/16 of the axial distance.
inline constexpr int kTaper = 16;

// Half the included angle, arctan(1/32), to the nearest second of arc: 1°47′24″.
int HalfAngleSeconds();
// Degrees, minutes and seconds: "1°47′24″".
QString AngleText(int seconds);

// A diameter `x` further toward the large end (a negative x: toward the small end), exact:
// x/16 of a length in tenths of a millimetre or thousandths of an inch ends within four more
// decimals.
Decimal Along(Decimal diameter, Decimal x);

// The fewest decimals, but at least `decimals`, that hold the value exactly: 20.4425 stays,
// 20.45000 becomes 20.450.
Decimal Trimmed(Decimal value, int decimals);

// A number of a data file's record as these units take it: below 10^6 (mm or in), so that the
// products of two of them still hold exactly as decimals. Throws errors::MathError as the
// arithmetic would fail: a NaN is an invalid operation, anything larger an overflow.
double Held(double value);

// Turns in quarters, as the standards write them: "1", "1 1/4", "2 3/4", "4 1/2".
QString TurnsText(int quarters);
// The same text read back; empty for anything else (a whole number, or one with 1/4, 1/2, 3/4).
std::optional<int> ReadTurns(const QString& text);

} // namespace taper
