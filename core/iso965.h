#pragma once
// Limits of size of metric ISO threads (ISO 965-1 tolerances on the ISO 724 basic values): from
// the standard's tables where they hold the pitch (and diameter range), else from its formulas
// with its rounding.

#include "core/tolerance.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace iso965 {

using tolerance::Decimal;
using tolerance::Tolerance;

// Basic values, each rounded to 3 decimals as ISO 724 prints them.
struct Basic {
    Decimal d, d2, d1, d3, H, h3, H1, P;
};
Basic BasicValues(double d, double P);

// ISO 965-1 gives tolerances over 0.99 up to and including 355 mm.
bool Covered(double d);

// The formula's pitch-diameter tolerance of grade 6 [µm], before any rounding: 90 P^0.4 d^0.1
// with d the geometric mean of the diameter range holding `d`; 0 outside the ranges.
long double Td2Grade6(double d, double P);

// Fundamental deviation of a position: es of e, f, g, h (negative or zero), EI of G, H.
// Empty where the standard gives none for the pitch.
std::optional<Tolerance> Deviation(QChar position, double P);
// Td: grades 4, 6, 8; TD1: 4 to 8; Td2: 3 to 9; TD2: 4 to 8.
std::optional<Tolerance> Td(int grade, double P);
std::optional<Tolerance> TD1(int grade, double P);
std::optional<Tolerance> Td2(int grade, double d, double P);
std::optional<Tolerance> TD2(int grade, double d, double P);

// The formulas alone (positive magnitudes for deviations), rounded by R40 and to whole µm.
int FormulaDeviation(QChar position, double P);
int FormulaTd(int grade, double P);
int FormulaTD1(int grade, double P);
int FormulaTd2(int grade, double d, double P);
int FormulaTD2(int grade, double d, double P);

// The recommended classes, and those whose values exist for the thread.
const QStringList& ScrewClasses();
const QStringList& NutClasses();
QStringList OfferedScrewClasses(double d, double P);
QStringList OfferedNutClasses(double d, double P);
// 6g (6h below 1.6 mm) and 6H; where 6H is not offered the nearest finer class, 5H, then 4H, else
// the first offered.
QString DefaultScrewClass(double d, double P);
QString DefaultNutClass(double d, double P);

// Empty when the class is not offered for the thread.
std::optional<tolerance::ScrewLimits> Screw(double d, double P, const QString& cls);
std::optional<tolerance::NutLimits> Nut(double d, double P, const QString& cls);

} // namespace iso965
