// The tolerance arithmetic: the program's tables are their text tables and hold the standards'
// values cell for cell, the formulas reproduce the tables where the standard says they do, and
// the worked examples come out to the last digit.

#include "support_core.h"

#include "core/iso228.h"
#include "core/iso2903.h"
#include "core/iso965.h"
#include "core/limittables.h"
#include "core/proc.h"
#include "core/threadchecks.h"
#include "core/unified.h"
#include "core/errors.h"
#include "families/metryczne.h"
#include "families/trapezowe.h"
#include "tools/gendata/limits.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

using tolerance::Decimal;

namespace {

// The rows of a reference table of the limits.
std::vector<std::map<QString, QString>> Csv(const QString& name)
{
    // Names are given relative to the limits directory of the reference tables, so the callers
    // pass bare file names.
    return support::ReferenceTable(QStringLiteral("limits/") + name);
}

// An absent bound prints as "-", so a one-sided pair stays readable and comparable: the major
// diameter of a nut reads "-/10.000".
QString Text(const std::optional<Decimal>& value)
{
    return value ? tolerance::Format(*value, QLatin1Char('.')) : QStringLiteral("-");
}

// The larger limit comes first, as the expected strings of the worked examples are written:
// "9.968/9.732".
QString Pair(const tolerance::Bounds& b)
{
    return Text(b.max) + QLatin1Char('/') + Text(b.min);
}

// The cells of the program's tables that are not "-", keyed as the reference files key them.
using Cells = std::map<QString, int>;

// Both sides of a table comparison build their keys here, so the text is the identity of a cell. A
// pitch-only cell leaves both range fields blank, as in "Td_major_external,6,,,1.5"; a ranged one
// reads "Td2_pitch_external,6,5.6,11.2,1.5".
QString Key(const QString& table, const QString& grade, double over, double upto, double pitch)
{
    // Zero for both ends marks a table without diameter ranges. Calls that fill such cells must
    // pass 0, 0 on both sides, or equal cells get different keys.
    const QString range = over == 0 && upto == 0 ? QStringLiteral(",") : QStringLiteral("%1,%2").arg(over).arg(upto);
    return QStringLiteral("%1,%2,%3,%4").arg(table, grade, range).arg(pitch);
}

// Column c of a row takes its table and grade from columns[c], so that list must follow the order
// of the values in the row. Cells holding kNone are left out, which makes an unexpected or a
// missing cell show up as a difference of keys.
template <std::size_t N>
void AddPitchRows(Cells& cells, std::span<const limittables::PitchRow<N>> rows,
                  const std::array<std::pair<const char*, const char*>, N>& columns)
{
    for (const auto& row : rows)
        for (std::size_t c = 0; c < N; ++c)
            if (row.values[c] != limittables::kNone)
                cells[Key(QLatin1String(columns[c].first), QLatin1String(columns[c].second), 0, 0, row.pitch)] =
                    row.values[c];
}

// The counterpart for rows with a diameter range: a single table name serves all columns, and
// grades[c] names column c. A list in the wrong order would file right values under wrong grades.
template <std::size_t N>
void AddRangeRows(Cells& cells, std::span<const limittables::RangeRow<N>> rows, const char* table,
                  const std::array<const char*, N>& grades)
{
    for (const auto& row : rows)
        for (std::size_t c = 0; c < N; ++c)
            if (row.values[c] != limittables::kNone)
                cells[Key(QLatin1String(table), QLatin1String(grades[c]), row.over, row.upto, row.pitch)] =
                    row.values[c];
}

// Reads a reference file into the same keyed form as the Add functions. Rows with the same key
// collapse into one, which is why the tests check the number of cells before they compare.
Cells ReferenceCells(const QString& name)
{
    Cells cells;
    for (const auto& r : Csv(name)) {
        // An empty range column marks a table by pitch alone; as 0 it gives the same key as
        // AddPitchRows does.
        const double over = r.at("d_over_mm").isEmpty() ? 0 : r.at("d_over_mm").toDouble();
        const double upto = r.at("d_upto_mm").isEmpty() ? 0 : r.at("d_upto_mm").toDouble();
        cells[Key(r.at("table"), r.at("position_or_grade"), over, upto, r.at("pitch_mm").toDouble())] =
            r.at("value_um").toInt();
    }
    return cells;
}

// The first differing cell, to name it in a failure.
QString FirstDifference(const Cells& ours, const Cells& theirs)
{
    // Walks the reference first, in key order, so a missing cell and a wrong value are reported
    // alike, whichever comes first.
    for (const auto& [key, value] : theirs) {
        const auto found = ours.find(key);
        if (found == ours.end())
            return key + QStringLiteral(" missing");
        if (found->second != value)
            return key + QStringLiteral(": %1, reference %2").arg(found->second).arg(value);
    }
    // Reached only when every reference cell is present and equal; what is left to find is a cell
    // the program has in excess.
    for (const auto& [key, value] : ours)
        if (!theirs.count(key))
            return key + QStringLiteral(" is not in the reference");
    return {};
}

// ------------------------------------------------------------------------------------------------
// The standards as the reference files give them, computed apart from the units: the tables'
// cells where they have them, the formulas with R40 where they do not, every length an integer.

namespace standard {

// Lengths in units of 1e-13 mm: the products of 6-decimal factors and 7-decimal sizes are exact.
using Length = std::int64_t;
// With 1e13 units to the millimetre a 64-bit integer reaches about 922000 mm, far beyond the few
// hundred millimetres used here, so sums of these lengths do not overflow.
constexpr Length kMm = 10'000'000'000'000;
constexpr Length kUm = kMm / 1000;

// Snaps the binary double to the nearest 1e-7 mm before scaling, so every length starts as a
// multiple of 1,000,000 units. Times relies on that for its exact division.
Length FromMm(double mm)
{
    return std::llround(mm * 1e7) * 1'000'000;
}

// factor (at 6 decimals) x value (a length, a whole number of 1e-7 mm).
Length Times(std::int64_t factorMillionths, Length value)
{
    // Dividing first loses nothing, given the whole multiple of 1e-7 mm. For 0.649519 x 1.5 mm:
    // 649519 x 15,000,000 = 9,742,785,000,000 units, exactly 0.9742785 mm.
    return factorMillionths * (value / 1'000'000);
}

// To `decimals` places of a millimetre, half to even.
Length Round(Length value, int decimals)
{
    // The loop makes step the size of the wanted place: for 3 decimals it multiplies ten times,
    // giving 1e10 units, one micrometre.
    Length step = 1;
    for (int i = decimals; i < 13; ++i)
        step *= 10;
    Length q = value / step;
    Length r = value % step;
    // Integer division truncates toward zero, so a negative value is moved to floor form before
    // the half is judged. For -1.5 steps, q = -1 and r = -0.5 become q = -2 and r = 0.5; the tie
    // finds an even q and stays at -2.
    if (r < 0) {
        r += step;
        --q;
    }
    // Doubling r compares with the half without a fraction. A tie goes up only from an odd q: 2.5
    // steps give 2, 3.5 give 4.
    if (2 * r > step || (2 * r == step && q % 2 != 0))
        ++q;
    return q * step;
}

// Cuts below a micrometre instead of rounding, which is exact for lengths that are whole
// micrometres, as the limits computed below are.
QString Mm(Length value)
{
    const Length thousandths = value / (kMm / 1000);
    // The sign is kept apart because the whole part may be zero: -32 um is 0 whole millimetres and
    // would print without its minus.
    const QString sign = thousandths < 0 ? QStringLiteral("-") : QString();
    const Length a = thousandths < 0 ? -thousandths : thousandths;
    return sign + QStringLiteral("%1.%2").arg(a / 1000).arg(a % 1000, 3, 10, QLatin1Char('0'));
}

// The R40 number nearest on a logarithmic scale, then whole micrometres, half to even.
int R40(long double um)
{
    // The steps of one decade, scaled by 100 so that the search works in integers. Each turn of
    // the decade loop shifts the same series by a factor of ten.
    static const int kSeries[] = {100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212,
                                  224, 236, 250, 265, 280, 300, 315, 335, 355, 375, 400, 425, 450, 475,
                                  500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950};
    std::int64_t best = 0; // hundredths of a micrometre
    long double distance = 1e9L;
    for (std::int64_t decade = 1; decade <= 100000; decade *= 10)
        for (int s : kSeries) {
            const std::int64_t candidate = s * decade / 100; // 1.00 um ... 9500 um, in hundredths
            if (candidate == 0)
                continue;
            // The difference of logarithms measures a ratio, so the border between two steps is
            // their geometric mean. Zero gives an infinite distance, a negative or NaN value gives
            // NaN; neither compares as smaller, and the function then returns 0.
            const long double d = std::fabs(std::log(um * 100) - std::log(static_cast<long double>(candidate)));
            if (d < distance) {
                distance = d;
                best = candidate;
            }
        }
    // The second rounding, from hundredths to whole micrometres. For 33.4 the nearest step is
    // 33.5, a tie on the odd 33, so 34; for 12.3 it is 12.5, a tie on the even 12, so 12.
    std::int64_t whole = best / 100;
    const std::int64_t rest = best % 100;
    if (rest > 50 || (rest == 50 && whole % 2 != 0))
        ++whole;
    return static_cast<int>(whole);
}

// One row of a reference file. Both over and upto stay 0 for a table by pitch alone, and Look
// takes that as fitting every diameter.
struct Cell {
    QString table, grade;
    double over = 0, upto = 0, pitch = 0;
    int um = 0;
};

// Inside this namespace the name Cells is this function and hides the map type of the same name
// outside. The rows keep their file order, because Look has to scan them by table, pitch and range
// rather than by a full key.
std::vector<Cell> Cells(const QString& file)
{
    std::vector<Cell> cells;
    for (const auto& r : Csv(file))
        cells.push_back({r.at("table"), r.at("position_or_grade"),
                         r.at("d_over_mm").isEmpty() ? 0 : r.at("d_over_mm").toDouble(),
                         r.at("d_upto_mm").isEmpty() ? 0 : r.at("d_upto_mm").toDouble(), r.at("pitch_mm").toDouble(),
                         r.at("value_um").toInt()});
    return cells;
}

// A tolerance or deviation: its value, whether a formula gave it; empty: not offered.
struct Part {
    // Signed: the es values in the tables are negative, while a formula yields a magnitude that
    // the caller has to negate.
    int um = 0;
    bool formula = false;
};

// A cell of a table by pitch alone (over = upto = 0) or by diameter range and pitch: the
// table's value; "-" (the table has the pitch, or the range and pitch, but not this grade) is not
// offered; a pitch or (range, pitch) the table lacks takes the formula, offered where the table
// offers the grade at that pitch in some range, else at the nearest smaller listed pitch.
std::optional<Part> Look(const std::vector<Cell>& cells, const QString& table, const QString& grade, double d,
                         double P, const std::function<long double()>& formula)
{
    // Tells the two reasons for not finding the grade apart: a row that exists without this grade
    // means "not offered", while no row at all opens the way to the formula.
    bool hasRow = false;
    for (const Cell& c : cells) {
        if (c.table != table || c.pitch != P)
            continue;
        // A range excludes its lower limit and includes its upper one, so a diameter of 11.2
        // belongs to 5.6 to 11.2 and not to the next range.
        const bool inRange = (c.over == 0 && c.upto == 0) || (d > c.over && d <= c.upto);
        if (!inRange)
            continue;
        // The table's value wins even where the formula would differ. TD2 of grade 6 for M10x1.5
        // is 180 here, although 1.32 x 130.2 = 171.8 would round to 170.
        if (c.grade == grade)
            return Part{c.um, false};
        hasRow = true;
    }
    if (hasRow)
        return std::nullopt;
    // No row fits, so the pitches listed anywhere in this table decide whether the grade exists.
    // 13 x 0.5 comes here: its range has no row at 0.5, but smaller ranges do.
    std::vector<double> pitches;
    for (const Cell& c : cells)
        if (c.table == table)
            pitches.push_back(c.pitch);
    std::sort(pitches.begin(), pitches.end());
    // Starting from the smallest pitch gives a pitch below the whole list something to be judged
    // by. Since the list is sorted, the loop ends on the largest pitch not above P. The table must
    // have at least one row, or front() has nothing to return.
    double nearest = pitches.front();
    for (double p : pitches)
        if (p <= P)
            nearest = p;
    // One cell with this grade at that pitch is enough, whatever its range. The formula is
    // evaluated only here, so a value taken from the table never calls it.
    for (const Cell& c : cells)
        if (c.table == table && c.pitch == nearest && c.grade == grade)
            return Part{R40(formula()), true};
    return std::nullopt;
}

// The limits of one thread and class as named lengths. Their order matters: the comparison is made
// on text, and UnitText writes the same names in the same order.
struct Limits {
    bool formula = false;
    std::vector<std::pair<QString, Length>> values;
};

// The two source phrases and "not offered" have to match what UnitText produces, character for
// character, since the sweeps compare the finished strings.
QString Text(const std::optional<Limits>& limits)
{
    if (!limits)
        return QStringLiteral("not offered");
    QString text = limits->formula ? QStringLiteral("wg wzorów") : QStringLiteral("wg tablic");
    for (const auto& [name, value] : limits->values)
        text += QLatin1Char(' ') + name + QLatin1Char('=') + Mm(value);
    return text;
}

// The ranges of Td2/TD2 with the geometric means the formulas take.
long double RangeMean(double d)
{
    // Ten limits bound nine ranges, each open below and closed above. A diameter of 10 falls in
    // 5.6 to 11.2 and takes 7.920, the square root of their product.
    const double limits[] = {0.99, 1.4, 2.8, 5.6, 11.2, 22.4, 45, 90, 180, 355};
    const long double means[] = {1.178, 1.980, 3.960, 7.920, 15.839, 31.749, 63.640, 127.279, 252.784};
    for (int i = 0; i < 9; ++i)
        if (d > limits[i] && d <= limits[i + 1])
            return means[i];
    // No range fits. A negative mean raised to 0.1 would be NaN, so callers check the covered
    // diameters before they use a formula that needs this value.
    return -1;
}

long double Td6(double P)
{
    // Grade 6; the other grades multiply this unrounded value, and R40 is applied once at the end.
    // At 1.5 mm: 235.87 - 2.57 = 233.3, which R40 takes to 236.
    return 180 * std::pow(static_cast<long double>(P), 2.0L / 3) - 3.15L / std::sqrt(static_cast<long double>(P));
}
long double TD16(double P)
{
    const long double p = P;
    // The rule changes above 0.8 mm, and 0.8 itself still takes the first form. At 1.5 mm the
    // second gives 230 x 1.328 = 305.5, which R40 takes to 300.
    return P <= 0.8 ? 433 * p - 190 * std::pow(p, 1.22L) : 230 * std::pow(p, 0.7L);
}
long double Td2Six(double d, double P)
{
    // Grade 6 again, the base for Td2 and TD2 of all grades. For 10 x 1.5: 90 x 1.176 x 1.230 =
    // 130.2, which R40 takes to 132. The diameter enters only through the mean of its range.
    return 90 * std::pow(static_cast<long double>(P), 0.4L) * std::pow(RangeMean(d), 0.1L);
}

const std::vector<Cell>& Metric()
{
    // Read on first use and kept, since the sweeps look cells up for every class of every thread.
    static const std::vector<Cell> cells = Cells(QStringLiteral("metric_iso965.csv"));
    return cells;
}
const std::vector<Cell>& Trapezoidal()
{
    static const std::vector<Cell> cells = Cells(QStringLiteral("trapezoidal_iso2903.csv"));
    return cells;
}

// The order counts: when the preferred class is not offered, MetricDifference expects the first
// offered one of this list as the default.
const QStringList kMetricScrew = {"3h4h", "4h", "4g", "5g6g", "5h4h", "5h6h", "6e", "6f", "6g",
                                  "6h", "7e6e", "7g6g", "7h6h", "8e", "8g", "9e8e", "9g8g"};
const QStringList kMetricNut = {"4H", "5H", "6H", "7H", "8H", "5G", "6G", "7G", "8G"};

// The deviation that shifts the whole tolerance zone, signed: negative for e, f and g, positive
// for G, zero for h and H. The tables have no columns for h and H, so these return before the
// look-up and are offered at every pitch.
std::optional<Part> MetricDeviation(QChar position, double P)
{
    if (position == QLatin1Char('h') || position == QLatin1Char('H'))
        return Part{0, false};
    // G shares the constant of g. At 1.5 mm the rule gives 15 + 16.5 = 31.5, an R40 step, and the
    // tie on the odd 31 makes it 32.
    const long double base = position == QLatin1Char('e') ? 50 : position == QLatin1Char('f') ? 30 : 15;
    const bool nut = position == QLatin1Char('G');
    auto part = Look(Metric(), nut ? QStringLiteral("fundamental_deviation_EI") : QStringLiteral("fundamental_deviation_es"),
                     QString(position), 0, P, [&] { return base + 11 * P; });
    // Only a formula result needs the minus; a value from the table already carries it, and
    // negating both would push the screw's zone above the basic size.
    if (part && part->formula && !nut)
        part->um = -part->um;
    return part;
}

bool MetricCovered(double d)
{
    // The same outer limits as RangeMean's, so a diameter accepted here always finds a mean.
    return d > 0.99 && d <= 355;
}

// Builds the six limits of a screw from three parts: the deviation, Td and Td2. If one is not
// offered, the class is not. For M10x1.5 6g they are -32, 236 and 132 um.
std::optional<Limits> MetricScrew(double d, double P, const QString& cls)
{
    const int pitchGrade = cls[0].digitValue();
    const QChar position = cls[1];
    // "5g6g" gives grade 5 to the pitch diameter and 6 to the crest; "6g" uses 6 for both. The
    // fourth character is not read, because every four-character class in the list repeats its
    // letter.
    const int crestGrade = cls.size() == 4 ? cls[2].digitValue() : pitchGrade;
    const long double tdFactor = crestGrade == 4 ? 0.63L : crestGrade == 6 ? 1 : 1.6L;
    // Grades 3 to 9 in order, hence the index pitchGrade - 3; grade 6 lands on the factor 1.
    const long double td2Factor[] = {0.5L, 0.63L, 0.8L, 1, 1.25L, 1.6L, 2};
    const auto es = MetricDeviation(position, P);
    const auto td = Look(Metric(), "Td_major_external", QString::number(crestGrade), 0, P,
                         [&] { return tdFactor * Td6(P); });
    std::optional<Part> td2;
    // Outside the covered diameters td2 stays empty, which makes the class "not offered" instead
    // of sending a mean of -1 into the formula.
    if (MetricCovered(d))
        td2 = Look(Metric(), "Td2_pitch_external", QString::number(pitchGrade), d, P,
                   [&] { return td2Factor[pitchGrade - 3] * Td2Six(d, P); });
    if (!es || !td || !td2)
        return std::nullopt;
    const Length x = FromMm(d), p = FromMm(P);
    // Each basic diameter is rounded to a micrometre before the whole-micrometre tolerances are
    // added. For M10x1.5, d2 = 10 - 0.9742785 = 9.0257215 gives 9.026, and d3 = 8.1596965 gives
    // 8.160.
    const Length basic = Round(x, 3), d2 = Round(x - Times(649519, p), 3), d3 = Round(x - Times(1226869, p), 3);
    // Continuing M10x1.5 6g: dmax = 10.000 - 0.032 = 9.968 and d2max = 9.026 - 0.032 = 8.994;
    // subtracting 0.132 then gives d2min = 8.862.
    const Length dmax = basic + es->um * kUm, d2max = d2 + es->um * kUm;
    const Length d2min = d2max - td2->um * kUm;
    // A single part from a formula marks the whole set as coming from formulas.
    Limits l{es->formula || td->formula || td2->formula, {}};
    // The smallest root follows from the finished d2min, not from the basic d3: 8.862 - 1.2990375
    // + 0.375 = 7.9379625, rounded to 7.938.
    l.values = {{"dmax", dmax},     {"dmin", dmax - td->um * kUm}, {"d2max", d2max},
                {"d2min", d2min},   {"d3max", d3 + es->um * kUm},
                {"d3min", Round(d2min - Times(866025, p) + p / 4, 3)}};
    return l;
}

// The nut's zones grow upwards from the basic sizes, so EI is added to every limit and the
// tolerances only to the upper ones. There is no Dmax: the major diameter of a nut has no upper
// limit here.
std::optional<Limits> MetricNut(double d, double P, const QString& cls)
{
    const int grade = cls[0].digitValue();
    // Both factor lists run over grades 4 to 8, so grade - 4 is the index. A class outside
    // kMetricNut could read past their ends.
    const long double td1Factor[] = {0.63L, 0.8L, 1, 1.25L, 1.6L};
    const long double td2Factor[] = {0.85L, 1.06L, 1.32L, 1.7L, 2.12L};
    const auto ei = MetricDeviation(cls[1], P);
    const auto td1 = Look(Metric(), "TD1_minor_internal", QString::number(grade), 0, P,
                          [&] { return td1Factor[grade - 4] * TD16(P); });
    std::optional<Part> td2;
    if (MetricCovered(d))
        td2 = Look(Metric(), "TD2_pitch_internal", QString::number(grade), d, P,
                   [&] { return td2Factor[grade - 4] * Td2Six(d, P); });
    if (!ei || !td1 || !td2)
        return std::nullopt;
    const Length x = FromMm(d), p = FromMm(P), e = ei->um * kUm;
    // For M10x1.5 6H, d1 = 10 - 1.623798 rounds to 8.376 and TD1 = 300 um brings D1max to 8.676;
    // D2 runs from 9.026 to 9.206.
    const Length d2 = Round(x - Times(649519, p), 3), d1 = Round(x - Times(1082532, p), 3);
    Limits l{ei->formula || td1->formula || td2->formula, {}};
    l.values = {{"Dmin", Round(x, 3) + e},
                {"D1min", d1 + e},
                {"D1max", d1 + e + td1->um * kUm},
                {"D2min", d2 + e},
                {"D2max", d2 + e + td2->um * kUm}};
    return l;
}

// The crest clearance of ISO 2901 by pitch.
Length CrestClearance(double P)
{
    // Each limit belongs to the smaller clearance: 1.5 mm still has 0.15, 5 mm has 0.25 and 12 mm
    // has 0.5.
    return FromMm(P <= 1.5 ? 0.15 : P <= 5 ? 0.25 : P <= 12 ? 0.5 : 1.0);
}

bool TrapezoidalCovered(double d)
{
    // The lower limit is higher than for metric threads, so Tr 5 is not offered whatever its
    // pitch.
    return d > 5.6 && d <= 355;
}

// Only the grade of d2 is read from the class; the position is always e and the crest always grade
// 4. The deviation moves d2 alone, while dmax and d3max stay at their basic sizes.
std::optional<Limits> TrapezoidalScrew(double d, double P, const QString& cls)
{
    const int grade = cls[0].digitValue();
    const auto es = Look(Trapezoidal(), "fundamental_deviation_es", "e", 0, P, [&] { return 50 + 11.0L * P; });
    const auto td = Look(Trapezoidal(), "Td_major_external", "4", 0, P, [&] { return 0.63L * Td6(P); });
    std::optional<Part> td2;
    if (TrapezoidalCovered(d))
        td2 = Look(Trapezoidal(), "Td2_pitch_external", QString::number(grade), d, P,
                   [&] { return (grade == 7 ? 1.25L : 1.6L) * Td2Six(d, P); });
    if (!es || !td || !td2)
        return std::nullopt;
    // Brings both sources to the same sign: the table holds a negative es, the formula gives its
    // magnitude.
    const int deviation = es->formula ? -es->um : es->um;
    // 1.25 Td2 to a whole micrometre, half to even, in quarters of a micrometre.
    int td3 = td2->um * 5 / 4;
    if (td2->um * 5 % 4 == 3 || (td2->um * 5 % 4 == 2 && td3 % 2 != 0))
        ++td3;
    // The deviation is negative, so subtracting it widens the root's tolerance. For Tr 20x4 7e:
    // 265 x 5 / 4 = 331 with a quarter left over, and 331 + 95 = 426 um, so d3min = 15.500 - 0.426
    // = 15.074.
    td3 -= deviation;
    const Length x = FromMm(d), p = FromMm(P), ac = CrestClearance(P);
    // For Tr 20x4 the clearance is 0.25, so d2 = 20 - 2 = 18.000 and d3 = 20 - 4 - 0.5 = 15.500.
    const Length d2 = Round(x - p / 2, 3), d3 = Round(x - p - 2 * ac, 3);
    Limits l{es->formula || td->formula || td2->formula, {}};
    l.values = {{"dmax", Round(x, 3)},
                {"dmin", Round(x, 3) - td->um * kUm},
                {"d2max", d2 + deviation * kUm},
                {"d2min", d2 + (deviation - td2->um) * kUm},
                {"d3max", d3},
                {"d3min", d3 - td3 * kUm}};
    return l;
}

// No deviation enters, so the lower limits are the basic sizes. D4 has only a minimum: for Tr 20x4
// it is 20 + 2 x 0.25 = 20.500.
std::optional<Limits> TrapezoidalNut(double d, double P, const QString& cls)
{
    const int grade = cls[0].digitValue();
    const auto td1 = Look(Trapezoidal(), "TD1_minor_internal", "4", 0, P, [&] { return 0.63L * TD16(P); });
    std::optional<Part> td2;
    if (TrapezoidalCovered(d))
        td2 = Look(Trapezoidal(), "TD2_pitch_internal", QString::number(grade), d, P,
                   [&] { return (grade == 7 ? 1.7L : 2.12L) * Td2Six(d, P); });
    if (!td1 || !td2)
        return std::nullopt;
    const Length x = FromMm(d), p = FromMm(P), ac = CrestClearance(P);
    const Length d2 = Round(x - p / 2, 3), D1 = Round(x - p, 3);
    Limits l{td1->formula || td2->formula, {}};
    l.values = {{"D1min", D1},
                {"D1max", D1 + td1->um * kUm},
                {"D2min", d2},
                {"D2max", d2 + td2->um * kUm},
                {"D4min", Round(x + 2 * ac, 3)}};
    return l;
}

} // namespace standard

// The unit's limits in the oracle's words.
QString UnitText(const std::optional<tolerance::ScrewLimits>& s)
{
    if (!s)
        return QStringLiteral("not offered");
    QString text = tolerance::SourceText(s->source);
    const std::pair<const char*, std::optional<Decimal>> values[] = {
        {"dmax", s->d.max}, {"dmin", s->d.min}, {"d2max", s->d2.max}, {"d2min", s->d2.min}, {"d3max", s->d3.max},
        {"d3min", s->d3.min}};
    for (const auto& [name, value] : values)
        if (value)
            text += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + Text(value);
    return text;
}

// One list serves metric and trapezoidal nuts: a metric nut has no D4min and a trapezoidal one no
// Dmin, and the empty ones drop out.
QString UnitText(const std::optional<tolerance::NutLimits>& n)
{
    if (!n)
        return QStringLiteral("not offered");
    QString text = tolerance::SourceText(n->source);
    const std::pair<const char*, std::optional<Decimal>> values[] = {
        {"Dmin", n->D.min},   {"D1min", n->D1.min}, {"D1max", n->D1.max},
        {"D2min", n->D2.min}, {"D2max", n->D2.max}, {"D4min", n->D4.min}};
    for (const auto& [name, value] : values)
        if (value)
            text += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + Text(value);
    return text;
}

// A call of the unit that fails (an R40 of nothing) is a difference too, not the end of the sweep.
template <class Call>
QString Guarded(Call call)
{
    // The type the call returns selects the screw or the nut form of UnitText. The text of a
    // failure starts with "failed: ", which the reference text never does, so it always counts as
    // a difference.
    try {
        return UnitText(call());
    } catch (const std::exception& e) {
        return QStringLiteral("failed: ") + QString::fromUtf8(e.what());
    }
}

// Every class of a metric thread, screw and nut, and the defaults, against the standard; the
// first difference, or empty.
QString MetricDifference(double d, double P)
{
    // Ten digits keep the two sizes 11.2273685 and 11.2273695 of the free-size sweep apart; the
    // usual six would print both as 11.2274.
    const QString thread = QStringLiteral("M%1x%2 ").arg(d, 0, 'g', 10).arg(P);
    QStringList offered;
    for (const QString& cls : standard::kMetricScrew) {
        const auto expected = standard::MetricScrew(d, P, cls);
        const QString got = Guarded([&] { return iso965::Screw(d, P, cls); });
        if (got != standard::Text(expected))
            return thread + cls + QStringLiteral(": ") + got + QStringLiteral("\n   standard: ") + standard::Text(expected);
        // The list of offered classes comes from the reference side, so the check of the default
        // below does not lean on the unit's own list.
        if (expected)
            offered.append(cls);
    }
    const QString preferred = d < 1.6 ? QStringLiteral("6h") : QStringLiteral("6g");
    // With nothing offered, value(0) is an empty string, and the unit has to return an empty
    // default as well.
    const QString screwDefault = offered.contains(preferred) ? preferred : offered.value(0);
    if (iso965::DefaultScrewClass(d, P) != screwDefault)
        return thread + QStringLiteral("default screw class ") + iso965::DefaultScrewClass(d, P) +
               QStringLiteral(", standard ") + screwDefault;
    for (const QString& cls : standard::kMetricNut) {
        const auto expected = standard::MetricNut(d, P, cls);
        const QString got = Guarded([&] { return iso965::Nut(d, P, cls); });
        if (got != standard::Text(expected))
            return thread + cls + QStringLiteral(": ") + got + QStringLiteral("\n   standard: ") + standard::Text(expected);
    }
    return {};
}

// The same comparison for the two screw and two nut classes; there is no default class to check
// here.
QString TrapezoidalDifference(double d, double P)
{
    const QString thread = QStringLiteral("Tr %1x%2 ").arg(d).arg(P);
    for (const char* cls : {"7e", "8e"}) {
        const auto expected = standard::TrapezoidalScrew(d, P, QLatin1String(cls));
        const QString got = Guarded([&] { return iso2903::Screw(d, P, QLatin1String(cls)); });
        if (got != standard::Text(expected))
            return thread + cls + QStringLiteral(": ") + got + QStringLiteral("\n   standard: ") + standard::Text(expected);
    }
    for (const char* cls : {"7H", "8H"}) {
        const auto expected = standard::TrapezoidalNut(d, P, QLatin1String(cls));
        const QString got = Guarded([&] { return iso2903::Nut(d, P, QLatin1String(cls)); });
        if (got != standard::Text(expected))
            return thread + cls + QStringLiteral(": ") + got + QStringLiteral("\n   standard: ") + standard::Text(expected);
    }
    return {};
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the rows for the slot of
// the same name without the ending, so the two must be renamed together.
class TestLimits : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test function, and again before each of its data rows.
    void init() { support::ResetNumbers(); }

    void tablesAreTheirText();
    void metricTablesHoldTheStandard();
    void trapezoidalTablesHoldTheStandard();
    void pipeAndDrillTablesHoldTheCharts();
    void formulasMissTheTablesWhereTheStandardSays();
    void roundingRules_data();
    void roundingRules();
    void metricWorkedExample();
    void trapezoidalWorkedExample();
    void inchLimits_data();
    void inchLimits();
    void pipeWorkedExample();
    void metricClassesFollowThePitch_data();
    void metricClassesFollowThePitch();
    void formulasStandInForMissingCells();
    void outsideTheStandardsNothingIsOffered();
    void trapezoidalBasicValuesAgreeWithTheWindow();
    void metricTableCellsAsTheStandard();
    void trapezoidalTableCellsAsTheStandard();
    void freeSizesAsTheStandard();
    void inchClassesBoundariesAndTies_data();
    void inchClassesBoundariesAndTies();
    void r40RefusesWhatIsNotPositive();
    void exactArithmeticRefusesWhatItCannotHold_data();
    void exactArithmeticRefusesWhatItCannotHold();
    void roundingAsTheLibraryRounds_data();
    void roundingAsTheLibraryRounds();
};

void TestLimits::tablesAreTheirText()
{
    // The texts go to the generator in the order of kLimitTables, which is also the order in which
    // BuildLimitSource expects them. The result is compared with the checked-in source byte for
    // byte.
    QStringList texts;
    for (const char* name : gendata::kLimitTables)
        texts.append(QString::fromUtf8(support::ReadFile(support::TablesDir() + "/" + QLatin1String(name))));
    const QByteArray built = gendata::BuildLimitSource(texts);
    QVERIFY2(built == support::ReadFile(QStringLiteral(TARNEX_SOURCE_DIR "/") + QLatin1String(gendata::kLimitSource)),
             "core/limittables.inc differs from its tables: run the regenerate-tables target");

    // A misplaced row is named by table and line.
    texts[0].replace(QStringLiteral("\n0.25        -      -    -18     18"), QStringLiteral("\n0.1 - - -18 18"));
    try {
        gendata::BuildLimitSource(texts);
        QFAIL("a pitch out of order was accepted");
    } catch (const std::runtime_error& failure) {
        QVERIFY2(QString::fromUtf8(failure.what()).startsWith(QStringLiteral("tol_metryczne.txt: line ")),
                 failure.what());
    }
}

void TestLimits::metricTablesHoldTheStandard()
{
    Cells ours;
    // Each list names the columns of the rows from left to right and has to follow the layout of
    // the program's table.
    AddPitchRows<4>(ours, limittables::kMetricDeviations,
                    {{{"fundamental_deviation_es", "e"},
                      {"fundamental_deviation_es", "f"},
                      {"fundamental_deviation_es", "g"},
                      {"fundamental_deviation_EI", "G"}}});
    AddPitchRows<3>(ours, limittables::kMetricTd,
                    {{{"Td_major_external", "4"}, {"Td_major_external", "6"}, {"Td_major_external", "8"}}});
    AddPitchRows<5>(ours, limittables::kMetricTD1,
                    {{{"TD1_minor_internal", "4"},
                      {"TD1_minor_internal", "5"},
                      {"TD1_minor_internal", "6"},
                      {"TD1_minor_internal", "7"},
                      {"TD1_minor_internal", "8"}}});
    AddRangeRows<7>(ours, limittables::kMetricTd2, "Td2_pitch_external", {"3", "4", "5", "6", "7", "8", "9"});
    AddRangeRows<5>(ours, limittables::kMetricTD2, "TD2_pitch_internal", {"4", "5", "6", "7", "8"});
    const Cells reference = ReferenceCells(QStringLiteral("metric_iso965.csv"));
    // The count comes first, so a reference file that was cut short, not found or holding
    // duplicate rows is reported as such rather than as a missing cell.
    QCOMPARE(reference.size(), std::size_t(755));
    QVERIFY2(ours == reference, qPrintable(FirstDifference(ours, reference)));
}

void TestLimits::trapezoidalTablesHoldTheStandard()
{
    Cells ours;
    // One pitch table carries three unrelated quantities side by side, so every column names its
    // own reference table.
    AddPitchRows<3>(ours, limittables::kTrapezoidalPitch,
                    {{{"fundamental_deviation_es", "e"}, {"Td_major_external", "4"}, {"TD1_minor_internal", "4"}}});
    AddRangeRows<2>(ours, limittables::kTrapezoidalTd2, "Td2_pitch_external", {"7", "8"});
    AddRangeRows<2>(ours, limittables::kTrapezoidalTD2, "TD2_pitch_internal", {"7", "8"});
    const Cells reference = ReferenceCells(QStringLiteral("trapezoidal_iso2903.csv"));
    QCOMPARE(reference.size(), std::size_t(246));
    QVERIFY2(ours == reference, qPrintable(FirstDifference(ours, reference)));
}

void TestLimits::pipeAndDrillTablesHoldTheCharts()
{
    const auto pipe = Csv(QStringLiteral("pipe_g_iso228.csv"));
    // Rows are matched by position, so the lengths must agree before the loop indexes kPipeG.
    QCOMPARE(pipe.size(), limittables::kPipeG.size());
    for (std::size_t i = 0; i < pipe.size(); ++i) {
        const auto& r = pipe[i];
        const limittables::PipeGRow& row = limittables::kPipeG[i];
        QCOMPARE(QString::fromLatin1(row.name), QStringLiteral("G ") + r.at("size"));
        QCOMPARE(row.tpi, r.at("tpi").toInt());
        QCOMPARE(int(row.TD2), r.at("TD2_internal_pitch_um").toInt());
        QCOMPARE(int(row.Td2A), r.at("Td2_external_pitch_classA_um").toInt());
        QCOMPARE(int(row.Td2B), r.at("Td2_external_pitch_classB_um").toInt());
        QCOMPARE(int(row.Td), r.at("Td_external_major_um").toInt());
        QCOMPARE(int(row.TD1), r.at("TD1_internal_minor_um").toInt());
        // A size without a listed drill has an empty cell in the reference and 0.0 in the
        // program's table.
        QCOMPARE(row.drill, r.at("tap_drill_mm").isEmpty() ? 0.0 : r.at("tap_drill_mm").toDouble());
    }

    // The reference holds metric and inch drills in one file and the program in two tables, so
    // each table has its own running index. Within each the rows must keep the order of the file.
    std::size_t metric = 0;
    std::size_t inch = 0;
    for (const auto& r : Csv(QStringLiteral("tap_drills.csv"))) {
        const QString family = r.at("family");
        const double drill = r.at("drill_mm").toDouble();
        if (family.startsWith(QLatin1String("metric"))) {
            const limittables::MetricDrillRow& row = limittables::kMetricDrills[metric++];
            QCOMPARE(row.diameter, r.at("major_diameter").toDouble());
            QCOMPARE(row.pitch, r.at("pitch_mm_or_tpi").toDouble());
            QCOMPARE(row.drill, drill);
            QCOMPARE(row.coarse, family == QLatin1String("metric_coarse"));
            // Also goes through the look-up by diameter and pitch, so a row hidden behind an
            // earlier one with the same key would be noticed.
            QCOMPARE(tapdrill::Metric(row.diameter, row.pitch), std::optional<double>(drill));
            continue;
        }
        // The reference writes numbered sizes by their number (and their major-diameter column
        // then holds the number too) and mixed fractions with a hyphen; the size list writes
        // "Nr 1" and "1 1/8".
        const int tpi = r.at("pitch_mm_or_tpi").toInt();
        QString size = r.at("size");
        // A whole number alone is ambiguous: with 24 or more threads per inch it is a numbered
        // size, so "10" becomes "Nr 10", while "1" at 8 threads stays one inch.
        if (!size.contains(QLatin1Char('/')) && tpi >= 24)
            size.prepend(QStringLiteral("Nr "));
        size.replace(QLatin1Char('-'), QLatin1Char(' '));
        const limittables::InchDrillRow& row = limittables::kInchDrills[inch++];
        QCOMPARE(QString::fromLatin1(row.size), size);
        QCOMPARE(QString::fromLatin1(row.series), family);
        QCOMPARE(row.tpi, tpi);
        QCOMPARE(row.drill, drill);
        QCOMPARE(QString::fromLatin1(row.name), r.at("drill_designation"));
    }
    // Both tables must be used up, so a row the reference does not have is caught too.
    QCOMPARE(metric, limittables::kMetricDrills.size());
    QCOMPARE(inch, limittables::kInchDrills.size());
    QCOMPARE(metric + inch, std::size_t(39 + 51 + 23 + 24));
}

void TestLimits::formulasMissTheTablesWhereTheStandardSays()
{
    // ISO 965-1's printed values differ from its own rule in 93 of its 730 cells (EI of G is
    // es of g again and not counted); a fault in the formulas or in R40 moves that number.
    int cells = 0;
    int differ = 0;
    // Counts the compared cells along with the differing ones, because the second number means
    // something only while the first stays the same.
    auto count = [&](int table, int formula) {
        ++cells;
        differ += table != formula;
    };
    const char positions[] = {'e', 'f', 'g'};
    // Stops before the fourth column, the EI of G. The table holds es with its minus and the
    // formula returns a magnitude, hence the sign.
    for (const auto& row : limittables::kMetricDeviations)
        for (int c = 0; c < 3; ++c)
            if (row.values[c] != limittables::kNone)
                count(-row.values[c], iso965::FormulaDeviation(QLatin1Char(positions[c]), row.pitch));
    const int tdGrades[] = {4, 6, 8};
    for (const auto& row : limittables::kMetricTd)
        for (int c = 0; c < 3; ++c)
            if (row.values[c] != limittables::kNone)
                count(row.values[c], iso965::FormulaTd(tdGrades[c], row.pitch));
    for (const auto& row : limittables::kMetricTD1)
        for (int c = 0; c < 5; ++c)
            if (row.values[c] != limittables::kNone)
                count(row.values[c], iso965::FormulaTD1(4 + c, row.pitch));
    // The upper limit stands for its range: it belongs to it, and every diameter in a range has
    // the same mean.
    for (const auto& row : limittables::kMetricTd2)
        for (int c = 0; c < 7; ++c)
            if (row.values[c] != limittables::kNone)
                count(row.values[c], iso965::FormulaTd2(3 + c, row.upto, row.pitch));
    for (const auto& row : limittables::kMetricTD2)
        for (int c = 0; c < 5; ++c)
            if (row.values[c] != limittables::kNone)
                count(row.values[c], iso965::FormulaTD2(4 + c, row.upto, row.pitch));
    QCOMPARE(cells, 730);
    // An exact count rather than a bound, so a formula that comes closer to the tables fails as
    // well as one that drifts away.
    QCOMPARE(differ, 93);
}

void TestLimits::roundingRules_data()
{
    // The first column selects the rounding to test: R40, three or four significant figures, or
    // inches to millimetres.
    QTest::addColumn<QString>("what");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // R40 on a logarithmic scale: 1.03 lies below the geometric mean of 1.00 and 1.06.
    QTest::newRow("r40 below mean") << "r40" << 10.29 << "10";
    // The border is the square root of 10.0 x 10.6, about 10.296; these two rows stand just either
    // side of it.
    QTest::newRow("r40 above mean") << "r40" << 10.31 << "11"; // 10.6 to a whole micrometre
    QTest::newRow("r40 12.5 to even") << "r40" << 12.3 << "12";
    QTest::newRow("r40 33.5 to even") << "r40" << 33.4 << "34";
    QTest::newRow("r40 decade") << "r40" << 98.0 << "100";
    QTest::newRow("r40 hundreds") << "r40" << 1120.0 << "1120";
    QTest::newRow("e at 0.5 mm") << "r40" << 55.5 << "56";
    QTest::newRow("three figures") << "sig3" << 57.9944 << "58.0";
    // The carry adds a digit before the point, so one decimal fewer is kept: "100", not "100.0".
    QTest::newRow("three figures carry") << "sig3" << 99.96 << "100";
    QTest::newRow("three figures large") << "sig3" << 68123.0 << "68100";
    QTest::newRow("four figures small") << "sig4" << 0.0318213 << "0.03182";
    // 0.0025 in is exactly 0.0635 mm, a tie between 63 and 64 um that goes to the even 64.
    QTest::newRow("inch to mm tie to even") << "mm" << 0.0025 << "0.064";
    QTest::newRow("inch to mm") << "mm" << 0.2489 << "6.322";
}

void TestLimits::roundingRules()
{
    // For "mm" the value is first fixed as a decimal with four places and only then converted, so
    // a tie such as 0.0635 is still exact when it is rounded.
    QFETCH(QString, what);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QString got;
    if (what == QLatin1String("r40"))
        got = QString::number(tolerance::RoundR40(value));
    else if (what == QLatin1String("sig3"))
        got = tolerance::Format(tolerance::RoundSignificant(value, 3), QLatin1Char('.'));
    else if (what == QLatin1String("sig4"))
        got = tolerance::Format(tolerance::RoundSignificant(value, 4), QLatin1Char('.'));
    else
        got = tolerance::Format(tolerance::ToMillimetres(tolerance::Round(value, 4)), QLatin1Char('.'));
    QCOMPARE(got, expected);
}

void TestLimits::metricWorkedExample()
{
    // The parts are checked before the limits made from them, so a failure shows whether a table
    // value or the arithmetic is at fault.
    QCOMPARE(iso965::Deviation(QLatin1Char('g'), 1.5)->um, -32);
    QCOMPARE(iso965::Td(6, 1.5)->um, 236);
    QCOMPARE(iso965::Td2(6, 10, 1.5)->um, 132);
    QCOMPARE(iso965::TD1(6, 1.5)->um, 300);
    QCOMPARE(iso965::TD2(6, 10, 1.5)->um, 180);
    const auto s = iso965::Screw(10, 1.5, QStringLiteral("6g"));
    const auto n = iso965::Nut(10, 1.5, QStringLiteral("6H"));
    QVERIFY(s && n);
    QCOMPARE(Pair(s->d), QStringLiteral("9.968/9.732"));
    QCOMPARE(Pair(s->d2), QStringLiteral("8.994/8.862"));
    QCOMPARE(Pair(s->d3), QStringLiteral("8.128/7.938"));
    QCOMPARE(Pair(n->D), QStringLiteral("-/10.000"));
    QCOMPARE(Pair(n->D1), QStringLiteral("8.676/8.376"));
    QCOMPARE(Pair(n->D2), QStringLiteral("9.206/9.026"));
    QCOMPARE(s->source, tolerance::Source::Tables);
    QCOMPARE(n->source, tolerance::Source::Tables);
    // The area before rounding is about 57.994; three figures keep the zero, and the comma passed
    // in shows up as the separator.
    QCOMPARE(tolerance::Format(tolerance::RoundSignificant(stressarea::Metric(10, 1.5), 3), QLatin1Char(',')),
             QStringLiteral("58,0"));
    QCOMPARE(tapdrill::Metric(10, 1.5), std::optional<double>(8.5));
    QCOMPARE(tolerance::Format(tolerance::Round(wires::BestWire(1.5L, 60), 3), QLatin1Char('.')),
             QStringLiteral("0.866"));
    // With the best wire of 0.866 mm the reading is d2 + 3 x 0.866025 - 0.866025 x 1.5, so 8.994
    // becomes 10.293 and 8.862 becomes 10.161.
    QCOMPARE(tolerance::Format(tolerance::Round(wires::OverWires(s->d2.max->Value(), 1.5L, 60), 3), QLatin1Char('.')),
             QStringLiteral("10.293"));
    QCOMPARE(tolerance::Format(tolerance::Round(wires::OverWires(s->d2.min->Value(), 1.5L, 60), 3), QLatin1Char('.')),
             QStringLiteral("10.161"));
}

void TestLimits::trapezoidalWorkedExample()
{
    QCOMPARE(iso2903::DeviationE(4)->um, -95);
    QCOMPARE(iso2903::Td(4)->um, 300);
    QCOMPARE(iso2903::Td2(7, 20, 4)->um, 265);
    QCOMPARE(iso2903::TD2(7, 20, 4)->um, 355);
    QCOMPARE(iso2903::TD1(4)->um, 375);
    const auto s = iso2903::Screw(20, 4, QStringLiteral("7e"));
    const auto n = iso2903::Nut(20, 4, QStringLiteral("7H"));
    QVERIFY(s && n);
    QCOMPARE(Pair(s->d), QStringLiteral("20.000/19.700"));
    QCOMPARE(Pair(s->d2), QStringLiteral("17.905/17.640"));
    QCOMPARE(Pair(s->d3), QStringLiteral("15.500/15.074"));
    QCOMPARE(Pair(n->D1), QStringLiteral("16.375/16.000"));
    QCOMPARE(Pair(n->D2), QStringLiteral("18.355/18.000"));
    QCOMPARE(Pair(n->D4), QStringLiteral("-/20.500"));
    // A class outside the offered ones gives an empty result and not an exception.
    QVERIFY(!iso2903::Screw(20, 4, QStringLiteral("9c")));
}

void TestLimits::inchLimits_data()
{
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("tpi");
    QTest::addColumn<QString>("screw"); // d, d2, d3 max
    QTest::addColumn<QString>("nut");   // D min, D1, D2
    QTest::addColumn<QString>("area");
    QTest::newRow("1/4-20 UNC worked example") << 0.25 << 20.0 << "0.2489/0.2408 0.2164/0.2127 0.1894"
                                               << "0.2500 0.207/0.196 0.2224/0.2175" << "0.03182";
    // D1 carries three decimals here while the other limits have four, and since the comparison is
    // on text the number of places is tested too.
    QTest::newRow("1/2-13 UNC as printed") << 0.5 << 13.0 << "0.4985/0.4876 0.4485/0.4435 0.4069"
                                           << "0.5000 0.434/0.417 0.4565/0.4500" << "0.1419";
}

void TestLimits::inchLimits()
{
    QFETCH(double, D);
    QFETCH(double, tpi);
    QFETCH(QString, screw);
    QFETCH(QString, nut);
    QFETCH(QString, area);
    // The units are ten-thousandths of an inch, so 37 stands for 0.0037 and 50 for 0.0050, the
    // spread between the expected d2 limits in each row.
    QCOMPARE(tolerance::Round(unified::PitchTolerance(D, tpi, unified::Engagement::Diameter), 4).units,
             D == 0.25 ? 37 : 50);
    const auto s = unified::Screw(D, tpi, unified::Engagement::Diameter, QStringLiteral("2A"));
    const auto n = unified::Nut(D, tpi, unified::Engagement::Diameter, QStringLiteral("2B"));
    QVERIFY(s && n);
    QCOMPARE(Pair(s->d) + ' ' + Pair(s->d2) + ' ' + Text(s->d3.max), screw);
    QCOMPARE(Text(n->D.min) + ' ' + Pair(n->D1) + ' ' + Pair(n->D2), nut);
    QCOMPARE(tolerance::Format(tolerance::RoundSignificant(stressarea::Inch(D, tpi), 4), QLatin1Char('.')), area);
}

void TestLimits::pipeWorkedExample()
{
    const auto s = iso228::Screw(QStringLiteral("G 1/2"), 20.955, 14, QStringLiteral("A"));
    const auto n = iso228::Nut(QStringLiteral("G 1/2"), 20.955, 14);
    QVERIFY(s && n);
    // There is no deviation, so the upper limits of the screw and the lower ones of the nut meet
    // at the basic sizes: 20.955 for the major diameter, 19.793 for the pitch diameter.
    QCOMPARE(Pair(s->d), QStringLiteral("20.955/20.671"));
    QCOMPARE(Pair(s->d2), QStringLiteral("19.793/19.651"));
    QCOMPARE(Pair(n->D), QStringLiteral("-/20.955"));
    QCOMPARE(Pair(n->D2), QStringLiteral("19.935/19.793"));
    QCOMPARE(Pair(n->D1), QStringLiteral("19.172/18.631"));
    QCOMPARE(iso228::TapDrill(QStringLiteral("G 1/2")), std::optional<double>(19.0));
    // A known size without a listed drill yields nothing, not the 0.0 the table stores for it.
    QCOMPARE(iso228::TapDrill(QStringLiteral("G 1 1/2")), std::nullopt);
    // Class B doubles the pitch-diameter tolerance.
    QCOMPARE(Text(iso228::Screw(QStringLiteral("G 1/2"), 20.955, 14, QStringLiteral("B"))->d2.min),
             QStringLiteral("19.509"));

    // ISO 228-1 prints d - d2 = d2 - d1 = 0.581, 0.856, 1.162 and 1.479 mm for 28, 19, 14 and
    // 11 threads per inch (G 1/8, G 3/8: 9.147/8.566, 15.806/14.950; G 6: 162.351/160.872).
    const std::pair<double, const char*> depths[] = {{28, "0.581"}, {19, "0.856"}, {14, "1.162"}, {11, "1.479"}};
    for (const auto& [tpi, h] : depths)
        QCOMPARE(Text(iso228::BasicValues(50, tpi).h), QLatin1String(h));
    // The height is rounded before it is doubled: 163.830 - 2 x 1.479 = 160.872.
    QCOMPARE(Text(iso228::BasicValues(163.830, 11).d1), QStringLiteral("160.872"));
}

void TestLimits::metricClassesFollowThePitch_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("P");
    QTest::addColumn<QString>("screw");
    QTest::addColumn<QString>("nut");
    QTest::addColumn<QString>("defaults");
    // e only from 0.5 mm, f from 0.35, grade 8 of Td from 0.8, TD1 grade 6 from 0.3 and 7 from 0.5.
    QTest::newRow("M1 coarse") << 1.0 << 0.25 << "3h4h 4h 4g 5g4g 5g6g 5h4h 5h6h 6g 6h" << "4H 5H 5G" << "6h 5H";
    // TD1 has grade 4 alone at 0.2: where 6H is not offered the finer class stands in, not the first.
    QTest::newRow("M1x0,2") << 1.0 << 0.2 << "3h4h 4h 4g 5g4g 5g6g 5h4h 5h6h 6g 6h" << "4H" << "6h 4H";
    QTest::newRow("M2 coarse") << 2.0 << 0.4 << "3h4h 4h 4g 5g4g 5g6g 5h4h 5h6h 6f 6g 6h 7g6g 7h6h"
                               << "4H 5H 6H 5G 6G" << "6g 6H";
    QTest::newRow("M10 coarse") << 10.0 << 1.5
                                << "3h4h 4h 4g 5g4g 5g6g 5h4h 5h6h 6e 6f 6g 6h 7e6e 7g6g 7h6h 8e 8g 9e8e 9g8g"
                                << "4H 5H 6H 7H 8H 5G 6G 7G 8G" << "6g 6H";
}

