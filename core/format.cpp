/*
 * Writes a number as text by hand: the C library supplies 18 decimal digits and an exponent, the
 * code rounds those digits to the precision, and only then lays them out in fixed or scientific
 * form. Rounding comes first because a carry can raise the exponent that decides the form. NaN,
 * infinities and zero return early, so the digit code sees only finite nonzero values.
 */
#include "core/format.h"

#include "core/separator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace proc {

// The extern declarations in the header give these constants external linkage; without that
// include each would be local to this file.
const QString kMm = QStringLiteral(" [mm]");
const QString kMm2 = QStringLiteral(" [mm^2]");
const QString kMm3 = QStringLiteral(" [mm^3]");
const QString kMm4 = QStringLiteral(" [mm^4]");
const QString kCm2 = QStringLiteral(" [cm^2]");
const QString kCm3 = QStringLiteral(" [cm^3]");
const QString kCm4 = QStringLiteral(" [cm^4]");
const QString kIn = QStringLiteral(" [in]");
const QString kIn2 = QStringLiteral(" [in^2]");
const QString kIn3 = QStringLiteral(" [in^3]");
const QString kIn4 = QStringLiteral(" [in^4]");

namespace {

using L = long double;

} // namespace

QString FormatGeneral(long double value, int precision, int digits)
{
    // The upper bound matches the 18 digits collected below and keeps mantissa[precision] inside
    // the array. A bad `digits` means no padding rather than the nearest bound.
    if (precision < 2)
        precision = 2;
    if (precision > 18)
        precision = 18;
    if (digits < 0 || digits > 4)
        digits = 0;

    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Negative zero also compares equal here, so it loses its sign.
    if (value == 0)
        return QStringLiteral("0");

    const bool negative = std::signbit(value);
    // 18 significant digits of the exact magnitude, ties to even. The C library writes the
    // point of its own locale, so only digits and the exponent are taken from the text.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    char mantissa[19];
    std::memset(mantissa, '0', sizeof mantissa); // the 19th is the "next digit" of precision 18
    int count = 0;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && count < 18)
            mantissa[count++] = *p;
    int exponent = 0;
    if (*p == 'e')
        exponent = std::atoi(p + 1);
    int e = exponent + 1; // magnitude = 0.D1D2... x 10^e

    // Cut to the precision, half up, with carry.
    int k = precision;
    // With precision 4, 999.96 gives 99996...; the 6 carries through four nines, leaving 1000 and
    // e raised from 3 to 4.
    if (mantissa[precision] >= '5') {
        int i = precision - 1;
        while (i >= 0 && mantissa[i] == '9') {
            mantissa[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++mantissa[i];
        } else {
            mantissa[0] = '1';
            for (int j = 1; j < precision; ++j)
                mantissa[j] = '0';
            ++e;
        }
    }
    // Trailing zeros go, but one digit stays.
    while (k > 1 && mantissa[k - 1] == '0')
        --k;

    const QChar sep = separator::Decimal();
    QString text;
    text.reserve(32);
    if (negative)
        text.append(QLatin1Char('-'));

    // 0.0001 has e = -3 and stays fixed; 0.00001 has e = -4 and becomes 1E-5.
    if (e > precision || e < -3) {
        text.append(QLatin1Char(mantissa[0]));
        if (k > 1) {
            text.append(sep);
            for (int i = 1; i < k; ++i)
                text.append(QLatin1Char(mantissa[i]));
        }
        text.append(QLatin1Char('E'));
        const int shown = e - 1;
        if (shown < 0)
            text.append(QLatin1Char('-'));
        QString exp = QString::number(shown < 0 ? -shown : shown);
        while (exp.size() < digits)
            exp.prepend(QLatin1Char('0'));
        text.append(exp);
    } else if (e <= 0) {
        text.append(QLatin1Char('0'));
        text.append(sep);
        for (int i = 0; i < -e; ++i)
            text.append(QLatin1Char('0'));
        for (int i = 0; i < k; ++i)
            text.append(QLatin1Char(mantissa[i]));
    } else {
        // Zeros stripped above are put back up to the decimal point, so 1000 with k = 1 still
        // prints four digits.
        for (int i = 0; i < e; ++i)
            text.append(QLatin1Char(i < k ? mantissa[i] : '0'));
        if (k > e) {
            text.append(sep);
            for (int i = e; i < k; ++i)
                text.append(QLatin1Char(mantissa[i]));
        }
    }
    return text;
}

QString SeriesText(std::uint8_t series)
{
    return QString::number(series);
}

} // namespace proc
