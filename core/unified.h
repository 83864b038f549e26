#pragma once
// Limits of size of inch UN threads by the ASME B1.1 formulas (classes 1A, 2A, 3A and 1B, 2B,
// 3B), in inches; the standard's own tables come from the same formulas.

#include "core/tolerance.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace unified {

using tolerance::Decimal;

// The length of engagement the tolerances assume: the major diameter for UNC, UNF, 4-UN, 6-UN
// and 8-UN threads, nine pitches for UNEF, the finer constant-pitch series and free sizes.
enum class Engagement : std::uint8_t { Diameter, NinePitches };

// Basic values at 4 decimals: major D, pitch E, nut minor K, the UNR root d3 = D - 1.190785 P,
// H and the depths of screw and nut.
struct Basic {
    Decimal D, E, K, d3, H, h3, H1, P;
};
Basic BasicValues(double D, double tpi);

// The length of engagement [in] the series assumes: D or 9P.
long double EngagementLength(double D, double tpi, Engagement engagement);

// The class 2A pitch-diameter tolerance T (each term rounded to 6 decimals), unrounded sum, for
// the series' length of engagement or a length LE [in] given.
long double PitchTolerance(double D, double tpi, Engagement engagement);
long double PitchTolerance(double D, double tpi, long double LE);

const QStringList& ScrewClasses(); // 1A 2A 3A
const QStringList& NutClasses();   // 1B 2B 3B
inline QString DefaultScrewClass()
{
    return QStringLiteral("2A");
}
inline QString DefaultNutClass()
{
    return QStringLiteral("2B");
}

std::optional<tolerance::ScrewLimits> Screw(double D, double tpi, Engagement engagement, const QString& cls);
// A length of engagement LE [in] given: the pitch-diameter tolerance follows it, the allowance
// stays the one of the series' own length (ASME B1.1 bases the allowance on the standard LE).
std::optional<tolerance::ScrewLimits> Screw(double D, double tpi, Engagement engagement, long double LE,
                                            const QString& cls);
// 1B and 2B minor limits are given at 3 decimals from 0.138 in up, as the standard prints them.
std::optional<tolerance::NutLimits> Nut(double D, double tpi, Engagement engagement, const QString& cls);
std::optional<tolerance::NutLimits> Nut(double D, double tpi, long double LE, const QString& cls);

} // namespace unified
