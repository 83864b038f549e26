#pragma once
// What the details window shows of a thread, apart from the window: the thread as the main
// window computed it, the classes a family offers, and the report's lines, written in the
// thread's unit. Each family writes its own report with these (its descriptor's `details`).

#include "core/proc.h"
#include "core/separator.h"
#include "core/threadchecks.h"
#include "core/tolerance.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

namespace details {

using tolerance::Decimal;

// The thread the main window computed last, as its controls and the current-thread record
// held it then: the details window recomputes from this alone when the classes change.
struct Thread {
    QString size;        // the size text
    QString item;        // the chosen pitch-list item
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
    // Takes the family's own facts of the main window's state into a thread computed. nullptr:
    // none beyond the size, the pitch-list item, free-size mode and the values.
    void (*Take)(Thread& thread) = nullptr;
};

// A value of the thread as the main window writes it.
QString Number(double value);

// A chart drill as the chart writes it: no trailing zeros, at least one decimal ("8,5", "19,0").
QString DrillText(double mm);

extern const QString kNoTolerances;

// Lengths in the thread's unit: millimetres at 3 decimals, inches at 4 (limits keep the
// decimals the standard prints).
class Writer {
public:
    explicit Writer(bool inches, bool millimetres) : inches_(inches), millimetres_(millimetres) {}

    QStringList lines;

    QString Length(Decimal value) const
    {
        const QChar sep = separator::Decimal();
        if (inches_ && millimetres_)
            return tolerance::Format(tolerance::ToMillimetres(value), sep) + proc::kMm;
        return tolerance::Format(value, sep) + (inches_ ? proc::kIn : proc::kMm);
    }
    // A length computed in the thread's own unit, rounded to what the unit shows.
    QString Length(long double value) const
    {
        if (inches_ && millimetres_)
            return Length(tolerance::Round(value * 25.4L, 3), false);
        return Length(tolerance::Round(value, inches_ ? 4 : 3), inches_);
    }
    QString Length(Decimal value, bool inches) const
    {
        return tolerance::Format(value, separator::Decimal()) + (inches ? proc::kIn : proc::kMm);
    }

    void Value(const QString& symbol, const QString& text) { lines.append(symbol + QStringLiteral(" = ") + text); }
    void Value(const QString& symbol, Decimal value) { Value(symbol, Length(value)); }
    // The basic values, one line each, in the order given.
    void Values(std::initializer_list<std::pair<const char*, Decimal>> values)
    {
        for (const auto& [symbol, value] : values)
            Value(QString::fromLatin1(symbol), value);
    }
    void Bounds(const QString& symbol, const tolerance::Bounds& b, bool maxFirst)
    {
        if (maxFirst && b.max)
            Value(symbol + QStringLiteral(" max"), *b.max);
        if (b.min)
            Value(symbol + QStringLiteral(" min"), *b.min);
        if (!maxFirst && b.max)
            Value(symbol + QStringLiteral(" max"), *b.max);
    }
    void Screw(const QString& heading, const tolerance::ScrewLimits& s)
    {
        lines.append(heading + QStringLiteral(": ") + tolerance::SourceText(s.source));
        Bounds(QStringLiteral("d"), s.d, true);
        Bounds(QStringLiteral("d2"), s.d2, true);
        Bounds(QStringLiteral("d3"), s.d3, true);
    }
    void Nut(const QString& heading, const tolerance::NutLimits& n)
    {
        lines.append(heading + QStringLiteral(": ") + tolerance::SourceText(n.source));
        Bounds(QStringLiteral("D"), n.D, false);
        Bounds(QStringLiteral("D1"), n.D1, false);
        Bounds(QStringLiteral("D2"), n.D2, false);
        Bounds(QStringLiteral("D4"), n.D4, false);
    }
    // The limits of screw and nut under their classes' headings.
    void Limits(const QString& screwClass, const tolerance::ScrewLimits& s, const QString& nutClass,
                const tolerance::NutLimits& n)
    {
        Screw(QStringLiteral("Śruba ") + screwClass, s);
        Nut(QStringLiteral("Nakrętka ") + nutClass, n);
    }
    // The stress area: 3 significant figures in mm^2, 4 in in^2.
    void StressArea(long double area)
    {
        const bool inchArea = inches_ && !millimetres_;
        const long double shown = inches_ && millimetres_ ? area * 645.16L : area;
        Value(QStringLiteral("As"),
              tolerance::Format(tolerance::RoundSignificant(shown, inchArea ? 4 : 3), separator::Decimal()) +
                  (inchArea ? proc::kIn2 : proc::kMm2));
    }
    // Best wire and the size over wires for the screw's pitch-diameter limits (or its nominal
    // pitch diameter), in the thread's unit.
    void Wires(long double P, double angle, const std::optional<Decimal>& d2max, const std::optional<Decimal>& d2min,
               Decimal d2)
    {
        Value(QStringLiteral("w"), Length(wires::BestWire(P, angle)));
        if (d2max && d2min) {
            Value(QStringLiteral("M max"), Length(wires::OverWires(d2max->Value(), P, angle)));
            Value(QStringLiteral("M min"), Length(wires::OverWires(d2min->Value(), P, angle)));
        } else {
            Value(QStringLiteral("M"), Length(wires::OverWires(d2.Value(), P, angle)));
        }
        lines.append(QStringLiteral("M bez poprawki na kąt wzniosu linii śrubowej"));
    }
    // A drill that must fall between the nut's minor limits.
    void DrillRange(const tolerance::Bounds& D1)
    {
        if (!D1.min || !D1.max)
            return;
        Value(QStringLiteral("Wiertło"),
              tolerance::Format(inches_ && millimetres_ ? tolerance::ToMillimetres(*D1.min) : *D1.min,
                                separator::Decimal()) +
                  QStringLiteral(" ... ") + Length(*D1.max) + QStringLiteral(" (w granicach D1)"));
    }

private:
    bool inches_;
    bool millimetres_;
};

} // namespace details