void TestLimits::metricClassesFollowThePitch()
{
    QFETCH(double, d);
    QFETCH(double, P);
    QFETCH(QString, screw);
    QFETCH(QString, nut);
    QFETCH(QString, defaults);
    // The joined lists are compared as text, so the order in which classes are offered is fixed
    // here along with the choice of them.
    QCOMPARE(iso965::OfferedScrewClasses(d, P).join(' '), screw);
    QCOMPARE(iso965::OfferedNutClasses(d, P).join(' '), nut);
    QCOMPARE(iso965::DefaultScrewClass(d, P) + ' ' + iso965::DefaultNutClass(d, P), defaults);
}

void TestLimits::formulasStandInForMissingCells()
{
    // 13 x 1.5 lies in a range the tables hold at that pitch; 13 x 0.5 does not.
    QCOMPARE(iso965::Screw(13, 1.5, QStringLiteral("6g"))->source, tolerance::Source::Tables);
    // Grade 6 exists at 0.5 mm in smaller ranges, so the class is offered, but Td2 has no cell for
    // 13 mm and takes the formula. That one part sets the source of the whole result.
    const auto s = iso965::Screw(13, 0.5, QStringLiteral("6g"));
    QVERIFY(s);
    QCOMPARE(s->source, tolerance::Source::Formulas);
    QCOMPARE(iso965::Td2(6, 13, 0.5)->um, iso965::FormulaTd2(6, 13, 0.5));
    QCOMPARE(iso965::Td2(6, 13, 0.5)->source, tolerance::Source::Formulas);
    // The deviation still comes from the table: es = -20 at 0.5 mm.
    QCOMPARE(Text(s->d.max), QStringLiteral("12.980"));
    // A fine pitch of 8 mm has no Td or TD1 row: the formulas give them and every class stays.
    QCOMPARE(iso965::Td(6, 8)->source, tolerance::Source::Formulas);
    // At 8 mm the formulas must not narrow the choice: the number offered equals the full list.
    QCOMPARE(iso965::OfferedScrewClasses(200, 8).size(), iso965::ScrewClasses().size());
    // The trapezoidal tables lack most (range, pitch) cells of free pitches.
    const auto t = iso2903::Screw(40, 3, QStringLiteral("7e"));
    QCOMPARE(t->source, tolerance::Source::Tables);
    QCOMPARE(iso2903::Screw(40, 24, QStringLiteral("8e"))->source, tolerance::Source::Formulas);
}

