#pragma once
// Limits of size of parallel pipe threads G (ISO 228-1): the screw in class A or B, the nut in
// its one class, from the standard's table of the 24 sizes.

#include "core/tolerance.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace iso228 {

using tolerance::Decimal;

// Basic values at 3 decimals from the major diameter and threads per inch: h = 0.640327 P is
// rounded first, d2 = d - h, d1 = d - 2h, as the standard prints them.
struct Basic {
    Decimal d, d2, d1, H, h, P;
};
Basic BasicValues(double d, double tpi);

const QStringList& ScrewClasses(); // A B
inline QString DefaultScrewClass()
{
    return QStringLiteral("A");
}

// Empty for a designation the table does not hold (or another class).
std::optional<tolerance::ScrewLimits> Screw(const QString& name, double d, double tpi, const QString& cls);
std::optional<tolerance::NutLimits> Nut(const QString& name, double d, double tpi);

// The chart's tap drill [mm]; empty where none lies inside the nut's minor limits.
std::optional<double> TapDrill(const QString& name);

} // namespace iso228
