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

// Unit suffixes, appended directly to a formatted number.
inline const QString kMm = QStringLiteral(" [mm]");
inline const QString kMm2 = QStringLiteral(" [mm^2]");
inline const QString kMm3 = QStringLiteral(" [mm^3]");
inline const QString kMm4 = QStringLiteral(" [mm^4]");
inline const QString kCm2 = QStringLiteral(" [cm^2]");
inline const QString kCm3 = QStringLiteral(" [cm^3]");
inline const QString kCm4 = QStringLiteral(" [cm^4]");
inline const QString kIn = QStringLiteral(" [in]");
inline const QString kIn2 = QStringLiteral(" [in^2]");
inline const QString kIn3 = QStringLiteral(" [in^3]");
inline const QString kIn4 = QStringLiteral(" [in^4]");

} // namespace proc