void TestLimits::outsideTheStandardsNothingIsOffered()
{
    // The diameters 0.9 and 400 lie either side of the covered 0.99 to 355, and 355 itself still
    // counts as covered.
    QVERIFY(iso965::OfferedScrewClasses(0.9, 0.2).isEmpty());
    QVERIFY(iso965::OfferedNutClasses(400, 6).isEmpty());
    QVERIFY(iso965::DefaultScrewClass(400, 6).isEmpty());
    QVERIFY(iso965::OfferedScrewClasses(355, 6).size() > 0);
    QVERIFY(!iso2903::Screw(5, 1.5, QStringLiteral("7e")));
    // A pipe thread is found by its name, so an unlisted size gives nothing even with a plausible
    // diameter and pitch.
    QVERIFY(!iso228::Nut(QStringLiteral("G 7"), 200, 11));
}

void TestLimits::trapezoidalBasicValuesAgreeWithTheWindow()
{
    // The crest clearance is written twice (the main window's formulas and the limits); they
    // must never disagree for a pitch the window offers.
    for (const QString& text : trapezowe::FreeSizePitches()) {
        const double P = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        // ComputeTrapezoidal takes its input from the shared CurrentThread and writes its results
        // there, so d and P have to be set before the call and d3 and D4 read after it.
        proc::CurrentThread.d = 100;
        proc::CurrentThread.P = P;
        proc::ComputeTrapezoidal();
        const iso2903::Basic b = iso2903::BasicValues(100, P);
        QCOMPARE(b.d3, tolerance::Round(proc::CurrentThread.d3, 3));
        QCOMPARE(b.D4, tolerance::Round(proc::CurrentThread.D4, 3));
    }
}

