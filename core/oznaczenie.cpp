#include "core/oznaczenie.h"

#include "core/skaner.h"

#include <QRegularExpression>

#include <cmath>

namespace oznaczenie {

namespace {

// One line, whatever was pasted: control characters and line breaks become blanks.
QString OneLine(const QString& part)
{
    QString line = part;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    return line.simplified();
}

} // namespace

const char* const kEmpty = "Wpisz oznaczenie";

QString Refusal(const QString& part)
{
    return QStringLiteral("Nie rozpoznano oznaczenia: ") + OneLine(part);
}

QString Refusal(const QString& part, const QString& reason)
{
    return OneLine(part) + QStringLiteral(": ") + reason;
}

std::optional<double> ReadLength(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]{1,5}(?:[.,][0-9]{1,6})?)\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const double value = skaner::Number(m.captured(1));
    if (!(value > 0) || value > 10000)
        return std::nullopt;
    return value;
}

std::optional<double> ReadPitch(const QString& text, bool tpi)
{
    static const QRegularExpression over(QStringLiteral("^\\s*([^/]*)/\\s*([0-9]{1,4})\\s*$"));
    const QRegularExpressionMatch m = over.match(text);
    if (m.hasMatch()) {
        const std::optional<double> length = ReadLength(m.captured(1));
        const int count = m.captured(2).toInt();
        if (!length || count < 1)
            return std::nullopt;
        return *length / count;
    }
    const std::optional<double> value = ReadLength(text);
    if (!value)
        return std::nullopt;
    return tpi ? 25.4 / *value : *value;
}

} // namespace oznaczenie
