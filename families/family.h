#pragma once
// What the main window and its details window need of a thread family, in one value that each
// family unit exports. families/table.h lists the five in page order and the windows dispatch
// every event through it; a new family is one more unit and one more row of that table.

#include "core/details.h"
#include "core/recordfile.h"
#include "core/zamiana.h"

#include <QString>

namespace family {

// The family's row of the page table: what a switch to its page sets.
struct Page {
    const char* tab;          // the page's tab caption
    bool checkBoxes;          // CheckBox1 and CheckBox2 enabled
    bool marker;              // StaticText20 shown
    const char* separator;    // StaticText1, between the size and the pitch
    const char* captions[4];  // StaticText6 to StaticText9
    bool pitchList;           // ListBox1 shown; the series filter and free-size mode apply
    const char* picture;      // bitmap file in the working directory
    bool sizesAlways;         // FillSizes also in free-size mode
    const char* standards[4]; // Label11 to Label14
};

// The family's operations read the window's controls and write into them through Form1,
// keeping their numbers in proc::CurrentThread.
struct Descriptor {
    // The family's data file and the variable that the window binds to it at start-up.
    recordfile::RecordFile* file;
    const char* fileName;
    Page page;
    void (*FillSizes)();
    void (*FillPitches)() = nullptr; // nullptr: the family has no pitch list
    // A size chosen in ComboBox1, or its text edited in free-size mode; true when that alone
    // computes a thread (as on the pipe pages).
    bool (*SizeChosen)();
    // Whether a size typed in free-size mode is one the family can read.
    bool (*ReadsFreeSize)(const QString& text) = zamiana::IsPositiveNumber;
    // A pitch clicked, after the window emptied the results and refused an empty size (and in
    // free-size mode one that the family cannot read); `size` is the text of ComboBox1.
    // nullptr: nothing more happens.
    void (*PitchClicked)(const QString& size) = nullptr;
    // One of the radio buttons on the family's page chosen. nullptr: the page has none.
    void (*OptionChosen)() = nullptr;
    // The family's page became active and its sizes are listed. nullptr: nothing to do.
    void (*PageEntered)() = nullptr;
    // What the details window shows of the family's thread.
    details::Family details = {};
};

} // namespace family
