#include "core/zamiana.h"

#include "core/fpu.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zamiana {

namespace {

constexpr std::int64_t kInfinityScale = 5120;
// Far beyond any scale that can give a finite non-zero double; keeps the sums from wrapping.
constexpr std::int64_t kScaleLimit = 1000000;
// The largest power of ten that the extended format holds with room to spare.
constexpr std::int64_t kLargestPower = 4900;

long double PowerOfTen(std::int64_t k)
{
    // Exact up to 10^27 (5^27 < 2^64); beyond that powl's nearest value.
    long double p = 1.0L;
    if (k <= 27) {
        for (std::int64_t i = 0; i < k; ++i)
            p *= 10.0L;
        return p;
    }
    return std::pow(10.0L, static_cast<long double>(k));
}

struct Scan {
    long double digits = 0.0L; // mantissa digits as one whole number
    bool anyDigit = false;
    void Add(char16_t c)
    {
        digits = digits * 10.0L + static_cast<long double>(c - u'0');
        anyDigit = true;
    }
};

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

double CommaStrToFloat(const QString& text, bool* wellFormed)
{
    QString s = text;
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    if (comma >= 0)
        s[comma] = QLatin1Char('.');

    const qsizetype n = s.size();
    auto at = [&](qsizetype i) -> char16_t { return i < n ? s.at(i).unicode() : u'\0'; };

    fpu::Clear();
    Scan scan;
    bool ok = false;
    bool negative = false;
    std::int64_t fractionDigits = 0;
    std::int64_t exponent = 0;

    qsizetype i = 0;
    while (at(i) == u' ')
        ++i;
    if (at(i) == u'+' || at(i) == u'-') {
        negative = at(i) == u'-';
        ++i;
    }
    if (i < n) { // at least one more character after the sign
        bool point = false;
        for (; i < n; ++i) {
            const char16_t c = at(i);
            if (IsDigit(c)) {
                scan.Add(c);
                if (point && fractionDigits < kScaleLimit)
                    ++fractionDigits;
            } else if (c == u'.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        bool exponentOk = true;
        if (at(i) == u'E' || at(i) == u'e') {
            ++i;
            bool expNegative = false;
            if (at(i) == u'+' || at(i) == u'-') {
                expNegative = at(i) == u'-';
                ++i;
            }
            const qsizetype firstDigit = i;
            for (; IsDigit(at(i)); ++i)
                if (exponent < kScaleLimit)
                    exponent = exponent * 10 + (at(i) - u'0');
            exponentOk = i > firstDigit;
            if (expNegative)
                exponent = -exponent;
        }
        while (at(i) == u' ')
            ++i;
        ok = exponentOk && i == n;
    }

    if (wellFormed)
        *wellFormed = ok;

    if (!ok)
        return fpu::Store(scan.digits);

    const std::int64_t scale = exponent - fractionDigits;
    long double value;
    if (scale >= kInfinityScale) {
        value = std::numeric_limits<long double>::infinity();
        return negative ? -static_cast<double>(value) : static_cast<double>(value);
    }
    if (scale <= -kInfinityScale || scan.digits == 0.0L)
        value = 0.0L;
    else if (scale >= 0)
        value = scan.digits * PowerOfTen(scale);
    else {
        // 10^k past the extended range would overflow although the quotient only underflows
        // (1e-5000 is 0, not an overflow): divide in two steps then.
        std::int64_t k = -scale;
        long double digits = scan.digits;
        if (k > kLargestPower) {
            digits /= PowerOfTen(k - kLargestPower);
            k = kLargestPower;
        }
        value = digits / PowerOfTen(k);
    }
    return fpu::Store(negative ? -value : value);
}

} // namespace zamiana

namespace zamiana {

bool IsPositiveNumber(const QString& text)
{
    bool wellFormed = false;
    const double value = CommaStrToFloat(text, &wellFormed);
    return wellFormed && value > 0;
}

} // namespace zamiana
