#pragma once
// What the details window shows of a thread, apart from the window: the thread as the main
// window computed it, the classes a family offers, and the report's lines, written in the
// thread's unit. Each family writes its own report with these (its descriptor's `details`).

#include "core/format.h"
#include "core/thread.h"
#include "core/tolerance.h"

#include <QString>
#include <QStringList>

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
};

// The classes offered for screw and nut, and the ones chosen for a new thread.
struct Classes {
    QStringList screw, nut;
    QString screwDefault, nutDefault;
};

struct Report {
    QStringList designation;
    QStringList lines;
};

// What the details window shows of one family's thread; each family's descriptor holds one.
struct Family {
    // The classes offered for the thread. nullptr: none.
    Classes (*ClassesOf)(const Thread& thread) = nullptr;
    // The designation and the report's lines for the classes chosen (none: empty texts).
    Report (*ReportOf)(const Thread& thread, const QString& screwClass, const QString& nutClass) = nullptr;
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
    void Screw(const QString& heading, const tolerance::ScrewLimits& s);
    void Nut(const QString& heading, const tolerance::NutLimits& n);
    // The limits of screw and nut under their classes' headings.
    void Limits(const QString& screwClass, const tolerance::ScrewLimits& s, const QString& nutClass,
                const tolerance::NutLimits& n);
    // The stress area: 3 significant figures in mm^2, 4 in in^2.
    void StressArea(long double area);
    // Best wire and the size over wires for the screw's pitch-diameter limits (or its nominal
    // pitch diameter), in the thread's unit.
    void Wires(long double P, double angle, const std::optional<Decimal>& d2max, const std::optional<Decimal>& d2min,
               Decimal d2);
    // A drill that must fall between the nut's minor limits.
    void DrillRange(const tolerance::Bounds& D1);

private:
    // The values are held in inches.
    bool HeldInInches() const { return unit_ != Unit::Millimetres; }

    Unit unit_;
};

} // namespace details