namespace {

// The (range, pitch) cells of a table's pitch-diameter rows, each at its range's upper limit (which
// belongs to it, not to the next range) and inside it.
std::vector<std::pair<double, double>> RangeCellThreads(const std::vector<standard::Cell>& cells)
{
    std::vector<std::pair<double, double>> threads;
    for (const standard::Cell& c : cells) {
        // Rows by pitch alone have no diameter to try.
        if (c.upto == 0)
            continue;
        // The second size is the middle of the range to one decimal: for 5.6 to 11.2, round(16.8 x
        // 5) / 10 = 8.4.
        for (double d : {c.upto, std::round((c.over + c.upto) * 5) / 10}) {
            const std::pair<double, double> thread{d, c.pitch};
            // Every grade of a range and pitch has its own cell, so without this check the same
            // thread would be swept once per grade.
            if (std::find(threads.begin(), threads.end(), thread) == threads.end())
                threads.push_back(thread);
        }
    }
    return threads;
}

// Runs all threads before it reports, so the message gives both the number of differences and the
// first one. QVERIFY2 leaves only this helper; a test with two sweeps goes on to the second even
// if the first failed.
void Sweep(const std::vector<std::pair<double, double>>& threads, QString (*difference)(double, double))
{
    QStringList differences;
    for (const auto& [d, P] : threads) {
        const QString found = difference(d, P);
        if (!found.isEmpty())
            differences.append(found);
    }
    QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("%1 of %2 threads differ, first: %3")
                                                   .arg(differences.size())
                                                   .arg(threads.size())
                                                   .arg(differences.value(0))));
}

} // namespace

