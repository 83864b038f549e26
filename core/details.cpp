/*
 * Builds a thread's report as text lines and, beside them, a table of the same limits. Writer
 * holds values in one unit and may show them in another, converting on output. Value with a
 * Decimal records figures in basic_, where AddSide finds the nominal column, so basic values must
 * be written before Screw and Nut. ZoneLabel and NutDeviation amend sides already written and
 * change nothing if called earlier. LimitTable's functions subtract the figures the table shows.
 */
#include "core/details.h"

#include "core/separator.h"
#include "core/threadchecks.h"

#include <algorithm>
#include <cstdlib>

namespace details {

const QString kNoTolerances = QStringLiteral("Tolerancje: norma nie obejmuje tej średnicy");

Classes ClassesOf(const Family& family, const Thread& thread)
{
    return family.ClassesOf ? family.ClassesOf(thread) : Classes{};
}

Report ReportOf(const Family& family, const Thread& thread, const QString& screwClass, const QString& nutClass)
{
    return family.ReportOf ? family.ReportOf(thread, screwClass, nutClass) : Report{};
}

QString Number(double value)
{
    return proc::FormatGeneral(value, 15, 1);
}

// Three designations are fit, screw, nut; with two, the screw is 0 and the nut 1. A single one
// answers for every part, and an empty list gives an empty string.
QString Title(const Report& report, Part part)
{
    const qsizetype count = report.designation.size();
    // The parts' own designations are the last two.
    const qsizetype index = part == Part::Fit || count < 2 ? 0 : part == Part::Screw ? count - 2 : count - 1;
    return report.designation.value(index);
}

QString DrillText(double mm)
{
    QString text = QString::number(mm, 'f', 3);
    // Leaves one digit after the point: "8.500" becomes "8.5" and "19.000" becomes "19.0". The
    // loop looks for a plain point, so the separator is swapped in afterwards.
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 2)
        text.chop(1);
    return text.replace(QLatin1Char('.'), separator::Decimal());
}

QString Writer::Length(Decimal value) const
{
    const QChar sep = separator::Decimal();
    if (unit_ == Unit::InchesInMillimetres)
        return tolerance::Format(tolerance::ToMillimetres(value), sep) + proc::kMm;
    return tolerance::Format(value, sep) + (HeldInInches() ? proc::kIn : proc::kMm);
}

QString Writer::Length(long double value) const
{
    // Converts before the single rounding: 0.03126 in gives 0.794004 and so 0.794, while rounding
    // to 0.0313 in first would give 0.795.
    if (unit_ == Unit::InchesInMillimetres)
        return Length(tolerance::Round(value * 25.4L, 3), false);
    return Length(tolerance::Round(value, HeldInInches() ? 4 : 3), HeldInInches());
}

QString Writer::Length(Decimal value, bool inches) const
{
    return tolerance::Format(value, separator::Decimal()) + (inches ? proc::kIn : proc::kMm);
}

void Writer::Value(const QString& symbol, const QString& text)
{
    lines.append(symbol + QStringLiteral(" = ") + text);
}

void Writer::Value(const QString& symbol, Decimal value)
{
    // Stored as shown, so the nominal column shares the unit of the limits beside it. For a
    // repeated name the first entry wins in the lookup.
    basic_.append({symbol, Shown(value)});
    Value(symbol, Length(value));
}

Decimal Writer::Shown(Decimal value) const
{
    return unit_ == Unit::InchesInMillimetres ? tolerance::ToMillimetres(value) : value;
}

// Call it after the side's lines are appended, as the table's span is counted from them. Rows
// without limits are dropped, except the screw's last one when it has a nominal value.
void Writer::AddSide(qsizetype start, const QString& heading, const QString& cls, tolerance::Source source, bool screw,
                     std::initializer_list<std::pair<const char*, const tolerance::Bounds*>> rows)
{
    if (limits.sides.isEmpty())
        limits.first = start;
    limits.inches = unit_ == Unit::Inches;
    // Tries the symbol as given, then in lower case: D2 takes its own basic value if one was
    // written, otherwise that of d2.
    auto nominal = [this](const QString& symbol) -> std::optional<Decimal> {
        // The nut's diameters are the screw's basic ones (D2 = d2) unless the family has its own.
        for (const QString& name : {symbol, symbol.toLower()})
            for (const auto& [basic, value] : basic_)
                if (basic == name)
                    return value;
        return std::nullopt;
    };
    LimitSide side{heading, source, screw, {}};
    for (const auto& [name, bounds] : rows) {
        const QString symbol = QString::fromLatin1(name);
        auto shown = [this](const std::optional<Decimal>& v) {
            return v ? std::optional<Decimal>(Shown(*v)) : std::nullopt;
        };
        LimitRow row{symbol, nominal(symbol), shown(bounds->max), shown(bounds->min), cls, std::nullopt};
        // The screw's root or minor diameter keeps its row without limits (pipe threads have none).
        if (row.max || row.min || (screw && bounds == rows.end()[-1].second && row.nominal))
            side.rows.append(row);
    }
    limits.sides.append(side);
    // Recounted for each side, so the span reaches from the first heading to the newest line, with
    // whatever was written between sides.
    limits.count = lines.size() - limits.first;
}

