#pragma once
// What a family's designation grammar reads a designation into, and the numbers of a measured
// part. Each family reads its own forms (with core/skaner); which sizes and pitches exist is the
// families' business too.

#include <QChar>
#include <QString>

#include <optional>

namespace oznaczenie {

struct Designation {
    // The size as the family's size list writes it ("10", "12,5" for metric, "1/4", "1 1/8",
    // "Nr 10" for inch, "G 1/2", "Pg 13,5"), and the size as typed ("M 10", "#10", "PG 13.5").
    QString size;
    QString written;
    // A bare whole number of inches ("1-8", "1-64"): the same number as a numbered size ("Nr 1");
    // which of the two is meant follows from whose list holds the thread.
    QString numbered;
    // The size as a number where it is one: millimetres (metric, trapezoidal), inches (inch
    // sizes but the numbered ones), the nominal size of G and Pg.
    std::optional<double> number;
    std::optional<double> pitch; // [mm], metric and trapezoidal; none: the coarse pitch
    std::optional<double> tpi;   // inch
    QString series;              // "UNC", "UNF", "UNEF", "UN", "UNS"; empty: from the size's list
    QString screwClass, nutClass;
    QChar length;                     // length-of-engagement group 'S', 'N' or 'L' when given
    bool leftHand = false;            // "LH" written
    std::optional<double> boltLength; // [mm] a parts list's length after the thread, ignored
};

// A designation, or the part of the text from where it could not be read; or, for a form
// known but not covered, the reason (the whole text is the part named).
struct Reading {
    std::optional<Designation> designation;
    QString unread;
    QString reason = {};
};

// What word processors and PDF catalogues put for a blank or a hyphen, as the plain character:
// every space of Unicode's (no-break, narrow, thin, figure, em); the hyphen, non-breaking
// hyphen, figure and en dashes and the minus sign. The families' grammars read this text.
QString Plain(const QString& text);

// The refusal's line: "Nie rozpoznano oznaczenia: " and the part named.
QString Refusal(const QString& part);
// A designation read but refused for a reason: "<part>: <reason>", on one line.
QString Refusal(const QString& part, const QString& reason);
// The line for an empty field.
extern const char* const kEmpty;

// A measured length: digits with one decimal comma or point, greater than zero and not beyond
// 10 000 (no sign, no exponent). Empty for anything else.
std::optional<double> ReadLength(const QString& text);

// A measured pitch in millimetres: a length as above, or threads per inch when `tpi`, or a
// length over a whole number of pitches, "12,5/10" (millimetres, whichever the unit).
std::optional<double> ReadPitch(const QString& text, bool tpi);

} // namespace oznaczenie
