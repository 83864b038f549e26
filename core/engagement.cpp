/*
 * Sorts a length of engagement into S, N or L and finds the tolerance classes recommended for a
 * quality and group. Metric takes the bounds from a table, or failing that from MetricFormula;
 * GroupOf compares a length with them and the text functions print them. Recommend chooses among
 * the classes that Recommended collects from a second table. Nothing is kept between calls except
 * constant texts; the group texts must follow the order of Group's values, because int(group)
 * indexes them.
 */
#include "core/engagement.h"

#include "core/engagementtables.h"

#include <cmath>

namespace engagement {

using L = long double;

namespace {

// The lower limits of the diameter ranges, which the formula takes for d, and the upper end.
constexpr double kRangeLimits[] = {0.99, 1.4, 2.8, 5.6, 11.2, 22.4, 45, 90, 180, 355};

// Each range excludes its lower limit and includes its upper: 2.8 gives 1.4, while 2.81 gives 2.8.
// A diameter of 0.99 or less, or above 355, gives none.
std::optional<double> RangeLower(double d)
{
    for (std::size_t i = 0; i + 1 < std::size(kRangeLimits); ++i)
        if (d > kRangeLimits[i] && d <= kRangeLimits[i + 1])
            return kRangeLimits[i];
    return std::nullopt;
}

// A length as the table writes it: no trailing zeros ("4,5", "13").
QString Short(Decimal value, QChar separator)
{
    QString text = tolerance::Format(value, separator);
    // Without a separator the zeros belong to the whole number, and chopping them would turn 20
    // into 2.
    if (text.contains(separator)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(separator))
            text.chop(1);
    }
    return text;
}

// The letter after the first grade digit, such as g in "6g"; its case tells screw from nut.
// Shorter names give a null character.
QChar Position(const QString& cls)
{
    return cls.size() >= 2 ? cls[1] : QChar();
}

} // namespace

const QStringList& QualityTexts()
{
    static const QStringList texts = {QStringLiteral("dokładna"), QStringLiteral("średnia"), QStringLiteral("zgrubna")};
    return texts;
}

const QStringList& GroupTexts()
{
    static const QStringList texts = {QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("L")};
    return texts;
}

std::optional<Lengths> MetricFormula(double d, double P)
{
    const std::optional<double> lower = RangeLower(d);
    if (!lower)
        return std::nullopt;
    // For d = 10 and P = 1.5 the range starts at 5.6, so base is about 2.117 and the bounds are
    // about 4742 and 14184 micrometres before the R40 rounding.
    const L base = L(P) * std::pow(L(*lower), 0.2L);
    // R40 and the micrometre rounding work in micrometres.
    return Lengths{tolerance::Micrometres(tolerance::RoundR40(2.24L * base * 1000.0L)),
                   tolerance::Micrometres(tolerance::RoundR40(6.7L * base * 1000.0L)), true};
}

std::optional<Lengths> Metric(double d, double P)
{
    // The pitch is compared exactly, so a value that differs from the table's in its last bit goes
    // to the formula.
    for (const engagementtables::LengthRow& row : engagementtables::kLengths)
        if (row.pitch == P && d > row.over && d <= row.upto)
            return Lengths{tolerance::Micrometres(row.sUpto), tolerance::Micrometres(row.lOver), false};
    return MetricFormula(d, P);
}

QString LengthLine(Group group, const Lengths& lengths, QChar separator)
{
    const QString s = Short(lengths.sUpto, separator);
    const QString l = Short(lengths.lOver, separator);
    QString line = QStringLiteral("Długość skręcenia ") + GroupTexts()[int(group)] + QStringLiteral(": ");
    switch (group) {
    case Group::S: line += QStringLiteral("do ") + s; break;
    case Group::N: line += s + QStringLiteral(" ... ") + l; break;
    case Group::L: line += QStringLiteral("ponad ") + l; break;
    }
    line += QStringLiteral(" [mm]");
    if (lengths.formula)
        line += QStringLiteral(" (wg wzoru)");
    return line;
}

QString GroupText(Group group, const Lengths& lengths, QChar separator)
{
    const QString s = Short(lengths.sUpto, separator);
    const QString l = Short(lengths.lOver, separator);
    const QString head = GroupTexts()[int(group)] + QStringLiteral(": ");
    switch (group) {
    case Group::S: return head + QStringLiteral("do ") + s;
    case Group::N: return head + QStringLiteral("ponad ") + s + QStringLiteral(" do ") + l;
    case Group::L: return head + QStringLiteral("ponad ") + l;
    }
    return head;
}

// Each bound belongs to the group below it: with bounds of 5 and 15, a length of 5.0004 rounds to
// 5000 and is S, 5.001 is N, and 15.001 is L.
Group GroupOf(double length, const Lengths& lengths)
{
    // The bounds are micrometres: compare in them, so that a typed bound belongs to its group.
    const std::int64_t typed = std::llround(static_cast<long double>(length) * 1000.0L);
    if (typed <= std::llround(lengths.sUpto.Value() * 1000.0L))
        return Group::S;
    if (typed <= std::llround(lengths.lOver.Value() * 1000.0L))
        return Group::N;
    return Group::L;
}

QString TypedLengthLine(double length, Group group, QChar separator)
{
    QString number = QString::number(length, 'f', 3);
    // Three decimals are always present here, so only fractional zeros are chopped: "12.000"
    // becomes "12." and then "12".
    while (number.endsWith(QLatin1Char('0')))
        number.chop(1);
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    return QStringLiteral("Długość skręcenia = ") + number.replace(QLatin1Char('.'), separator) +
           QStringLiteral(" [mm]: grupa ") + GroupTexts()[int(group)];
}

QString DesignationSuffix(Group group)
{
    return group == Group::N ? QString() : QLatin1Char('-') + GroupTexts()[int(group)];
}

Choice Recommendation(Quality quality, Group group, const QString& cls)
{
    for (const engagementtables::ClassRow& row : engagementtables::kClasses)
        if (row.quality == quality && row.group == group && cls == QLatin1String(row.cls))
            return row.third ? Choice::Third : Choice::Recommended;
    return Choice::None;
}

// Keeps the table's order and includes the third choices. A lower-case letter marks a screw's
// class, a capital a nut's.
QStringList Recommended(Quality quality, Group group, bool screw)
{
    QStringList classes;
    for (const engagementtables::ClassRow& row : engagementtables::kClasses) {
        const QString cls = QLatin1String(row.cls);
        if (row.quality == quality && row.group == group && Position(cls).isLower() == screw)
            classes.append(cls);
    }
    return classes;
}

// Keeps the letter of the current class where it can and lets the grade change, then tries a
// default letter. If neither is both recommended and offered, the current class is returned
// unchanged, even though the recommendations may lack it.
QString Recommend(Quality quality, Group group, bool screw, const QString& current, const QStringList& offered,
                  double d)
{
    const QStringList cell = Recommended(quality, group, screw);
    auto find = [&](QChar position) -> QString {
        for (const QString& cls : cell)
            if (Position(cls) == position && offered.contains(cls))
                return cls;
        return {};
    };
    if (const QString same = find(Position(current)); !same.isEmpty())
        return same;
    const QChar fallback = !screw ? QLatin1Char('H') : d < 1.6 ? QLatin1Char('h') : QLatin1Char('g');
    if (const QString other = find(fallback); !other.isEmpty())
        return other;
    return current;
}

} // namespace engagement
