#pragma once
// Every size of a family with its pitch list, read from the family's data file with no window:
// the same lists and texts that the main window shows, each item carrying what it stands for.
// The search walks these; they read each file once per call, as the window's fills do.

#include "core/details.h"
#include "core/proc.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace wykaz {

// One item of a pitch list.
struct Pitch {
    QString text;        // as the list shows it ("1,25", "20 UNC")
    double value = 0;    // the pitch [mm], or the threads per inch on the inch page
    QString series;      // inch: "UNC", "UNF", "UNEF" or "UN"; empty elsewhere
    bool coarse = false; // metric: the size's coarse pitch (its first row)
};

struct Size {
    QString text;            // as the size list shows it
    std::uint8_t series = 0; // series (choice) number
    QList<Pitch> pitches;    // empty on the pages without a pitch list
    // The record's own values: d (and on the pipe pages n, d1, d2, R).
    proc::ThreadValues record;
};

// Binds each family's file variable to its file name where none is bound yet (the window
// binds them at start-up).
void BindFiles();

// The sizes of the family on page `page` with their pitch lists; a file that cannot be read
// throws as the window's own walk does.
QList<Size> Sizes(int page);

// The pitch items of free-size mode; empty on the pages without one.
QList<Pitch> FreeSizePitches(int page);

// The thread of a size and one of its items (or a free size and a free-size item), as the
// details window receives it from the main window: enough for its designation, classes and
// report. Free sizes have `size.record.d` set by the caller (in the page's unit).
details::Thread Thread(int page, const Size& size, const Pitch* pitch, bool freeSize);

} // namespace wykaz
