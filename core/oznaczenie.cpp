#include "core/oznaczenie.h"

#include "core/skaner.h"

#include <QRegularExpression>

#include <cmath>

namespace oznaczenie {

QString Plain(const QString& text)
{
    QString plain = text;
    for (QChar& c : plain) {
        if (c.category() == QChar::Separator_Space) {
            c = QLatin1Char(' ');
            continue;
        }
        switch (c.unicode()) {
        case 0x2010:
        case 0x2011:
        case 0x2012:
        case 0x2013:
        case 0x2212: c = QLatin1Char('-'); break;
        default: break;
        }
    }
    return plain;
}

namespace {

QString OneLine(const QString& part)
{
    // One line, whatever was pasted: control characters and line breaks become blanks. Any
    // other character outside plain ASCII, but the Polish letters and the marks that
    // designations use, is named by its code: an invisible one, or a letter that looks like a
    // Latin one (a Cyrillic М), would make the line name a text that looks valid.
    static const QString kShown = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ×″”¼½¾⅛⅜⅝⅞⁄");
    QString line;
    for (const char32_t point : part.toUcs4()) {
        const QChar::Category category = QChar::category(point);
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            line += QLatin1Char(' ');
        else if (point < 0x80 || (point <= 0xFFFF && kShown.contains(QChar(static_cast<char16_t>(point)))))
            line += QString::fromUcs4(&point, 1);
        else
            line += QStringLiteral("U+") +
                    QString::number(static_cast<uint>(point), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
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
    // One slash is allowed, and the part before it must itself pass ReadLength: "12,5/10" gives
    // 12.5 / 10 = 1.25.
    static const QRegularExpression over(QStringLiteral("^\\s*([^/]*)/\\s*([0-9]{1,4})\\s*$"));
    const QRegularExpressionMatch m = over.match(text);
    if (m.hasMatch()) {
        const std::optional<double> length = ReadLength(m.captured(1));
        const int count = m.captured(2).toInt();
        // The pattern lets a count of 0 through; refusing it here prevents a division by zero.
        if (!length || count < 1)
            return std::nullopt;
        return *length / count;
    }
    const std::optional<double> value = ReadLength(text);
    if (!value)
        return std::nullopt;
    // 20 threads per inch give 25.4 / 20 = 1.27 mm.
    return tpi ? 25.4 / *value : *value;
}

} // namespace oznaczenie
