/*
 * Turns a metric thread's diameter, pitch and class into limits of size in three layers.
 * BasicValues gives the theoretical profile; Deviation, Td, TD1, Td2 and TD2 give micrometre
 * values, with the Formula functions passed along as the fallback to a table lookup; Screw and Nut
 * parse the class, fetch those values and shift the basic profile by them. An empty lookup empties
 * the whole result, and the Offered and Default functions rely on this: they try the listed
 * classes through Screw or Nut and keep those that give limits.
 */
#include "core/iso965.h"

#include "core/limittables.h"
#include "core/tolerancetable.h"

#include <cmath>

namespace iso965 {

using tolerance::Round;
using tolerance::Source;
using L = long double;

namespace {

// The ranges of Td2 and TD2 with the geometric mean of their limits that the formulas use.
struct Range {
    double over, upto, mean;
};
// The rows join without gaps; for 5.6 to 11.2 the mean is sqrt(5.6 * 11.2) = 7.920.
constexpr Range kRanges[] = {{0.99, 1.4, 1.178}, {1.4, 2.8, 1.980},    {2.8, 5.6, 3.960},
                             {5.6, 11.2, 7.920}, {11.2, 22.4, 15.839}, {22.4, 45, 31.749},
                             {45, 90, 63.640},   {90, 180, 127.279},   {180, 355, 252.784}};

L RangeMean(double d)
{
    // The upper limit belongs to its row: 11.2 gives 7.920, a diameter just above it 15.839.
    for (const Range& r : kRanges)
        if (d > r.over && d <= r.upto)
            return r.mean;
    return 0;
}

L Td6(double P)
{
    return 180.0L * std::pow(L(P), 2.0L / 3.0L) - 3.15L / std::sqrt(L(P));
}

L TD16(double P)
{
    // The two curves do not quite meet at 0.8, so it matters which one owns the boundary: P = 0.8
    // takes the first, about 201.7 µm, where the second would give about 196.7.
    return P <= 0.8 ? 433.0L * P - 190.0L * std::pow(L(P), 1.22L) : 230.0L * std::pow(L(P), 0.7L);
}

// Column of a grade in the table rows, -1 for a grade the standard does not have.
int Column(int grade, std::initializer_list<int> grades)
{
    // The index is used directly as the table column, so callers must list the grades in the row's
    // column order: with {4, 6, 8}, grade 6 gives 1.
    int i = 0;
    for (int g : grades) {
        if (g == grade)
            return i;
        ++i;
    }
    return -1;
}

// A class: pitch-diameter grade and position, then the crest grade ("5g6g"; "6g" is 6g6g).
struct Class {
    int pitchGrade = 0;
    QChar position;
    int crestGrade = 0;
};

std::optional<Class> Parse(const QString& text)
{
    if (text.size() != 2 && text.size() != 4)
        return std::nullopt;
    Class c;
    c.pitchGrade = text[0].digitValue();
    c.position = text[1];
    c.crestGrade = c.pitchGrade;
    if (text.size() == 4) {
        // A class holds a single position, so a mixed one such as "5g6h" is refused.
        if (text[3] != c.position)
            return std::nullopt;
        c.crestGrade = text[2].digitValue();
    }
    // digitValue() gives -1 for a character that is not a digit.
    if (c.pitchGrade < 0 || c.crestGrade < 0)
        return std::nullopt;
    return c;
}

} // namespace

long double Td2Grade6(double d, double P)
{
    // For d = 10 and P = 1.5 the range mean is 7.920 and the result about 130.2 µm. A mean of 0
    // makes the whole product 0.
    return 90.0L * std::pow(L(P), 0.4L) * std::pow(RangeMean(d), 0.1L);
}

Basic BasicValues(double d, double P)
{
    // The diameters come from the unrounded pitch, not from the rounded b.H, so no rounding error
    // is carried along. M10x1.5 gives d2 = 9.026, d1 = 8.376 and d3 = 8.160.
    const L p = P;
    Basic b;
    b.d = Round(d, 3);
    b.P = Round(p, 3);
    b.H = Round(0.866025L * p, 3);
    b.d2 = Round(d - 0.649519L * p, 3);
    b.d1 = Round(d - 1.082532L * p, 3);
    b.d3 = Round(d - 1.226869L * p, 3);
    b.h3 = Round(0.613343L * p, 3);
    b.H1 = Round(0.541266L * p, 3);
    return b;
}

bool Covered(double d)
{
    return d > 0.99 && d <= 355;
}

int FormulaDeviation(QChar position, double P)
{
    // Letters other than e and f fall to the constant of g, so the caller must have refused
    // foreign positions. For g and P = 1.5 the sum is 31.5 before rounding.
    const L base = position == QLatin1Char('e') ? 50 : position == QLatin1Char('f') ? 30 : 15;
    return tolerance::RoundR40(base + 11.0L * P);
}

int FormulaTd(int grade, double P)
{
    const L factor = grade == 4 ? 0.63L : grade == 8 ? 1.6L : 1.0L;
    return tolerance::RoundR40(factor * Td6(P));
}

int FormulaTD1(int grade, double P)
{
    // The grade becomes an index without a check, so it must be 4 to 8; TD1 filters it through
    // Column first.
    static constexpr L kFactor[] = {0.63L, 0.8L, 1.0L, 1.25L, 1.6L};
    return tolerance::RoundR40(kFactor[grade - 4] * TD16(P));
}

int FormulaTd2(int grade, double d, double P)
{
    // Index 3 is grade 6 itself, factor 1.0. The grade must be 3 to 9 and d inside the ranges; Td2
    // checks both before this can run as its fallback.
    static constexpr L kFactor[] = {0.5L, 0.63L, 0.8L, 1.0L, 1.25L, 1.6L, 2.0L};
    return tolerance::RoundR40(kFactor[grade - 3] * Td2Grade6(d, P));
}

int FormulaTD2(int grade, double d, double P)
{
    // The nut's tolerance builds on the screw's grade 6 value, so even grade 6 has a factor: about
    // 130.2 µm becomes about 172 before rounding.
    static constexpr L kFactor[] = {0.85L, 1.06L, 1.32L, 1.7L, 2.12L};
    return tolerance::RoundR40(kFactor[grade - 4] * Td2Grade6(d, P));
}

std::optional<Tolerance> Deviation(QChar position, double P)
{
    // A zero deviation needs no lookup, so h and H exist at any pitch.
    if (position == QLatin1Char('h') || position == QLatin1Char('H'))
        return Tolerance{0, Source::Tables};
    const int column = position == QLatin1Char('e')   ? 0
                       : position == QLatin1Char('f') ? 1
                       : position == QLatin1Char('g') ? 2
                       : position == QLatin1Char('G') ? 3
                                                      : -1;
    if (column < 0)
        return std::nullopt;
    // G mirrors g: the same magnitude upwards, which the formula knows under g. The sign is added
    // here because FormulaDeviation returns magnitudes.
    const int sign = column == 3 ? 1 : -1;
    const QChar formulaPosition = column == 3 ? QLatin1Char('g') : position;
    return tolerancetable::Pick(tolerancetable::InPitchRows(limittables::kMetricDeviations, P, column),
                                [&] { return sign * FormulaDeviation(formulaPosition, P); });
}

std::optional<Tolerance> Td(int grade, double P)
{
    const int column = Column(grade, {4, 6, 8});
    if (column < 0)
        return std::nullopt;
    return tolerancetable::Pick(tolerancetable::InPitchRows(limittables::kMetricTd, P, column),
                                [&] { return FormulaTd(grade, P); });
}

std::optional<Tolerance> TD1(int grade, double P)
{
    const int column = Column(grade, {4, 5, 6, 7, 8});
    if (column < 0)
        return std::nullopt;
    return tolerancetable::Pick(tolerancetable::InPitchRows(limittables::kMetricTD1, P, column),
                                [&] { return FormulaTD1(grade, P); });
}

std::optional<Tolerance> Td2(int grade, double d, double P)
{
    const int column = Column(grade, {3, 4, 5, 6, 7, 8, 9});
    // Outside the covered diameters the range mean is 0 and the formula has no meaning, so the
    // function leaves before the fallback can be used.
    if (column < 0 || !Covered(d))
        return std::nullopt;
    return tolerancetable::Pick(tolerancetable::InRangeRows(limittables::kMetricTd2, d, P, column),
                                [&] { return FormulaTd2(grade, d, P); });
}

std::optional<Tolerance> TD2(int grade, double d, double P)
{
    const int column = Column(grade, {4, 5, 6, 7, 8});
    if (column < 0 || !Covered(d))
        return std::nullopt;
    return tolerancetable::Pick(tolerancetable::InRangeRows(limittables::kMetricTD2, d, P, column),
                                [&] { return FormulaTD2(grade, d, P); });
}

const QStringList& ScrewClasses()
{
    // DefaultScrewClass falls back to the first offered entry, so the order here decides that
    // choice.
    static const QStringList classes = {"3h4h", "4h",   "4g",   "5g6g", "5h4h", "5h6h", "6e",   "6f",  "6g",
                                        "6h",   "7e6e", "7g6g", "7h6h", "8e",   "8g",   "9e8e", "9g8g"};
    return classes;
}

const QStringList& NutClasses()
{
    static const QStringList classes = {"4H", "5H", "6H", "7H", "8H", "5G", "6G", "7G", "8G"};
    return classes;
}

std::optional<tolerance::ScrewLimits> Screw(double d, double P, const QString& cls)
{
    const std::optional<Class> c = Parse(cls);
    // Parse accepts well-formed classes that are not listed, such as "4g6g"; the list has the last
    // word.
    if (!c || !ScrewClasses().contains(cls))
        return std::nullopt;
    const auto es = Deviation(c->position, P);
    const auto td = Td(c->crestGrade, P);
    const auto td2 = Td2(c->pitchGrade, d, P);
    if (!es || !td || !td2)
        return std::nullopt;
    const Basic b = BasicValues(d, P);
    // es is negative or zero and lowers the maxima; the tolerances then go down from there. With
    // es = -32, Td = 236 and Td2 = 132 µm, M10x1.5 gets d from 9.732 to 9.968 and d2 from 8.862 to
    // 8.994.
    const Decimal e = tolerance::Micrometres(es->um);
    tolerance::ScrewLimits s;
    s.d.max = b.d + e;
    s.d.min = *s.d.max - tolerance::Micrometres(td->um);
    s.d2.max = b.d2 + e;
    s.d2.min = *s.d2.max - tolerance::Micrometres(td2->um);
    s.d3.max = b.d3 + e;
    // The root clearance of P/8 on each side: d2 min - H + P/4, with H = 0.866025 P unrounded
    // (as ISO 965-2 prints d3 min), added exactly and rounded once.
    const Decimal pitch = Round(P, 6);
    // In the same example d3 min is 8.862 - 1.2990375 + 0.375 = 7.9379625, rounded to 7.938.
    const Decimal height = tolerance::Times(pitch, Decimal{866025, 6});
    const Decimal clearance = tolerance::Times(pitch, Decimal{25, 2});
    s.d3.min = tolerance::Rescale(*s.d2.min - height + clearance, 3);
    s.source = tolerance::Worse(es->source, tolerance::Worse(td->source, td2->source));
    return s;
}

std::optional<tolerance::NutLimits> Nut(double d, double P, const QString& cls)
{
    const std::optional<Class> c = Parse(cls);
    if (!c || !NutClasses().contains(cls))
        return std::nullopt;
    const auto ei = Deviation(c->position, P);
    const auto td1 = TD1(c->pitchGrade, P);
    const auto td2 = TD2(c->pitchGrade, d, P);
    if (!ei || !td1 || !td2)
        return std::nullopt;
    const Basic b = BasicValues(d, P);
    // The mirror of Screw: EI is positive or zero and raises the minima, and the tolerances go up
    // from them. The pitch grade serves D1 too, since the listed nut classes have one grade.
    const Decimal e = tolerance::Micrometres(ei->um);
    tolerance::NutLimits n;
    n.D.min = b.d + e;
    n.D1.min = b.d1 + e;
    n.D1.max = *n.D1.min + tolerance::Micrometres(td1->um);
    n.D2.min = b.d2 + e;
    n.D2.max = *n.D2.min + tolerance::Micrometres(td2->um);
    n.source = tolerance::Worse(ei->source, tolerance::Worse(td1->source, td2->source));
    return n;
}

QStringList OfferedScrewClasses(double d, double P)
{
    QStringList offered;
    for (const QString& cls : ScrewClasses())
        if (Screw(d, P, cls))
            offered.append(cls);
    return offered;
}

QStringList OfferedNutClasses(double d, double P)
{
    QStringList offered;
    for (const QString& cls : NutClasses())
        if (Nut(d, P, cls))
            offered.append(cls);
    return offered;
}

QString DefaultScrewClass(double d, double P)
{
    const QStringList offered = OfferedScrewClasses(d, P);
    const QString preferred = d < 1.6 ? QStringLiteral("6h") : QStringLiteral("6g");
    if (offered.isEmpty())
        return {};
    return offered.contains(preferred) ? preferred : offered.first();
}

QString DefaultNutClass(double d, double P)
{
    // Small pitches lack the middle grades of TD1: the nearest finer H class (5H, then 4H)
    // stands in.
    const QStringList offered = OfferedNutClasses(d, P);
    for (const char* cls : {"6H", "5H", "4H"})
        if (offered.contains(QLatin1String(cls)))
            return QLatin1String(cls);
    // Without those three the list order decides, so 7H goes before 8H and the G classes.
    return offered.isEmpty() ? QString() : offered.first();
}

} // namespace iso965