void TestLimits::metricTableCellsAsTheStandard()
{
    const auto threads = RangeCellThreads(standard::Metric());
    // An empty list would make the sweep pass without comparing anything.
    QVERIFY(threads.size() > 90); // the reference file was read
    Sweep(threads, MetricDifference);
}

void TestLimits::trapezoidalTableCellsAsTheStandard()
{
    const auto threads = RangeCellThreads(standard::Trapezoidal());
    QVERIFY(threads.size() > 80);
    Sweep(threads, TrapezoidalDifference);
}

void TestLimits::freeSizesAsTheStandard()
{
    // Sizes at and around the range limits, the default class's 1.6 mm, the limits of the
    // standards, and two whose root diameter d - 1.226869 P lies 0.0000005 mm either side of a
    // rounding boundary (a changed digit of the factor moves one of them across), with every
    // pitch the free-size lists offer.
    std::vector<std::pair<double, double>> metric;
    // With a pitch of 1 mm, 11.2273685 - 1.226869 = 10.0004995 rounds to 10.000 and 11.2273695
    // gives 10.0005005, so 10.001. The outermost sizes lie outside the covered range, where both
    // sides must say "not offered".
    for (double d : {0.99, 1.0, 1.4, 1.59, 1.6, 2.8, 4.0, 5.6, 7.0, 11.2, 11.2273685, 11.2273695, 13.0, 22.4, 30.0,
                     45.0, 60.0, 90.0, 127.0, 180.0, 250.0, 355.0, 356.0})
        for (const QString& text : metryczne::FreeSizePitches()) {
            const double P = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            if (d - 1.082532 * P > 0) // the window refuses the others
                metric.emplace_back(d, P);
        }
    Sweep(metric, MetricDifference);

    std::vector<std::pair<double, double>> trapezoidal;
    for (double d : {4.0, 5.0, 5.6, 6.0, 8.0, 11.2, 12.0, 22.4, 30.0, 45.0, 70.0, 90.0, 100.0, 140.0, 180.0, 250.0,
                     355.0, 360.0})
        for (const QString& text : trapezowe::FreeSizePitches()) {
            const double P = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            // Keeps threads whose root diameter is positive; the steps in the condition repeat
            // those of CrestClearance and have to change with them.
            if (d - P - 2 * (P <= 1.5 ? 0.15 : P <= 5 ? 0.25 : P <= 12 ? 0.5 : 1.0) > 0)
                trapezoidal.emplace_back(d, P);
        }
    Sweep(trapezoidal, TrapezoidalDifference);
}

