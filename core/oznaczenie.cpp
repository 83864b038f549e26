#include "core/oznaczenie.h"

#include <QRegularExpression>

#include <cmath>

namespace oznaczenie {

namespace {

// Walks the text left to right; each step takes one expression at the current place or leaves
// the place where reading stopped.
class Scanner {
public:
    explicit Scanner(const QString& text) : text_(text) {}

    // Takes `re` here (blanks before it skipped); its captures stay in Last().
    bool Take(const QRegularExpression& re)
    {
        static const QRegularExpression blanks(QStringLiteral("\\s*"));
        const qsizetype at =
            pos_ +
            blanks.match(text_, pos_, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
                .capturedLength();
        QRegularExpressionMatch m =
            re.match(text_, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return false;
        last_ = m;
        pos_ = m.capturedEnd();
        return true;
    }
    bool AtEnd()
    {
        static const QRegularExpression end(QStringLiteral("$"));
        return Take(end);
    }
    const QRegularExpressionMatch& Last() const { return last_; }
    QString Rest() const { return text_.mid(pos_).trimmed(); }

private:
    const QString& text_;
    qsizetype pos_ = 0;
    QRegularExpressionMatch last_;
};

QRegularExpression Re(const QString& pattern, bool anyCase = false)
{
    return QRegularExpression(pattern, anyCase ? QRegularExpression::CaseInsensitiveOption
                                               : QRegularExpression::NoPatternOption);
}

QRegularExpression Re(const char* pattern, bool anyCase = false)
{
    return Re(QString::fromUtf8(pattern), anyCase);
}

// A number as written, with a decimal comma or point; at most 5 whole digits.
double Number(const QString& text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The number as the size lists write it: decimal comma, no trailing zeros.
QString ListText(double value)
{
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

const char* const kNumber = "([0-9]{1,5}(?:[.,][0-9]{1,6})?)(?![0-9.,])";
// Whole number and a fraction, a fraction, or a whole number; no leading zeros in a fraction.
const char* const kFraction = "(?:([1-9][0-9]?)\\s+)?([1-9][0-9]?)/([1-9][0-9]?)(?![0-9/])|(0|[1-9][0-9]?)(?![0-9/.,])";

// The fraction's text as the lists write it, and its value.
void TakeFraction(const QRegularExpressionMatch& m, int first, QString& text, double& value)
{
    if (!m.captured(first + 3).isEmpty()) {
        text = m.captured(first + 3);
        value = text.toInt();
        return;
    }
    const QString whole = m.captured(first);
    const int numerator = m.captured(first + 1).toInt();
    const int denominator = m.captured(first + 2).toInt();
    text = (whole.isEmpty() ? QString() : whole + QLatin1Char(' ')) + QString::number(numerator) + QLatin1Char('/') +
           QString::number(denominator);
    value = whole.toInt() + static_cast<double>(numerator) / denominator;
}

// The classes of a family's designations: the letters of its screw's and its nut's
// tolerance positions.
struct ClassForms {
    QRegularExpression fit, screwOnly, nutOnly;
    ClassForms(const char* screw, const char* nut)
    {
        const QString one = QStringLiteral("[0-9][%1]").arg(QLatin1String(screw));
        const QString screwClass = QStringLiteral("(%1(?:%1)?)").arg(one);
        const QString nutClass = QStringLiteral("([0-9][%1])").arg(QLatin1String(nut));
        fit = Re(QStringLiteral("-\\s*%1\\s*/\\s*%2(?![0-9A-Za-z])").arg(nutClass, screwClass));
        screwOnly = Re(QStringLiteral("-\\s*%1(?![0-9A-Za-z/])").arg(screwClass));
        nutOnly = Re(QStringLiteral("-\\s*%1(?![0-9A-Za-z/])").arg(nutClass));
    }
};

// "-6H/6g", "-6g", "-5g6g", "-6H" after a metric or trapezoidal size; then "-S", "-N", "-L".
bool TakeClasses(Scanner& s, Designation& d, const ClassForms& forms)
{
    if (s.Take(forms.fit)) {
        d.nutClass = s.Last().captured(1);
        d.screwClass = s.Last().captured(2);
    } else if (s.Take(forms.screwOnly)) {
        d.screwClass = s.Last().captured(1);
    } else if (s.Take(forms.nutOnly)) {
        d.nutClass = s.Last().captured(1);
    }
    static const QRegularExpression length = Re("-\\s*([SNL])(?![0-9A-Za-z])");
    if (s.Take(length))
        d.length = s.Last().captured(1).at(0);
    return s.AtEnd();
}

// M10, M10x1,25, M 10 × 1.25, then classes.
bool ReadMetric(Scanner& s, Designation& d)
{
    static const QRegularExpression size = Re(QStringLiteral("M\\s*") + QLatin1String(kNumber), true);
    static const QRegularExpression pitch = Re(QStringLiteral("[x×*]\\s*") + QLatin1String(kNumber), true);
    if (!s.Take(size))
        return false;
    d.kind = Kind::Metric;
    d.written = s.Last().captured(0);
    d.number = Number(s.Last().captured(1));
    d.size = ListText(*d.number);
    if (s.Take(pitch))
        d.pitch = Number(s.Last().captured(1));
    static const ClassForms classes("efgh", "GH");
    return TakeClasses(s, d, classes);
}

// Tr40x7, TR 40×7, Tr 40x7-7e; the pitch is part of every trapezoidal designation.
bool ReadTrapezoidal(Scanner& s, Designation& d)
{
    static const QRegularExpression size = Re(QStringLiteral("Tr\\s*") + QLatin1String(kNumber), true);
    static const QRegularExpression pitch = Re(QStringLiteral("[x×*]\\s*") + QLatin1String(kNumber), true);
    if (!s.Take(size))
        return false;
    d.kind = Kind::Trapezoidal;
    d.written = s.Last().captured(0);
    d.number = Number(s.Last().captured(1));
    d.size = ListText(*d.number);
    if (!s.Take(pitch))
        return false;
    d.pitch = Number(s.Last().captured(1));
    static const ClassForms classes("ce", "H");
    return TakeClasses(s, d, classes);
}

// 1/4-20 UNC-2A, #10-24, No. 10-24, Nr 10-24 UNC-2B, 1 1/8-7 UNC, 1-8 UNC, 0.250-20 UNC.
bool ReadInch(Scanner& s, Designation& d)
{
    static const QRegularExpression numbered = Re("(?:#|No\\.?|Nr\\.?)\\s*([0-9]{1,2})(?![0-9])", true);
    static const QRegularExpression fraction = Re(kFraction);
    static const QRegularExpression decimal = Re("([0-9]?[.,][0-9]{1,4})(?![0-9])");
    static const QRegularExpression inchMark = Re("(?:\"|″|”|'')");
    static const QRegularExpression tpi = Re("-\\s*([0-9]{1,3}(?:[.,]5)?)(?![0-9.,])");
    static const QRegularExpression series = Re("(UNEF|UNC|UNF|UNS|UN)(?![A-Za-z])", true);
    static const QRegularExpression cls = Re("-\\s*([123][AB])(?![0-9A-Za-z])", true);
    d.kind = Kind::Inch;
    if (s.Take(numbered)) {
        d.size = QStringLiteral("Nr ") + QString::number(s.Last().captured(1).toInt());
    } else if (s.Take(fraction)) {
        double value = 0;
        TakeFraction(s.Last(), 1, d.size, value);
        d.number = value;
        if (!s.Last().captured(4).isEmpty())
            d.numbered = QStringLiteral("Nr ") + d.size;
    } else if (s.Take(decimal)) {
        d.number = Number(s.Last().captured(1));
        d.size = ListText(*d.number);
    } else {
        return false;
    }
    d.written = s.Last().captured(0);
    s.Take(inchMark);
    if (!s.Take(tpi))
        return false;
    d.tpi = Number(s.Last().captured(1));
    if (s.Take(series))
        d.series = s.Last().captured(1).toUpper();
    if (s.Take(cls)) {
        const QString c = s.Last().captured(1).toUpper();
        (c.endsWith(QLatin1Char('A')) ? d.screwClass : d.nutClass) = c;
    }
    return s.AtEnd();
}

// G1/2, G 1/2 A, G 1 1/2 B, g 3/4.
bool ReadPipeG(Scanner& s, Designation& d)
{
    static const QRegularExpression size =
        Re(QStringLiteral("G\\s*(?:") + QLatin1String(kFraction) + QLatin1Char(')'), true);
    static const QRegularExpression cls = Re("([AB])(?![0-9A-Za-z])", true);
    if (!s.Take(size))
        return false;
    d.kind = Kind::PipeG;
    d.written = s.Last().captured(0);
    double value = 0;
    TakeFraction(s.Last(), 1, d.size, value);
    d.size.prepend(QStringLiteral("G "));
    d.number = value;
    if (s.Take(cls))
        d.screwClass = s.Last().captured(1).toUpper();
    return s.AtEnd();
}

// Pg 21, PG21, Pg 13,5, PG 13.5.
bool ReadConduit(Scanner& s, Designation& d)
{
    static const QRegularExpression size = Re(QStringLiteral("Pg\\s*") + QLatin1String(kNumber), true);
    if (!s.Take(size))
        return false;
    d.kind = Kind::Conduit;
    d.written = s.Last().captured(0);
    d.number = Number(s.Last().captured(1));
    d.size = QStringLiteral("Pg ") + ListText(*d.number);
    return s.AtEnd();
}

// What word processors and PDF catalogues put for a blank or a hyphen, as the plain character:
// every space of Unicode's (no-break, narrow, thin, figure, em); the hyphen, non-breaking
// hyphen, figure and en dashes and the minus sign.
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

} // namespace

Reading Read(const QString& given)
{
    const QString text = Plain(given);
    static const QRegularExpression trapezoidal = Re("\\s*Tr", true);
    static const QRegularExpression conduit = Re("\\s*Pg", true);
    static const QRegularExpression metric = Re("\\s*M\\s*[0-9]", true);
    static const QRegularExpression pipe = Re("\\s*G\\s*[0-9]", true);
    const auto starts = [&](const QRegularExpression& re) {
        return re.match(text, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
            .hasMatch();
    };
    bool (*read)(Scanner&, Designation&) = ReadInch;
    if (starts(trapezoidal))
        read = ReadTrapezoidal;
    else if (starts(conduit))
        read = ReadConduit;
    else if (starts(metric))
        read = ReadMetric;
    else if (starts(pipe))
        read = ReadPipeG;

    Scanner s(text);
    Designation d;
    Reading r;
    if (read(s, d)) {
        r.designation = d;
    } else {
        r.unread = s.Rest();
    }
    return r;
}

QString Refusal(const QString& part)
{
    // One line, whatever was pasted: control characters and line breaks become blanks. Any
    // other character outside plain ASCII, but the Polish letters and the marks that
    // designations use, is named by its code: an invisible one, or a letter that looks like a
    // Latin one (a Cyrillic М), would make the line name a text that looks valid.
    static const QString kShown = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ×″”");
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
    return QStringLiteral("Nie rozpoznano oznaczenia: ") + line.simplified();
}

std::optional<double> ReadLength(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]{1,5}(?:[.,][0-9]{1,6})?)\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const double value = Number(m.captured(1));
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
