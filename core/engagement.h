#pragma once
// Lengths of thread engagement and the tolerance classes recommended for them: ISO 965-1's
// groups S, N and L with its table of lengths (its formula where the table lacks the pitch), the
// classes it recommends for a quality and a group, and the lengths the ASME B1.1 inch tolerances
// assume.

#include "core/tolerance.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace engagement {

using tolerance::Decimal;

enum class Quality : std::uint8_t { Fine, Medium, Coarse };
enum class Group : std::uint8_t { S, N, L };

// As the window lists them, in the order of the enums: "dokładna", "średnia", "zgrubna"; "S", "N", "L".
const QStringList& QualityTexts();
const QStringList& GroupTexts();

// Group S up to and including `sUpto`, N over it up to and including `lOver`, L over `lOver` [mm].
struct Lengths {
    Decimal sUpto;
    Decimal lOver;
    bool formula = false; // not in the table: computed
};

// The table's lengths, or the formula's for a pitch the table lacks; empty outside 0.99 to 355 mm.
std::optional<Lengths> Metric(double d, double P);
// The formula alone: 2.24 P d^0.2 and 6.7 P d^0.2 with d the lower limit of the diameter range,
// each to the nearest number of R40.
std::optional<Lengths> MetricFormula(double d, double P);

// "Długość skręcenia N: 4,5 ... 13 [mm]", "(wg wzoru)" appended to a computed one.
QString LengthLine(Group group, const Lengths& lengths, QChar separator);

// The group as the window's box offers it, with its bounds and no overlap: "S: do 3",
// "N: ponad 3 do 9", "L: ponad 9".
QString GroupText(Group group, const Lengths& lengths, QChar separator);
// The group of a length of engagement [mm]: S up to and including sUpto, N up to and including
// lOver, L above.
Group GroupOf(double length, const Lengths& lengths);
// "Długość skręcenia = 30 [mm]: grupa L".
QString TypedLengthLine(double length, Group group, QChar separator);

// "-S" and "-L" as ISO 965-1 appends them to a designation; nothing for N.
QString DesignationSuffix(Group group);

enum class Choice : std::uint8_t { None, Recommended, Third };
// Whether ISO 965-1 recommends the class for the quality and group (a third choice it prints in
// parentheses).
Choice Recommendation(Quality quality, Group group, const QString& cls);
// The screw's (lower-case positions) or the nut's recommended classes of a cell, in the
// standard's order.
QStringList Recommended(Quality quality, Group group, bool screw);

// The class to take when the quality or group changes: the cell's class for the position of
// `current`, else the cell's class for the default position (H; g, and h below 1.6 mm), else
// `current` itself; only classes in `offered` count.
QString Recommend(Quality quality, Group group, bool screw, const QString& current, const QStringList& offered,
                  double d);

} // namespace engagement