void Writer::Values(std::initializer_list<std::pair<const char*, Decimal>> values)
{
    for (const auto& [symbol, value] : values)
        Value(QString::fromLatin1(symbol), value);
}

// A missing limit gets no line. These values enter basic_ too, but under names like "d max" or "d
// min", which no bare symbol matches.
void Writer::Bounds(const QString& symbol, const tolerance::Bounds& b, bool maxFirst)
{
    if (maxFirst && b.max)
        Value(symbol + QStringLiteral(" max"), *b.max);
    if (b.min)
        Value(symbol + QStringLiteral(" min"), *b.min);
    if (!maxFirst && b.max)
        Value(symbol + QStringLiteral(" max"), *b.max);
}

// The table's last row is d3 if it has a limit or a basic value; otherwise it is d1 without
// limits, kept only if a basic d1 was written.
void Writer::Screw(const QString& heading, const tolerance::ScrewLimits& s, const QString& cls)
{
    const qsizetype start = lines.size();
    lines.append(heading + QStringLiteral(": ") + tolerance::SourceText(s.source));
    Bounds(QStringLiteral("d"), s.d, true);
    Bounds(QStringLiteral("d2"), s.d2, true);
    Bounds(QStringLiteral("d3"), s.d3, true);
    // Pipe threads give the screw no root diameter: their third row is the minor diameter.
    const bool root = s.d3.max || s.d3.min ||
                      std::any_of(basic_.begin(), basic_.end(), [](const auto& b) { return b.first == "d3"; });
    const tolerance::Bounds none;
    if (root)
        AddSide(start, heading, cls, s.source, true, {{"d", &s.d}, {"d2", &s.d2}, {"d3", &s.d3}});
    else
        AddSide(start, heading, cls, s.source, true, {{"d", &s.d}, {"d2", &s.d2}, {"d1", &none}});
}

void Writer::Nut(const QString& heading, const tolerance::NutLimits& n, const QString& cls)
{
    const qsizetype start = lines.size();
    lines.append(heading + QStringLiteral(": ") + tolerance::SourceText(n.source));
    Bounds(QStringLiteral("D"), n.D, false);
    Bounds(QStringLiteral("D1"), n.D1, false);
    Bounds(QStringLiteral("D2"), n.D2, false);
    Bounds(QStringLiteral("D4"), n.D4, false);
    AddSide(start, heading, cls, n.source, false, {{"D", &n.D}, {"D2", &n.D2}, {"D1", &n.D1}, {"D4", &n.D4}});
}

void Writer::Limits(const QString& screwClass, const tolerance::ScrewLimits& s, const QString& nutClass,
                    const tolerance::NutLimits& n)
{
    Screw(QStringLiteral("Śruba ") + screwClass, s, screwClass);
    Nut(QStringLiteral("Nakrętka ") + nutClass, n, nutClass);
}

// Searches from the end, so only the latest screw or nut is relabelled. A symbol without a row
// changes nothing.
void Writer::ZoneLabel(bool screw, const QString& symbol, const QString& label)
{
    for (auto side = limits.sides.rbegin(); side != limits.sides.rend(); ++side) {
        if (side->screw != screw)
            continue;
        for (LimitRow& row : side->rows)
            if (row.symbol == symbol)
                row.zone = label;
        return;
    }
}

void Writer::NutDeviation(std::int64_t deviation)
{
    for (auto side = limits.sides.rbegin(); side != limits.sides.rend(); ++side) {
        if (side->screw)
            continue;
        for (LimitRow& row : side->rows)
            row.deviation = deviation;
        return;
    }
}

void Writer::StressArea(long double area)
{
    const bool inchArea = unit_ == Unit::Inches;
    // 645.16 is 25.4 squared: 0.1419 square inches become 91.548 and are shown as 91.5; an area
    // shown in inches keeps four figures.
    const long double shown = unit_ == Unit::InchesInMillimetres ? area * 645.16L : area;
    Value(QStringLiteral("As"),
          tolerance::Format(tolerance::RoundSignificant(shown, inchArea ? 4 : 3), separator::Decimal()) +
              (inchArea ? proc::kIn2 : proc::kMm2));
}

