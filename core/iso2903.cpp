/*
 * Derives the limits of size of trapezoidal screws and nuts by laying tolerances in micrometres on
 * a basic profile. Each tolerance pairs a table lookup with a formula through
 * tolerancetable::Pick. Screw and Nut turn the class into a grade, gather the tolerances and
 * return nothing if one is missing. The source they report combines those of the tolerances used.
 */
#include "core/iso2903.h"

#include "core/classrows.h"
#include "core/formulas.h"
#include "core/iso965.h"
#include "core/limittables.h"
#include "core/tolerancetable.h"

#include <cmath>

namespace iso2903 {

using tolerance::Round;
using tolerance::Source;
using L = long double;

namespace {

// The formula's Td2 of grade 6, on the ranges from 5.6 to 355 mm that ISO 2903 shares with
// ISO 965-1.
L Td26(double d, double P)
{
    // The lower end is excluded and the upper included: 5.6 gives 0, 355 is still computed.
    return d > 5.6 && d <= 355 ? iso965::Td2Grade6(d, P) : 0;
}

// A grade of the pitch-diameter tolerances: the factors of grade 6's formula Td2 for screw and
// nut, and the grade's column in the tables.
struct Grade {
    int grade;
    L screwFactor;
    L nutFactor;
    // The same index serves both the screw's and the nut's pitch-diameter table.
    std::size_t column;
};

constexpr Grade kGrades[] = {{7, 1.25L, 1.7L, 0}, {8, 1.6L, 2.12L, 1}};

const Grade* GradeRow(int grade)
{
    for (const Grade& row : kGrades)
        if (row.grade == grade)
            return &row;
    return nullptr;
}

// The classes: a grade with the tolerance position e (screw) or H (nut).
struct Class {
    const char* name;
    int grade;
};

constexpr Class kScrewClasses[] = {{"7e", 7}, {"8e", 8}};
constexpr Class kNutClasses[] = {{"7H", 7}, {"8H", 8}};

template <std::size_t N>
int GradeOf(const Class (&classes)[N], const QString& cls)
{
    const Class* row = classrows::Find(classes, cls);
    // Screw and Nut test for a negative grade to reject an unknown class.
    return row ? row->grade : -1;
}

} // namespace

// Each value is rounded once from the unrounded inputs, not from another rounded field. For d = 20
// and P = 4 the clearance is 0.25, so d2 = 18, d3 = 15.5, D1 = 16, D4 = 20.5 and h3 = 2.25.
Basic BasicValues(double d, double P)
{
    const L p = P;
    const L ac = proc::CrestClearance(P);
    Basic b;
    b.d = Round(d, 3);
    b.P = Round(p, 3);
    b.d2 = Round(d - p / 2, 3);
    b.d3 = Round(d - p - 2 * ac, 3);
    b.D1 = Round(d - p, 3);
    b.D4 = Round(d + 2 * ac, 3);
    b.H = Round(p / (2.0L * std::tan(3.14159265358979323846264338327950288L / 12.0L)), 3);
    b.H1 = Round(p / 2, 3);
    b.h3 = Round(p / 2 + ac, 3);
    return b;
}

bool Covered(double d)
{
    return d > 5.6 && d <= 355;
}

std::optional<Tolerance> DeviationE(double P)
{
    // The last argument selects the column of the pitch table: 0 for this deviation, 1 for Td and
    // 2 for TD1.
    return tolerancetable::Pick(tolerancetable::InPitchRows(limittables::kTrapezoidalPitch, P, 0),
                                [&] { return -iso965::FormulaDeviation(QLatin1Char('e'), P); });
}

std::optional<Tolerance> Td(double P)
{
    return tolerancetable::Pick(tolerancetable::InPitchRows(limittables::kTrapezoidalPitch, P, 1),
                                [&] { return iso965::FormulaTd(4, P); });
}

std::optional<Tolerance> TD1(double P)
{
    return tolerancetable::Pick(tolerancetable::InPitchRows(limittables::kTrapezoidalPitch, P, 2),
                                [&] { return iso965::FormulaTD1(4, P); });
}

// If grade 6's formula gives 200, grade 7 passes 250 and grade 8 passes 320 to the R40 rounding.
// An unknown grade gives 0.
int FormulaTd2(int grade, double d, double P)
{
    const Grade* row = GradeRow(grade);
    return row ? tolerance::RoundR40(row->screwFactor * Td26(d, P)) : 0;
}

int FormulaTD2(int grade, double d, double P)
{
    const Grade* row = GradeRow(grade);
    return row ? tolerance::RoundR40(row->nutFactor * Td26(d, P)) : 0;
}

std::optional<Tolerance> Td2(int grade, double d, double P)
{
    const Grade* row = GradeRow(grade);
    // The diameter is checked before the lookup because the formula works from 0 outside the
    // range, which must not pass for a tolerance.
    if (row == nullptr || !Covered(d))
        return std::nullopt;
    return tolerancetable::Pick(tolerancetable::InRangeRows(limittables::kTrapezoidalTd2, d, P, row->column),
                                [&] { return FormulaTd2(grade, d, P); });
}

std::optional<Tolerance> TD2(int grade, double d, double P)
{
    const Grade* row = GradeRow(grade);
    if (row == nullptr || !Covered(d))
        return std::nullopt;
    return tolerancetable::Pick(tolerancetable::InRangeRows(limittables::kTrapezoidalTD2, d, P, row->column),
                                [&] { return FormulaTD2(grade, d, P); });
}

const QStringList& ScrewClasses()
{
    static const QStringList classes = classrows::Names(kScrewClasses);
    return classes;
}

const QStringList& NutClasses()
{
    static const QStringList classes = classrows::Names(kNutClasses);
    return classes;
}

std::optional<tolerance::ScrewLimits> Screw(double d, double P, const QString& cls)
{
    const int grade = GradeOf(kScrewClasses, cls);
    if (grade < 0)
        return std::nullopt;
    const auto es = DeviationE(P);
    const auto td = Td(P);
    const auto td2 = Td2(grade, d, P);
    if (!es || !td || !td2)
        return std::nullopt;
    const Basic b = BasicValues(d, P);
    // The root's tolerance: 1.25 Td2 to a whole micrometre, and the deviation on top.
    const int td3 = tolerance::WholeMicrometres(1.25L * td2->um) - es->um;
    tolerance::ScrewLimits s;
    s.d.max = b.d;
    s.d.min = b.d - tolerance::Micrometres(td->um);
    s.d2.max = b.d2 + tolerance::Micrometres(es->um);
    // Measured from the shifted maximum, so the width of the zone stays exactly Td2.
    s.d2.min = *s.d2.max - tolerance::Micrometres(td2->um);
    // The root's maximum stays at the basic d3; the deviation enters only through td3, lowering
    // the minimum.
    s.d3.max = b.d3;
    s.d3.min = b.d3 - tolerance::Micrometres(td3);
    s.source = tolerance::Worse(es->source, tolerance::Worse(td->source, td2->source));
    return s;
}

std::optional<tolerance::NutLimits> Nut(double d, double P, const QString& cls)
{
    const int grade = GradeOf(kNutClasses, cls);
    if (grade < 0)
        return std::nullopt;
    const auto td1 = TD1(P);
    const auto td2 = TD2(grade, d, P);
    if (!td1 || !td2)
        return std::nullopt;
    const Basic b = BasicValues(d, P);
    tolerance::NutLimits n;
    n.D1.min = b.D1;
    n.D1.max = b.D1 + tolerance::Micrometres(td1->um);
    n.D2.min = b.d2;
    n.D2.max = b.d2 + tolerance::Micrometres(td2->um);
    // D4 gets a minimum only, as no tolerance for it is computed here.
    n.D4.min = b.D4;
    n.source = tolerance::Worse(td1->source, td2->source);
    return n;
}

} // namespace iso2903
