// FormatGeneral on any extended value (any bit pattern: NaN, infinities, denormals, the extremes),
// any precision and any digit count: the text follows the general format's grammar and reads
// back to the value within half a unit in the last shown digit.

#include "fuzz/common.h"

#include "core/proc.h"
#include "core/separator.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

void Check(long double value, int precision, int digits)
{
    const QString text = proc::FormatGeneral(value, precision, digits);
    const int p = std::clamp(precision, 2, 18);
    const int minExponentDigits = std::max(1, (digits >= 0 && digits <= 4) ? digits : 0);
    const QString where = text + QStringLiteral(" for %1 precision %2 digits %3")
                                     .arg(static_cast<double>(value), 0, 'g', 21)
                                     .arg(precision)
                                     .arg(digits);

    if (std::isnan(value)) {
        if (text != QLatin1String("NAN"))
            fuzzing::Fail("NaN not written as NAN", where);
        return;
    }
    if (std::isinf(value)) {
        if (text != (value < 0 ? QLatin1String("-INF") : QLatin1String("INF")))
            fuzzing::Fail("infinity written wrongly", where);
        return;
    }
    if (value == 0) {
        if (text != QLatin1String("0"))
            fuzzing::Fail("zero not written as 0", where);
        return;
    }

    static const QRegularExpression scientific(QStringLiteral("^(-?)([1-9])(?:,([0-9]*[1-9]))?E(-?)([0-9]+)$"));
    static const QRegularExpression fixedSmall(QStringLiteral("^(-?)0,(0*)([1-9](?:[0-9]*[1-9])?)$"));
    static const QRegularExpression fixedLarge(QStringLiteral("^(-?)([1-9][0-9]*)(?:,([0-9]*[1-9]))?$"));
    int significant = 0;
    bool negative = false;
    if (const auto m = scientific.match(text); m.hasMatch()) {
        negative = !m.captured(1).isEmpty();
        significant = 1 + static_cast<int>(m.captured(3).size());
        const QString exp = m.captured(5);
        if (exp.size() < minExponentDigits || (exp.size() > minExponentDigits && exp.startsWith(QLatin1Char('0'))))
            fuzzing::Fail("exponent digits not padded as asked", where);
        const long long shown = exp.toLongLong() * (m.captured(4).isEmpty() ? 1 : -1);
        if (m.captured(4) == QLatin1String("-") && shown == 0)
            fuzzing::Fail("negative zero exponent", where);
        // e - 1 is shown; the scientific form is for e > precision or e < -3.
        if (!(shown + 1 > p || shown + 1 < -3))
            fuzzing::Fail("scientific form where the fixed form belongs", where);
    } else if (const auto m = fixedSmall.match(text); m.hasMatch()) {
        negative = !m.captured(1).isEmpty();
        significant = static_cast<int>(m.captured(3).size());
        if (m.captured(2).size() > 3)
            fuzzing::Fail("fixed form below 1e-4", where);
    } else if (const auto m = fixedLarge.match(text); m.hasMatch()) {
        negative = !m.captured(1).isEmpty();
        const QString integer = m.captured(2);
        const QString fraction = m.captured(3);
        if (integer.size() > p)
            fuzzing::Fail("more integer digits than the precision", where);
        QString all = integer + fraction;
        while (all.endsWith(QLatin1Char('0')))
            all.chop(1);
        significant = static_cast<int>(all.size());
    } else {
        fuzzing::Fail("text outside the general format", where);
    }
    if (negative != (value < 0))
        fuzzing::Fail("sign written wrongly", where);
    if (significant > p)
        fuzzing::Fail("more significant digits than the precision", where);

    // Read back: within half a unit of the last kept digit, plus the 18-digit first rounding.
    QByteArray c = text.toLatin1();
    c.replace(',', '.');
    const long double back = std::strtold(c.constData(), nullptr);
    const long double magnitude = std::fabs(value);
    const long double tolerance = magnitude * (0.5L * std::pow(10.0L, 1 - p) + 1e-17L);
    if (!(std::fabs(back - value) <= tolerance) && std::isfinite(back))
        fuzzing::Fail("text does not read back to the value", where);
    if (!std::isfinite(back) && magnitude < std::numeric_limits<long double>::max() / 2)
        fuzzing::Fail("text of a finite value reads back as infinity", where);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    separator::Set(QLatin1Char(','));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 18)
        return 0;
    // 10 bytes of an 80-bit extended value, then the precision and the digit count.
    // The x87 encodings that no arithmetic produces (unnormals, pseudo-denormals) are made
    // canonical: the explicit integer bit follows the exponent, as in every value we format.
    std::uint8_t bits[16] = {};
    std::memcpy(bits, data, 10);
    const bool zeroExponent = bits[8] == 0 && (bits[9] & 0x7F) == 0;
    bits[7] = zeroExponent ? (bits[7] & 0x7F) : (bits[7] | 0x80);
    long double value = 0;
    std::memcpy(&value, bits, sizeof value);
    std::int32_t precision = 0;
    std::int32_t digits = 0;
    std::memcpy(&precision, data + 10, 4);
    std::memcpy(&digits, data + 14, 4);
    // Small precisions and digit counts are the interesting ones; keep them frequent.
    if (size > 18 && (data[18] & 1)) {
        precision = static_cast<std::int8_t>(precision) % 24;
        digits = static_cast<std::int8_t>(digits) % 8;
    }
    Check(value, precision, digits);
    // The same bits as a stored double, the usual caller.
    double stored = 0;
    std::memcpy(&stored, data, 8);
    Check(stored, precision, digits);
    return 0;
}
