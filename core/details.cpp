#include "core/details.h"

namespace details {

const QString kNoTolerances = QStringLiteral("Tolerancje: norma nie obejmuje tej średnicy");

QString Number(double value)
{
    return proc::FormatGeneral(value, 15, 1);
}

QString DrillText(double mm)
{
    QString text = QString::number(mm, 'f', 3);
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 2)
        text.chop(1);
    return text.replace(QLatin1Char('.'), separator::Decimal());
}

} // namespace details
