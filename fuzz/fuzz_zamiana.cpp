// CommaStrToFloat on any text: it never fails except by overflow, never gives NaN, reads a
// malformed text as a whole number, and reads a well-formed one as the C library reads it.

#include "fuzz/common.h"

#include "core/errors.h"
#include "core/zamiana.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

struct Outcome {
    bool overflow = false;
    double value = 0;
    bool wellFormed = false;
};

Outcome Read(const QString& text)
{
    Outcome o;
    try {
        o.value = zamiana::CommaStrToFloat(text, &o.wellFormed);
    } catch (const errors::MathError& e) {
        if (std::string(e.what()) != errors::kOverflow)
            fuzzing::Fail("CommaStrToFloat: a failure other than overflow", text);
        o.overflow = true;
    } catch (...) {
        fuzzing::Fail("CommaStrToFloat: foreign exception", text);
    }
    return o;
}

bool Same(const Outcome& a, const Outcome& b)
{
    return a.overflow == b.overflow && (a.overflow || a.value == b.value);
}

// The value the C library gives for a well-formed ASCII text, with the scale limits of our own
// reading applied; nothing when the text is outside what this check covers.
std::optional<long double> Reference(const QString& text)
{
    std::string s = text.toStdString();
    const std::size_t comma = s.find(',');
    if (comma != std::string::npos)
        s[comma] = '.';
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return 0.0L;
    std::size_t b = s.find_last_not_of(' ');
    s = s.substr(a, b - a + 1);

    bool negative = false;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-')
        negative = s[i++] == '-';
    std::string digits;
    long long fraction = 0;
    bool point = false;
    for (; i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.'); ++i) {
        if (s[i] == '.') {
            point = true;
            continue;
        }
        digits += s[i];
        fraction += point ? 1 : 0;
    }
    long long exponent = 0;
    if (i < s.size()) { // the exponent part
        ++i;
        bool expNegative = false;
        if (s[i] == '+' || s[i] == '-')
            expNegative = s[i++] == '-';
        const std::string e = s.substr(i);
        if (e.size() > 9)
            return std::nullopt; // beyond the scale limits in any case
        exponent = std::atoll(e.c_str());
        if (expNegative)
            exponent = -exponent;
    }
    if (digits.size() > 4000)
        return std::nullopt; // the digits alone overflow the extended format
    const long long scale = exponent - fraction;
    if (scale >= 5120)
        return negative ? -std::numeric_limits<long double>::infinity() : std::numeric_limits<long double>::infinity();
    if (scale <= -5120 || digits.find_first_not_of('0') == std::string::npos)
        return 0.0L;
    const std::string normal =
        (negative ? "-" : "") + (digits.empty() ? std::string("0") : digits) + "e" + std::to_string(scale);
    return std::strtold(normal.c_str(), nullptr);
}

void Check(const QString& text)
{
    const Outcome o = Read(text);
    if (!o.overflow && std::isnan(o.value))
        fuzzing::Fail("CommaStrToFloat gave NaN", text);

    // A malformed text is the whole number of its leading mantissa digits.
    if (!o.wellFormed && !o.overflow && (o.value < 0 || std::isinf(o.value) || o.value != std::floor(o.value)))
        fuzzing::Fail("malformed text not read as a whole number",
                      text + QStringLiteral(" -> ") + QString::number(o.value));

    // The first comma is the decimal point: a point in its place reads the same.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        QString pointed = text;
        pointed[comma] = QLatin1Char('.');
        if (!Same(o, Read(pointed)))
            fuzzing::Fail("comma and point read differently", text);
    }
    // Leading blanks change nothing.
    if (!Same(o, Read(QStringLiteral(" ") + text)))
        fuzzing::Fail("a leading blank changed the value", text);

    if (!o.wellFormed)
        return;
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            fuzzing::Fail("non-ASCII text taken as well formed", text);
    const std::optional<long double> ref = Reference(text);
    if (!ref)
        return;
    const long double r = *ref;
    if (std::fabs(r) > std::numeric_limits<double>::max()) {
        if (std::isinf(r) && !o.overflow && o.value == static_cast<double>(r))
            return;
        if (!std::isinf(r) || o.overflow)
            return; // too large for a double: overflow is the answer
        fuzzing::Fail("value beyond a double neither overflows nor is infinity", text);
    }
    if (o.overflow)
        fuzzing::Fail("overflow for a value that a double holds", text);
    const long double got = o.value;
    const long double tolerance =
        std::max(std::fabs(r) * 4.5e-16L, static_cast<long double>(std::numeric_limits<double>::denorm_min()));
    if (std::fabs(got - r) > tolerance)
        fuzzing::Fail("well-formed text read wrongly",
                      text + QStringLiteral(" -> ") + QString::number(o.value, 'g', 17) + QStringLiteral(" expected ") +
                          QString::number(static_cast<double>(r), 'g', 17));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes as UTF-8 (what a user types), and as UTF-16 code units (any character at all).
    Check(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QString wide(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    if (size >= 2)
        std::memcpy(wide.data(), data, (size / 2) * 2);
    Check(wide);
    return 0;
}
