/*
 * Computes 1:16 taper diameters as exact decimals and writes angles and quarter turns as text;
 * turns are read back through their own writer, so both share one spelling.
 */
#include "core/taper.h"

#include "core/errors.h"

#include <QStringList>

#include <cmath>
#include <numbers>

namespace taper {

int HalfAngleSeconds()
{
    const long double degrees = std::atan(1.0L / (2 * kTaper)) * 180 / std::numbers::pi_v<long double>;
    return static_cast<int>(std::lround(degrees * 3600));
}

// 6444 gives 1, 107 % 60 = 47 and 24.
QString AngleText(int seconds)
{
    return QStringLiteral("%1°%2′%3″")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// For x = 16.0, 160 * 625 = 100000 at 5 decimals adds exactly 1.
Decimal Along(Decimal diameter, Decimal x)
{
    // x / 16 = x * 625 / 10000.
    return diameter + Decimal{x.units * 625, x.decimals + 4};
}

Decimal Trimmed(Decimal value, int decimals)
{
    // Only zeros are dropped, so nothing is rounded: a nonzero last digit stops the loop even
    // above `decimals`.
    while (value.decimals > decimals && value.units % 10 == 0)
        value = {value.units / 10, value.decimals - 1};
    return value.decimals < decimals ? tolerance::Rescale(value, decimals) : value;
}

double Held(double value)
{
    if (std::isnan(value))
        throw errors::MathError(errors::kInvalidOperation);
    // Infinity and 10^6 itself fail here too.
    if (!(std::fabs(value) < 1e6))
        throw errors::MathError(errors::kOverflow);
    return value;
}

namespace {

const char* const kQuarters[] = {"", "1/4", "1/2", "3/4"};

} // namespace

QString TurnsText(int quarters)
{
    // 5 quarters: whole 1, part 1, "1 1/4".
    const int whole = quarters / 4;
    const int part = quarters % 4;
    if (part == 0)
        return QString::number(whole);
    const QString fraction = QString::fromLatin1(kQuarters[part]);
    return whole == 0 ? fraction : QString::number(whole) + QLatin1Char(' ') + fraction;
}

std::optional<int> ReadTurns(const QString& text)
{
    // Accepts "1/4" to "99 3/4", spelled exactly; "0" is refused.
    for (int quarters = 1; quarters < 4 * 100; ++quarters)
        if (TurnsText(quarters) == text)
            return quarters;
    return std::nullopt;
}

} // namespace taper
