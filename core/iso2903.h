#pragma once
// Limits of size of trapezoidal ISO threads (ISO 2903 tolerances on the ISO 2904 basic values):
// the screw's pitch diameter in position e, its major and root diameters h, the nut H; grades 7
// and 8. Tables where they hold the pitch and diameter range, else ISO 965-1's formulas.

#include "core/tolerance.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace iso2903 {

using tolerance::Decimal;
using tolerance::Tolerance;

// Basic values at 3 decimals: d2 = D2, screw root d3, nut minor D1, nut major D4, the program's
// profile height H, the nut's depth H1 and the screw's and nut's h3 = H4.
struct Basic {
    Decimal d, d2, d3, D1, D4, H, H1, h3, P;
};
Basic BasicValues(double d, double P);

// ISO 2903 gives tolerances over 5.6 up to and including 355 mm.
bool Covered(double d);

std::optional<Tolerance> DeviationE(double P); // es, negative
std::optional<Tolerance> Td(double P);         // grade 4
std::optional<Tolerance> TD1(double P);        // grade 4
std::optional<Tolerance> Td2(int grade, double d, double P);
std::optional<Tolerance> TD2(int grade, double d, double P);
int FormulaTd2(int grade, double d, double P);
int FormulaTD2(int grade, double d, double P);

// 7e, 8e and 7H, 8H (classes c and 9 are not offered: their values are not verified).
const QStringList& ScrewClasses();
const QStringList& NutClasses();
inline QString DefaultScrewClass()
{
    return QStringLiteral("7e");
}
inline QString DefaultNutClass()
{
    return QStringLiteral("7H");
}

std::optional<tolerance::ScrewLimits> Screw(double d, double P, const QString& cls);
std::optional<tolerance::NutLimits> Nut(double d, double P, const QString& cls);

} // namespace iso2903
