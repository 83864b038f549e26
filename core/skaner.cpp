/*
 * Turns a typed thread designation into its parts by moving a cursor over the text, one anchored
 * regular expression at a time. A failed Take leaves the cursor and the last captures as they
 * were, so alternatives can be tried in turn, and what stays unread at the end becomes the part
 * that Stopped reports. The form readers return nothing when the text does not begin their way,
 * and a reading without a designation when it does but cannot be read through. The scanner holds a
 * reference to the text, which must outlive it.
 */
#include "core/skaner.h"

#include <utility>

namespace skaner {

qsizetype Scanner::Here() const
{
    static const QRegularExpression blanks(QStringLiteral("\\s*"));
    return pos_ +
           blanks.match(text_, pos_, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
               .capturedLength();
}

bool Scanner::Sees(const QRegularExpression& re) const
{
    return re.match(text_, Here(), QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
}

bool Scanner::Take(const QRegularExpression& re)
{
    QRegularExpressionMatch m =
        re.match(text_, Here(), QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch())
        return false;
    last_ = m;
    pos_ = m.capturedEnd();
    return true;
}

bool Scanner::AtEnd()
{
    static const QRegularExpression end(QStringLiteral("$"));
    return Take(end);
}

QRegularExpression Re(const QString& pattern, bool anyCase)
{
    return QRegularExpression(pattern, anyCase ? QRegularExpression::CaseInsensitiveOption
                                               : QRegularExpression::NoPatternOption);
}

QRegularExpression Re(const char* pattern, bool anyCase)
{
    return Re(QString::fromUtf8(pattern), anyCase);
}

// The look-ahead keeps the expression from settling for part of a number: "123456" and "1.2.3" do
// not match at all, rather than giving 12345 or 1.2.
const char* const kNumber = "([0-9]{1,5}(?:[.,][0-9]{1,6})?)(?![0-9.,])";
// A hyphen joins a whole number to a fraction only when digits and a slash follow: "1-1/4" is one
// size, while "1-8" gives 1 and leaves "-8" unread. The alternatives stand at the top level, so
// wrap the pattern in a non-capturing group before adding anything around it.
const char* const kFraction = "(?:([1-9][0-9]?)(?:\\s*-\\s*(?=[0-9]{1,2}[/⁄])|\\s+|(?=[¼½¾⅛⅜⅝⅞])))?"
                              "(?:([1-9][0-9]?)[/⁄]([1-9][0-9]?)(?![0-9/⁄])|([¼½¾⅛⅜⅝⅞]))"
                              "|(0|[1-9][0-9]?)(?![0-9/⁄.,¼½¾⅛⅜⅝⅞])";

double Number(const QString& text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

QString ListText(double value)
{
    // Six decimals are the most that kNumber accepts. 13.5 goes "13.500000", "13.5", "13,5"; 10
    // goes "10.000000", "10.", "10", the point shielding the number's own zero.
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

Fraction TakeFraction(const QRegularExpressionMatch& m, int first)
{
    if (!m.captured(first + 4).isEmpty()) {
        const QString text = m.captured(first + 4);
        return {text, static_cast<double>(text.toInt()), true};
    }
    const QString whole = m.captured(first);
    int numerator = m.captured(first + 1).toInt();
    int denominator = m.captured(first + 2).toInt();
    if (const QString character = m.captured(first + 3); !character.isEmpty()) {
        static const QString kCharacters = QString::fromUtf8("¼½¾⅛⅜⅝⅞");
        // Rows in the order of kCharacters, as the index found there picks the row: "1½" finds row
        // 1 and gives "1 1/2" and 1.5.
        static const int kValues[][2] = {{1, 4}, {1, 2}, {3, 4}, {1, 8}, {3, 8}, {5, 8}, {7, 8}};
        // The patterns name only these characters; a pattern built from another encoding of
        // them would match bytes of their neighbours, so a miss reads as no fraction at all.
        const qsizetype at = kCharacters.indexOf(character);
        if (at < 0)
            return {QString(), 0.0, false};
        numerator = kValues[at][0];
        denominator = kValues[at][1];
    }
    return {(whole.isEmpty() ? QString() : whole + QLatin1Char(' ')) + QString::number(numerator) + QLatin1Char('/') +
                QString::number(denominator),
            whole.toInt() + static_cast<double>(numerator) / denominator, false};
}

bool TakeLeftHand(Scanner& s)
{
    static const QRegularExpression lh = Re("(?:-\\s*)?LH(?![0-9A-Za-z])", true);
    return s.Take(lh);
}

ClassForms::ClassForms(const char* screwLetters, const char* nutLetters)
{
    // Two grades of one side: the pitch diameter's, then the major's (screw) or minor's (nut).
    const QString screwOne = QStringLiteral("[0-9][%1]").arg(QLatin1String(screwLetters));
    const QString nutOne = QStringLiteral("[0-9][%1]").arg(QLatin1String(nutLetters));
    const QString screwClass = QStringLiteral("(%1(?:%1)?)").arg(screwOne);
    const QString nutClass = QStringLiteral("(%1(?:%1)?)").arg(nutOne);
    // A hyphen, a blank, or both (the scanner skips the blanks before it).
    const QString before = QStringLiteral("(?:-\\s*)?");
    fit_ = Re(QStringLiteral("%1%2\\s*/\\s*%3(?![0-9A-Za-z])").arg(before, nutClass, screwClass));
    screwFirst_ = Re(QStringLiteral("%1%2\\s*/\\s*%3(?![0-9A-Za-z])").arg(before, screwClass, nutClass));
    // The slash in the look-ahead stops a single class from being taken out of a pair that did not
    // match whole: "6g/x" is left unread entirely.
    screwOnly_ = Re(QStringLiteral("%1%2(?![0-9A-Za-z/])").arg(before, screwClass));
    nutOnly_ = Re(QStringLiteral("%1%2(?![0-9A-Za-z/])").arg(before, nutClass));
}

ClassForms::Taken ClassForms::Take(Scanner& s) const
{
    Taken t;
    // Finding no class is no failure: the fields stay empty, and anything unreadable is left for
    // Finish to report.
    if (s.Take(fit_)) {
        t.nut = s.Last().captured(1);
        t.screw = s.Last().captured(2);
    } else if (s.Take(screwFirst_)) {
        t.screw = s.Last().captured(1);
        t.nut = s.Last().captured(2);
    } else if (s.Take(screwOnly_)) {
        t.screw = s.Last().captured(1);
    } else if (s.Take(nutOnly_)) {
        t.nut = s.Last().captured(1);
    }
    // The hyphen is required, and the look-ahead keeps the L of "-LH" from passing for a length
    // group.
    static const QRegularExpression length = Re("-\\s*([SNL])(?![0-9A-Za-z])");
    if (s.Take(length))
        t.length = s.Last().captured(1).at(0);
    return t;
}

oznaczenie::Reading Stopped(const Scanner& s)
{
    return {std::nullopt, s.Rest(), {}};
}

oznaczenie::Reading Finish(Scanner& s, const oznaczenie::Designation& d)
{
    return s.AtEnd() ? oznaczenie::Reading{d, {}, {}} : Stopped(s);
}

namespace {

// The letters and the number a designation begins with, taken into `d` (the size listed as
// `prefix` and the number). False when the number is not there.
bool TakeLettersAndNumber(Scanner& s, const char* letters, const QString& prefix, oznaczenie::Designation& d)
{
    // The pattern in letters must be ASCII, as it is widened as Latin-1, and must hold no capture
    // group, or captured(1) below would not be the number.
    const QRegularExpression size = Re(QLatin1String(letters) + QStringLiteral("\\s*") + QLatin1String(kNumber), true);
    if (!s.Take(size))
        return false;
    d.written = s.Last().captured(0);
    d.number = Number(s.Last().captured(1));
    // The prefix brings its own blank: "Pg " and 13.5 give "Pg 13,5".
    d.size = prefix + ListText(*d.number);
    return true;
}

} // namespace

std::optional<oznaczenie::Reading> ReadLettersAndNumber(const QString& text, const char* letters, const QString& prefix)
{
    const QRegularExpression begins = Re(QLatin1String(letters) + QStringLiteral("\\s*[0-9]"), true);
    Scanner s(text);
    if (!s.Sees(begins))
        return std::nullopt;
    oznaczenie::Designation d;
    if (!TakeLettersAndNumber(s, letters, prefix, d))
        return Stopped(s);
    return Finish(s, d);
}

std::optional<oznaczenie::Reading> ReadDiameterAndPitch(const QString& text, const char* head, const char* letters,
                                                        bool pitchRequired, const ClassForms& classes)
{
    const QRegularExpression begins = Re(head, true);
    static const QRegularExpression pitch = Re(QStringLiteral("[x×*]\\s*") + QLatin1String(kNumber), true);
    static const QRegularExpression multiStart = Re(QStringLiteral("\\(?\\s*P\\s*[0-9]"), true);
    Scanner s(text);
    if (!s.Sees(begins))
        return std::nullopt;
    oznaczenie::Designation d;
    if (!TakeLettersAndNumber(s, letters, QString(), d))
        return Stopped(s);
    if (s.Take(pitch)) {
        d.pitch = Number(s.Last().captured(1));
        // Checked before a length or classes are tried, so that the refusal carries the reason and
        // not merely the unread rest.
        if (s.Sees(multiStart))
            return oznaczenie::Reading{std::nullopt, {}, QStringLiteral("gwinty wielokrotne nie są obsługiwane")};
        // "M16x1,5x40" gives pitch 1.5 and length 40. In "M8x20" the lone 20 is not below 8, so it
        // moves to boltLength and the pitch goes back to none.
        if (s.Take(pitch))
            d.boltLength = Number(s.Last().captured(1));
        else if (!pitchRequired && *d.pitch >= *d.number)
            d.boltLength = std::exchange(d.pitch, std::nullopt);
    } else if (pitchRequired) {
        return Stopped(s);
    }
    d.leftHand = TakeLeftHand(s);
    const ClassForms::Taken taken = classes.Take(s);
    d.screwClass = taken.screw;
    d.nutClass = taken.nut;
    d.length = taken.length;
    // "LH" may stand on either side of the classes; once found it is not tried again, so a second
    // one stays unread and the text is refused.
    if (!d.leftHand)
        d.leftHand = TakeLeftHand(s);
    return Finish(s, d);
}

} // namespace skaner
