#pragma once
// The general number format of every result, the series line and the unit suffixes.

#include <QString>

#include <cstdint>

namespace proc {

// The general number format: `precision` significant digits (2 to 18), the scientific form with
// at least `digits` exponent digits when the number has more integer digits than the precision
// or is below 1e-4, the system's decimal separator, no thousands separator.
QString FormatGeneral(long double value, int precision, int digits);

// The series line: the decimal integer, no suffix.
QString SeriesText(std::uint8_t series);

// Unit suffixes, appended directly to a formatted number. Made once, in format.cpp: as inline
// variables every file that includes this one would carry and run its own initialiser for them.
// Not for use by other files' initialisers of namespace-scope objects.
extern const QString kMm, kMm2, kMm3, kMm4, kCm2, kCm3, kCm4, kIn, kIn2, kIn3, kIn4;

} // namespace proc