void TestLimits::inchClassesBoundariesAndTies_data()
{
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("tpi");
    QTest::addColumn<bool>("ninePitches"); // length of engagement 9P, else D
    QTest::addColumn<QString>("screwClass");
    QTest::addColumn<QString>("nutClass");
    QTest::addColumn<QString>("T"); // to 6 decimals
    QTest::addColumn<QString>("screw"); // d max/min, d2 max/min, d3 max
    QTest::addColumn<QString>("nut");   // D min, D1 max/min, D2 max/min
    // Exact decimal ties at each rounding of a product: their binary values may lie below them.
    QTest::newRow("Nr 1-64 UNC 2A/2B: Td is the tie 0.00375") << 0.073 << 64.0 << false << "2A" << "2B" << "0.001970"
        << "0.0724/0.0686 0.0623/0.0603 0.0538" << "0.0730 0.0623/0.0561 0.0655/0.0629";
    // The crest tolerance is 0.060 x 0.0625 = 0.00375, which goes to the even 0.0038, so 0.0730 -
    // 0.0038 = 0.0692. The pitch tolerance is 0.75 x 0.00197, rounded to 0.0015.
    QTest::newRow("Nr 1-64 UNC 3A/3B: no allowance, the same tie") << 0.073 << 64.0 << false << "3A" << "3B" << "0.001970"
        << "0.0730/0.0692 0.0629/0.0614 0.0544" << "0.0730 0.0623/0.0561 0.0648/0.0629";
    // Here the even neighbour lies below: 0.005625 gives 0.0056, and 0.0724 - 0.0056 = 0.0668.
    QTest::newRow("Nr 1-64 UNC 1A/1B: 0.090 x 0.0625 is the tie 0.005625") << 0.073 << 64.0 << false << "1A" << "1B" << "0.001970"
        << "0.0724/0.0668 0.0623/0.0593 0.0538" << "0.0730 0.0623/0.0561 0.0667/0.0629";
    QTest::newRow("Nr 2-64 UNF 2A/2B") << 0.086 << 64.0 << false << "2A" << "2B" << "0.002040"
        << "0.0854/0.0816 0.0753/0.0733 0.0668" << "0.0860 0.0753/0.0691 0.0786/0.0759";
    // 0.00485 goes down to 0.0048, so d2 runs from 1.7160 to 1.7112. The nut takes 1.3 times the
    // unrounded T, 0.006305, hence 0.0063.
    QTest::newRow("1 3/4-20 UN 2A/2B: T is the tie 0.00485") << 1.75 << 20.0 << true << "2A" << "2B" << "0.004850"
        << "1.7485/1.7404 1.7160/1.7112 1.6890" << "1.7500 1.707/1.696 1.7238/1.7175";
    // The opposite case of a tie on T: 0.00675 goes up to the even 0.0068, and 0.9168 - 0.0068 =
    // 0.9100.
    QTest::newRow("1-8 UNC 2A/2B: T is the tie 0.00675") << 1.0 << 8.0 << false << "2A" << "2B" << "0.006750"
        << "0.9980/0.9830 0.9168/0.9100 0.8492" << "1.0000 0.890/0.865 0.9276/0.9188";
    // T itself is no tie, but 0.75 x 0.0034 = 0.00255 is; it goes to 0.0026, and 0.1889 - 0.0026 =
    // 0.1863.
    QTest::newRow("Nr 12-24 UNC 3A/3B: 0.75 T is the tie 0.00255") << 0.216 << 24.0 << false << "3A" << "3B" << "0.003400"
        << "0.2160/0.2088 0.1889/0.1863 0.1664" << "0.2160 0.1807/0.1709 0.1922/0.1889";
    QTest::newRow("1-20 UNEF 3A/3B: TD1 is the tie 0.00775") << 1.0 << 20.0 << true << "3A" << "3B" << "0.004542"
        << "1.0000/0.9919 0.9675/0.9641 0.9405" << "1.0000 0.9537/0.9459 0.9719/0.9675";
    // The classes' own rules at their limits.
    QTest::newRow("1/4-20 UNC 3A/3B: no allowance") << 0.25 << 20.0 << false << "3A" << "3B" << "0.003731"
        << "0.2500/0.2419 0.2175/0.2147 0.1905" << "0.2500 0.2067/0.1959 0.2211/0.2175";
    // The diameter sits exactly on a boundary between two rules, which shows to which side 0.25
    // belongs. The allowance is 0.3 x 0.007325, rounded to 0.0022, so d max is 0.2478.
    QTest::newRow("1/4-6 free size 1A/2B: from 0.25 in the large-size rule") << 0.25 << 6.0 << true << "1A" << "2B" << "0.007325"
        << "0.2478/0.2205 0.1395/0.1285 0.0494" << "0.2500 0.100/0.070 0.1512/0.1417";
    QTest::newRow("4-13 free size 3A/3B: at 13 tpi the rule from n = 13") << 4.0 << 13.0 << true << "3A" << "3B" << "0.006342"
        << "4.0000/3.9891 3.9500/3.9452 3.9084" << "4.0000 3.9255/3.9167 3.9562/3.9500";
}

