#pragma once
// Finding a thread of the catalogue: by its designation, or from what was measured on a part.
// Plain functions of the families' data files, asking each family of the table in turn; the
// find window and the command line use them.

#include "core/details.h"
#include "core/dopasowanie.h"
#include "core/oznaczenie.h"
#include "families/family.h"

#include <QString>

#include <optional>
#include <vector>

namespace szukaj {

// A thread as a user chooses it in the main window.
using Choice = family::Selection;
// A designation found, or the one line that refuses it.
using Found = family::Found;

// Binds each family's file variable to its file name where none is bound yet (the main window
// binds them at start-up): for a search without the window.
void BindFiles();

// The thread of a choice as the details window receives it, from the family's catalogue.
details::Thread ThreadOf(const Choice& choice);

// A designation read by the family whose forms read the whole text, else where reading stopped
// in the first family whose forms begin it (the whole text where none does).
struct Reading {
    const family::Descriptor* family = nullptr;
    oznaczenie::Reading reading;
};
Reading Read(const QString& designation);

// What a found designation asks the details window for: the classes written, else the
// family's defaults, or for a written group the classes that choosing it in the group's box
// gives; medium quality; the part named (a nut's class alone, or a family whose nut has no
// class and whose screw's is not written: the nut).
details::Asked AskedOf(const Choice& choice);

// The choice's thread with the quality and group it asks for.
details::Thread AskedThread(const Choice& choice, const details::Asked& asked);

// Reads a designation and finds its thread among the families' sizes and pitches. The data
// files must be bound (BindFiles); a file that cannot be read throws.
Found Find(const QString& designation);

// Every thread of every family with its limits of size for the default classes (see
// dopasowanie for the rule), and the choice that shows each one. The candidates' designations
// are left empty: writing one costs a whole report, so only the threads that match get theirs.
struct Catalogue {
    std::vector<dopasowanie::Candidate> candidates;
    std::vector<Choice> choices; // one per candidate
};
Catalogue Candidates();

// The designation as the details window writes it, without classes ("M12×1,25", "G 1/2").
QString DesignationOf(const Choice& choice);

// The texts of a measurement's fields read into a measurement, or the line that refuses them.
// The diameter is in millimetres, or in inches where `inches` or its text says so (0,495" or
// 0,495 in).
struct MeasurementReading {
    std::optional<dopasowanie::Measurement> measurement;
    QString message;
    bool unitWritten = false; // the diameter's text named inches
    bool overPitches = false; // the pitch was a length over a number of pitches (mm, whatever `tpi`)
};
MeasurementReading ReadMeasurement(const QString& diameter, const QString& pitch, bool tpi, bool internal,
                                   bool inches = false);

} // namespace szukaj
