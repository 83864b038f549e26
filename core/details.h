#pragma once
// What the details window shows of a thread, apart from the window: the thread as the main
// window computed it, the classes a family offers, and the report's lines, written in the
// thread's unit. Each family writes its own report with these (its descriptor's `details`).

#include "core/engagement.h"
#include "core/format.h"
#include "core/thread.h"
#include "core/tolerance.h"

#include <QString>
#include <QStringList>

#include <QList>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

namespace details {

using tolerance::Decimal;

// A computed thread, as the family that computed it hands it over: the details window
// recomputes from this alone when the classes change.
struct Thread {
    QString size;        // the size text
    QString series;      // inch: the chosen item's series ("UNC", "UN"); empty elsewhere
    bool coarse = false; // metric: the size's coarse pitch (the list's first row)
    bool freeSize = false;
    bool millimetres = false; // inch page shown in millimetres
    proc::ThreadValues values;
    // Chosen in the details window: ISO 965-1's quality and group of the length of engagement,
    // and the inch length of engagement [in] (empty: the one the series assumes).
    engagement::Quality quality = engagement::Quality::Medium;
    engagement::Group group = engagement::Group::N;
    std::optional<double> engagementLength = std::nullopt;
    bool leftHand = false; // its designations carry LH in the standard's place
    // Metric: the length of engagement typed in the details window [mm], which chose the group.
    std::optional<double> typedLength = std::nullopt;
};

// The classes offered for screw and nut, and the ones chosen for a new thread.
struct Classes {
    QStringList screw, nut;
    QString screwDefault, nutDefault;
};

// The classes the standard recommends for the thread's quality and group, screw's and nut's,
// and the third choices among them, which it prints in parentheses.
struct Marks {
    QStringList recommended, third;
};

// One diameter of the limits table, in the unit the report writes (inches shown in millimetres
// converted): the nominal value and the limits that the report's lines give.
struct LimitRow {
    QString symbol; // "d2", "D1"
    std::optional<Decimal> nominal, max, min;
    // What the zone of this diameter is labelled with: the side's class, unless the family says
    // what belongs to the diameter (empty: no label).
    QString zone;
    // The standard's fundamental deviation [µm or 0,0001 in], where the limits as printed would
    // give another (the inch nut's minor limits, printed at 3 decimals); none: from the limits.
    std::optional<std::int64_t> deviation;
    bool operator==(const LimitRow&) const = default;
};

// The screw's or the nut's block of the limits table.
struct LimitSide {
    QString heading; // "Śruba 6g", as its line in the report
    tolerance::Source source = tolerance::Source::Tables;
    bool screw = true;
    QList<LimitRow> rows;
    bool operator==(const LimitSide&) const = default;
};

// The limits as a table: the lines [first, first + count) of the report's `lines` are what the
// table shows; deviations and tolerances are differences of what is shown.
struct LimitTable {
    qsizetype first = 0, count = 0;
    bool inches = false; // values in inches, differences in ten-thousandths; else mm and µm
    QList<LimitSide> sides;