void TestLimits::inchClassesBoundariesAndTies()
{
    QFETCH(double, D);
    QFETCH(double, tpi);
    QFETCH(bool, ninePitches);
    QFETCH(QString, screwClass);
    QFETCH(QString, nutClass);
    QFETCH(QString, T);
    QFETCH(QString, screw);
    QFETCH(QString, nut);
    const auto engagement = ninePitches ? unified::Engagement::NinePitches : unified::Engagement::Diameter;
    // T is compared with six decimals, so an error too small to change the four-decimal limits
    // still shows.
    QCOMPARE(Text(tolerance::Round(unified::PitchTolerance(D, tpi, engagement), 6)), T);
    const auto s = unified::Screw(D, tpi, engagement, screwClass);
    const auto n = unified::Nut(D, tpi, engagement, nutClass);
    QVERIFY(s && n);
    QCOMPARE(Pair(s->d) + ' ' + Pair(s->d2) + ' ' + Text(s->d3.max), screw);
    QCOMPARE(Text(n->D.min) + ' ' + Pair(n->D1) + ' ' + Pair(n->D2), nut);
}

void TestLimits::r40RefusesWhatIsNotPositive()
{
    // A diameter outside the formula's ranges has a mean of nothing: the look-up must fail, not hang.
    for (long double um : {0.0L, -12.0L, std::numeric_limits<long double>::quiet_NaN()}) {
        try {
            tolerance::RoundR40(um);
            QFAIL(qPrintable(QStringLiteral("R40 of %1 returned").arg(double(um))));
        } catch (const errors::MathError& e) {
            // Values that are not positive raise the invalid-operation error, unlike those too
            // large to hold, which raise the overflow error tested below.
            QCOMPARE(QString::fromUtf8(e.what()), QString::fromUtf8(errors::kInvalidOperation));
        }
    }
}

