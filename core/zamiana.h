#pragma once
// Reading numbers typed or listed with a decimal comma.

#include <QString>

namespace zamiana {

// Reads a number whose first comma stands for the decimal point (a point works as well).
// Blanks before and after the number are ignored. A malformed text is never reported: its value
// is the whole number of the mantissa digits read before the first character that breaks the
// form, 0 when there were none. `wellFormed`, when given, tells the caller which case it was.
// A finite value too large for a double fails with "Floating point overflow"; a decimal
// exponent of 5120 or more gives infinity, of -5120 or less gives 0.
double CommaStrToFloat(const QString& text, bool* wellFormed = nullptr);

// True when the text is a well-formed number (by the rules above) greater than zero.
bool IsPositiveNumber(const QString& text);

} // namespace zamiana
