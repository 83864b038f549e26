#include "core/separator.h"

#include <QLocale>

namespace separator {

namespace {

QChar SystemDecimal()
{
    const QString point = QLocale::system().decimalPoint();
    // A separator of more than one character (none exists in Qt's locale data today) or none at
    // all falls back to the point.
    if (point.size() != 1)
        return QLatin1Char('.');
    return point.at(0);
}

// Read on first use rather than during static initialisation.
QChar g_decimal;
bool g_known = false;

} // namespace

QChar Decimal()
{
    if (!g_known)
        ReadFromSystem();
    return g_decimal;
}

void ReadFromSystem()
{
    g_decimal = SystemDecimal();
    g_known = true;
}

void Set(QChar decimal)
{
    g_decimal = decimal;
    g_known = true;
}

} // namespace separator