void TestLimits::exactArithmeticRefusesWhatItCannotHold_data()
{
    using tolerance::Decimal;
    QTest::addColumn<std::function<void()>>("step");
    // This is 2 to the power 62, so twice it is one more than the largest 64-bit integer. The sum
    // below misses the range by one unit, and the difference, -2^62 - 1 - 2^62, falls one below
    // the smallest.
    static constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2 + 1;
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // 1e15 with four decimals needs 1e19 units, and 64 bits hold about 9.22e18.
    QTest::newRow("Round of 1e15 in to 4 decimals") << std::function<void()>([] { tolerance::Round(1e15L, 4); });
    QTest::newRow("Round of 1e30") << std::function<void()>([] { tolerance::Round(1e30L, 0); });
    QTest::newRow("Round of NaN") << std::function<void()>([nan] { tolerance::Round(nan, 3); });
    QTest::newRow("Round of infinity") << std::function<void()>([] { tolerance::Round(HUGE_VALL, 3); });
    QTest::newRow("RoundSignificant of 1e25")
        << std::function<void()>([] { tolerance::RoundSignificant(1e25L, 3); });
    QTest::newRow("WholeMicrometres beyond int")
        << std::function<void()>([] { tolerance::WholeMicrometres(3e9L); });
    QTest::newRow("RoundR40 beyond int") << std::function<void()>([] { tolerance::RoundR40(1e12L); });
    QTest::newRow("sum") << std::function<void()>([] { (void)(Decimal{big, 3} + Decimal{big, 3}); });
    QTest::newRow("difference") << std::function<void()>([] { (void)(Decimal{-big - 1, 3} - Decimal{big, 3}); });
    QTest::newRow("rescaled to more places")
        << std::function<void()>([] { tolerance::Rescale(Decimal{big, 3}, 4); });
    QTest::newRow("product") << std::function<void()>([] { tolerance::Times(Decimal{1LL << 40, 4}, Decimal{1LL << 40, 4}); });
    // Exact conversion multiplies the units by 254 and adds a decimal place: about 4.6e16 x 254 =
    // 1.2e19, too large.
    QTest::newRow("to millimetres") << std::function<void()>([] { tolerance::ToMillimetres(Decimal{big / 100, 4}); });
}

// Beyond 64 bits of units the exact decimals cannot go: each helper refuses instead of
// wrapping into a wrong limit (a 1e15 in length once showed as -922337203685477,5808).
void TestLimits::exactArithmeticRefusesWhatItCannotHold()
{
    // Each row carries a call instead of data, so one body tests them all: it must throw, and with
    // the overflow message, even for NaN.
    QFETCH(std::function<void()>, step);
    try {
        step();
        QFAIL("returned");
    } catch (const errors::MathError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QString::fromUtf8(errors::kOverflow));
    }
}

namespace {

// A value in units of the `decimals`-th place the way powl and nearbyintl of the C library
// take it (to 9 decimals first, then half to even to the place), or none where 64 bits of
// units cannot hold it: the rounding every limit had before it was done in integers.
std::optional<std::int64_t> LibraryUnits(long double value, int decimals)
{
    // nearbyintl follows the current rounding mode, half to even by default. The test is written
    // as a negated "less than" so that NaN is refused with the large values, before a cast whose
    // result would be undefined.
    const auto whole = [](long double units) -> std::optional<std::int64_t> {
        const long double rounded = std::nearbyintl(units);
        if (!(std::fabs(rounded) < 9.2e18L))
            return std::nullopt;
        return static_cast<std::int64_t>(rounded);
    };
    // Past 9e9 in size, nine decimals no longer fit in 64 bits, so the value is rounded straight
    // to its place; the negation sends NaN this way too. Nine places or more need no intermediate
    // step.
    if (decimals >= 9 || !(std::fabs(value) * std::pow(10.0L, 9) <= 9e18L))
        return whole(value * std::pow(10.0L, decimals));
    // The step through nine decimals changes results just below a tie: 0.0014999999999 becomes
    // 1,500,000 units, a tie on the odd 1, and gives 2 at three places where direct rounding would
    // give 1.
    const std::optional<std::int64_t> exact = whole(value * std::pow(10.0L, 9));
    if (!exact)
        return std::nullopt;
    const auto b = static_cast<std::int64_t>(std::pow(10.0L, 9 - decimals));
    std::int64_t q = *exact / b, r = *exact % b;
    // Floor form for negative values, so that the tie test below sees a remainder between 0 and b.
    if (r < 0) {
        r += b;
        --q;
    }
    return 2 * r > b || (2 * r == b && q % 2 != 0) ? q + 1 : q;
}

} // namespace

// Round gives, to the unit, what the library's routines gave: over the ties and near-ties of
// every place, the products of the standards' factors with pitches, values spread over twenty
// decades of both signs, and the edges of what 64 bits hold.
void TestLimits::roundingAsTheLibraryRounds_data()
{
    QTest::addColumn<QString>("sweep");
    QTest::newRow("ties") << "ties";
    QTest::newRow("factors times pitches") << "factors";
    QTest::newRow("spread") << "spread";
    QTest::newRow("edges") << "edges";
}

void TestLimits::roundingAsTheLibraryRounds()
{
    QFETCH(QString, sweep);
    std::vector<std::pair<long double, int>> cases;
    if (sweep == QLatin1String("ties")) {
        for (int decimals = -2; decimals <= 11; ++decimals)
            for (int k = -3000; k <= 3000; ++k) {
                // The tie is k + 0.5 units of the place. Each is tried as computed, one step
                // nearer zero, one step up, and after passing through a double, as the callers'
                // values often do.
                const long double tie = (2.0L * k + 1) / (2.0L * std::pow(10.0L, decimals));
                for (const long double v : {tie, std::nextafter(tie, 0.0L), std::nextafter(tie, 1e30L),
                                            static_cast<long double>(static_cast<double>(tie))})
                    cases.emplace_back(v, decimals);
            }
    } else if (sweep == QLatin1String("factors")) {
        const long double factors[] = {0.866025L, 0.649519L, 1.082532L, 1.226869L, 0.613343L, 0.541266L,
                                       1.190785L, 0.595392L, 0.0015L,   0.015L,    0.060L,    0.090L};
        // The pitches are taken as hundredths, as the inverse of threads per unit and as multiples
        // of 0.0125 held in a double, so binary errors of different origin reach the same
        // products.
        for (int i = 1; i <= 800; ++i)
            for (const long double P : {i / 100.0L, 1.0L / (i / 10.0L), static_cast<long double>(i * 0.0125)})
                for (const long double f : factors)
                    for (const int decimals : {3, 4, 6})
                        for (const long double v : {f * P, i - f * P, i / 4.0L + f * P})
                            cases.emplace_back(v, decimals);
    } else if (sweep == QLatin1String("spread")) {
        // A fixed start makes the sequence the same on every run, so a failing value can be
        // reproduced. It must not be zero, or the shifts would yield zero for ever.
        std::uint64_t x = 88172645463325252u;
        for (int i = 0; i < 200000; ++i) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            // The top 53 bits divided by 2 to the power 53 give a fraction from 0 up to but not
            // including 1; the exponent then runs from -9 to 11 and the places from -3 to 12.
            const long double mantissa = static_cast<long double>(x >> 11) / 9007199254740992.0L;
            const int exponent = static_cast<int>(x % 21) - 9;
            const long double v = (x & 1 ? -1 : 1) * mantissa * std::pow(10.0L, exponent);
            cases.emplace_back(v, static_cast<int>((x >> 5) % 16) - 3);
        }
    } else {
        const long double nan = std::numeric_limits<long double>::quiet_NaN();
        // 9e9 and the value just above it lie either side of the point where LibraryUnits changes
        // from nine decimals to direct rounding.
        for (const long double v : {0.0L, -0.0L, nan, HUGE_VALL, -HUGE_VALL, 9e9L, 9.0000000001e9L, -9e9L})
            for (int decimals = -3; decimals <= 12; ++decimals)
                cases.emplace_back(v, decimals);
        // The units stand around 9.2e18, where the library form starts to refuse, and around the
        // largest 64-bit integer. Dividing by the power of ten makes Round reach those units again
        // at each place.
        for (int decimals = 0; decimals <= 9; ++decimals)
            for (const long double units : {9.2e18L, 9.2e18L - 0.5L, 9.2e18L - 1, 9.2e18L - 1.5L, 9.2e18L - 512,
                                            9223372036854775807.0L, 9223372036854775808.0L, 1.8e19L})
                for (const long double v : {units, -units, std::nextafter(units, 0.0L)})
                    cases.emplace_back(v / std::pow(10.0L, decimals), decimals);
    }
    for (const auto& [value, decimals] : cases) {
        const std::optional<std::int64_t> expected = LibraryUnits(value, decimals);
        std::optional<std::int64_t> got;
        // A refusal leaves got empty, which must match an empty expectation: refusing a value that
        // fits is as wrong as returning one that does not.
        try {
            got = tolerance::Round(value, decimals).units;
        } catch (const errors::MathError&) {
        }
        // Ends at the first difference, as the cases run to hundreds of thousands; 21 digits
        // identify the value in the message.
        if (got != expected)
            QFAIL(qPrintable(QStringLiteral("%1 to %2 places: %3, the library %4")
                                 .arg(static_cast<double>(value), 0, 'g', 21)
                                 .arg(decimals)
                                 .arg(got ? QString::number(*got) : QStringLiteral("refused"))
                                 .arg(expected ? QString::number(*expected) : QStringLiteral("refused"))));
    }
}

// Runs without a graphical application, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestLimits)
#include "test_limits.moc"