void Writer::Wires(long double P, double angle, const std::optional<Decimal>& d2max,
                   const std::optional<Decimal>& d2min, Decimal d2)
{
    // One correction at the nominal d2 serves both limits. P is passed twice because a
    // single-start thread's lead equals its pitch.
    const long double c = wires::LeadAngleCorrection(d2.Value(), P, P, angle);
    Value(QStringLiteral("w"), Length(wires::BestWire(P, angle)));
    if (d2max && d2min) {
        const long double mMax = wires::OverWires(d2max->Value(), P, angle);
        const long double mMin = wires::OverWires(d2min->Value(), P, angle);
        Value(QStringLiteral("M max"), Length(mMax));
        Value(QStringLiteral("M min"), Length(mMin));
        // Added before Length rounds, so the sum is rounded only once.
        Value(QStringLiteral("M max z poprawką"), Length(mMax + c));
        Value(QStringLiteral("M min z poprawką"), Length(mMin + c));
    } else {
        const long double m = wires::OverWires(d2.Value(), P, angle);
        Value(QStringLiteral("M"), Length(m));
        Value(QStringLiteral("M z poprawką"), Length(m + c));
    }
    lines.append(QStringLiteral("M bez poprawki na kąt wzniosu linii śrubowej"));
    // A micrometre's tenth (or 0.00001 in): the correction is a few of them on most threads.
    const bool inchUnit = unit_ == Unit::Inches;
    const long double shown = unit_ == Unit::InchesInMillimetres ? c * 25.4L : c;
    lines.append(QStringLiteral("poprawka na kąt wzniosu: +") +
                 tolerance::Format(tolerance::Round(shown, inchUnit ? 5 : 4), separator::Decimal()) +
                 (inchUnit ? proc::kIn : proc::kMm));
}

void Writer::DrillRange(const tolerance::Bounds& D1)
{
    if (!D1.min || !D1.max)
        return;
    Value(QStringLiteral("Wiertło"),
          tolerance::Format(unit_ == Unit::InchesInMillimetres ? tolerance::ToMillimetres(*D1.min) : *D1.min,
                            separator::Decimal()) +
              QStringLiteral(" ... ") + Length(*D1.max) + QStringLiteral(" (w granicach D1)"));
}

// The drill is given in millimetres, but D1 must be in inches, as it is converted whatever the
// writer's unit. Without both limits only the size is written.
void Writer::DrillInMillimetres(Decimal mm, const std::optional<tolerance::Bounds>& D1)
{
    mm = tolerance::Rescale(mm, 3);
    QString text = tolerance::Format(mm, separator::Decimal());
    if (D1 && D1->min && D1->max) {
        // Tenths of a millimetre within the limits, in thousandths: ceil and floor to 100.
        const std::int64_t low = tolerance::Rescale(tolerance::ToMillimetres(*D1->min), 3).units;
        const std::int64_t high = tolerance::Rescale(tolerance::ToMillimetres(*D1->max), 3).units;
        // Counted in tenths of a millimetre. Limits of 6.647 and 6.912 start k at (6647 + 99) /
        // 100 = 67 and end it at 69. For a drill of 6.747 the distances are 47, 53 and 153, so 67
        // wins and 6.7 is shown. On a tie the smaller drill stays.
        std::optional<std::int64_t> best;
        for (std::int64_t k = (low + 99) / 100; k * 100 <= high; ++k)
            if (!best || std::abs(k * 100 - mm.units) < std::abs(*best * 100 - mm.units))
                best = k;
        if (best)
            text += QStringLiteral(" (wiertło ") + DrillText(static_cast<double>(*best) / 10.0) + QLatin1Char(')');
        else
            text += QStringLiteral(" (brak wiertła co 0,1 mm w granicach D1)");
    }
    Value(QStringLiteral("Wiertło w mm"), text);
}

// Both limits are brought to the same number of decimals so that their units subtract: 5.974 and
// 5.794 mm give 5974 - 5794 = 180 micrometres.
std::optional<std::int64_t> LimitTable::Tolerance(const LimitRow& row, bool inches)
{
    if (!row.max || !row.min)
        return std::nullopt;
    const int decimals = inches ? 4 : 3;
    return tolerance::Rescale(*row.max, decimals).units - tolerance::Rescale(*row.min, decimals).units;
}

// The row's own deviation comes first and needs no nominal, but the limit must still exist.
// Otherwise a screw with max 5.974 and nominal 6.000 gives 5974 - 6000 = -26 micrometres; a nut is
// measured from its minimum.
std::optional<std::int64_t> LimitTable::Deviation(const LimitRow& row, bool screw, bool inches)
{
    const std::optional<Decimal>& limit = screw ? row.max : row.min;
    if (row.deviation && limit)
        return row.deviation;
    if (!limit || !row.nominal)
        return std::nullopt;
    const int decimals = inches ? 4 : 3;
    return tolerance::Rescale(*limit, decimals).units - tolerance::Rescale(*row.nominal, decimals).units;
}

} // namespace details