    bool Empty() const { return sides.isEmpty(); }
    // max - min, and the fundamental deviation (screw: max - nominal, nut: min - nominal), in
    // micrometres or ten-thousandths (the row's own deviation where it has one); none where a
    // value is missing.
    static std::optional<std::int64_t> Tolerance(const LimitRow& row, bool inches);
    static std::optional<std::int64_t> Deviation(const LimitRow& row, bool screw, bool inches);
    bool operator==(const LimitTable&) const = default;
};

struct Report {
    // The fit first where the family writes one, then the screw's and the nut's (a thread
    // without limits: its one designation).
    QStringList designation;
    QStringList lines;
    LimitTable limits;
    bool operator==(const Report&) const = default;
};

// What the details window shows of one family's thread; each family's descriptor holds one.
struct Family {
    // The classes offered for the thread. nullptr: none.
    Classes (*ClassesOf)(const Thread& thread) = nullptr;
    // The designation and the report's lines for the classes chosen (none: empty texts).
    Report (*ReportOf)(const Thread& thread, const QString& screwClass, const QString& nutClass) = nullptr;
    // The class a side takes when the quality or the group changes, from the one chosen.
    // nullptr: the family has no groups of engagement.
    QString (*Recommend)(const Thread& thread, bool screw, const QString& current) = nullptr;
    Marks (*MarksOf)(const Thread& thread) = nullptr;
    // The length of engagement [in] that the thread's series assumes. nullptr: the family's
    // tolerances take no length.
    long double (*EngagementLength)(const Thread& thread) = nullptr;
    // The standard the limits of size come from, as the sheet names it ("PN-ISO 965-1").
    // nullptr: the family's limits are not named.
    const char* limitsStandard = nullptr;
    // Its designations write a left-hand thread's LH.
    bool leftHand = false;
};

// The family's classes for the thread, and its report; empty where the family has none.
Classes ClassesOf(const Family& family, const Thread& thread);
Report ReportOf(const Family& family, const Thread& thread, const QString& screwClass, const QString& nutClass);

// The part of a thread a designation names: the fit of both (or no class), the screw, the nut.
enum class Part : std::uint8_t { Fit, Screw, Nut };

// The report's designation of that part (the fit's where it has no other).
QString Title(const Report& report, Part part);

// What a found designation asks the details window to show: its classes (those not written
// being the family's defaults), ISO 965-1's quality and group of engagement, and its part.
struct Asked {
    QString screwClass, nutClass;
    engagement::Quality quality = engagement::Quality::Medium;
    engagement::Group group = engagement::Group::N;
    Part part = Part::Fit;
    bool leftHand = false;
    bool operator==(const Asked&) const = default;
};

// A value of the thread as the main window writes it.
QString Number(double value);

// A chart drill as the chart writes it: no trailing zeros, at least one decimal ("8,5", "19,0").
QString DrillText(double mm);

extern const QString kNoTolerances;

// The unit a report is written in, and the unit its values are held in.
enum class Unit {
    Millimetres,         // held and shown in millimetres
    Inches,              // held and shown in inches
    InchesInMillimetres, // held in inches, shown in millimetres
};

// Lengths in the thread's unit: millimetres at 3 decimals, inches at 4 (limits keep the
// decimals the standard prints).
class Writer {
public:
    explicit Writer(Unit unit) : unit_(unit) {}

    QStringList lines;

    QString Length(Decimal value) const;
    // A length computed in the thread's own unit, rounded to what the unit shows.
    QString Length(long double value) const;
    QString Length(Decimal value, bool inches) const;

    void Value(const QString& symbol, const QString& text);
    void Value(const QString& symbol, Decimal value);
    // The basic values, one line each, in the order given.
    void Values(std::initializer_list<std::pair<const char*, Decimal>> values);
    void Bounds(const QString& symbol, const tolerance::Bounds& b, bool maxFirst);
    // A side under its heading; `cls` labels its zones.
    void Screw(const QString& heading, const tolerance::ScrewLimits& s, const QString& cls);
    void Nut(const QString& heading, const tolerance::NutLimits& n, const QString& cls);
    // The label of one diameter's zone, on the screw's or the nut's side written last.
    void ZoneLabel(bool screw, const QString& symbol, const QString& label);
    // The standard's own deviation of every diameter of the nut written last.
    void NutDeviation(std::int64_t deviation);
    // The limits of screw and nut under their classes' headings.
    void Limits(const QString& screwClass, const tolerance::ScrewLimits& s, const QString& nutClass,
                const tolerance::NutLimits& n);
    // The stress area: 3 significant figures in mm^2, 4 in in^2.
    void StressArea(long double area);
    // Best wire and the size over wires for the screw's pitch-diameter limits (or its nominal
    // pitch diameter), in the thread's unit, without and with the lead-angle correction of a
    // single-start thread (the lead angle at the nominal d2).
    void Wires(long double P, double angle, const std::optional<Decimal>& d2max, const std::optional<Decimal>& d2min,
               Decimal d2);
    // A drill that must fall between the nut's minor limits.
    void DrillRange(const tolerance::Bounds& D1);
    // An inch drill in millimetres, and the drill of the 0,1 mm series nearest to it that lies
    // within the nut's minor limits (when they are known).
    void DrillInMillimetres(Decimal mm, const std::optional<tolerance::Bounds>& D1);

    // The limits written so far, as a table; the basic values give the nominal column.
    LimitTable limits;

private:
    // The values are held in inches.
    bool HeldInInches() const { return unit_ != Unit::Millimetres; }
    // A value as the report shows it (inches shown in millimetres converted).
    Decimal Shown(Decimal value) const;
    // The side whose heading is the line `start`.
    void AddSide(qsizetype start, const QString& heading, const QString& cls, tolerance::Source source, bool screw,
                 std::initializer_list<std::pair<const char*, const tolerance::Bounds*>> rows);

    Unit unit_;
    QList<std::pair<QString, Decimal>> basic_;
};

} // namespace details
