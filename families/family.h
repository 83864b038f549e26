#pragma once
// What the main window and its details window need of a thread family, in one value that each
// family unit exports. families/table.h lists them in page order and the windows dispatch every
// event through it (the README's "Adding a family" lists what else a family touches).
//
// A family has two halves: its catalogue, plain functions of its data file (sizes, pitches, the
// thread of a choice and its result rows), which a search or a test calls with no window; and
// its page operations, which read and write the page only through family::View.

#include "core/details.h"
#include "core/dopasowanie.h"
#include "core/inputerror.h"
#include "core/oznaczenie.h"
#include "core/recordfile.h"
#include "core/thread.h"
#include "core/zamiana.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace family {

struct Descriptor;

// One of the two radio buttons of a page: what the family calls it, and its caption.
struct Option {
    const char* name = nullptr;
    const char* caption = nullptr;
};

// The family's row of the page table: what a switch to its page sets.
struct Page {
    const char* tab;          // the page's tab caption
    bool checkBoxes;          // the series filter and free-size mode enabled
    bool marker;              // the normal-pitch marker shown
    const char* separator;    // between the size and the pitch
    const char* captions[4];  // of the third to sixth result rows (section or radius)
    bool pitchList;           // the pitch list shown; the series filter and free-size mode apply
    const char* picture;      // bitmap file in the working directory
    bool sizesAlways;         // sizes listed also in free-size mode
    const char* standards[4]; // the standards' numbers and titles beside the picture
    bool sizesPicked = false; // sizes are only picked from the list, even in free-size mode
    Option options[2] = {};   // the page's radio buttons; none where the first has no name

    bool HasOptions() const { return options[0].name != nullptr; }
};

// One item of the pitch list: its text and what it stands for.
struct Pitch {
    QString text;
    double value = 0;    // the pitch [mm], or the threads per inch on the inch page
    QString series;      // inch: "UNC", "UNF", "UNEF" or "UN"; empty elsewhere
    bool coarse = false; // metric: the size's coarse pitch
};

// The pitch list of a size, and what looking the size up found.
struct PitchList {
    QList<Pitch> items;
    int normalRow = -1;                 // the row the normal-pitch marker stands at; -1: not moved
    std::optional<double> diameter;     // the record's diameter, where the size is a name
    std::optional<std::uint8_t> series; // the record's series (choice) number

    QStringList Texts() const;
    // The record's facts into the thread, as the look-up leaves them.
    void ApplyTo(proc::ThreadValues& values) const;
};

// What the user chose on a page.
struct Choice {
    QString size;               // the size text, listed or typed
    std::optional<Pitch> pitch; // the chosen pitch item; none on pages without a list
    bool freeSize = false;      // free-size mode on, on a page with a pitch list
    QString option;             // the name of the page's option checked; empty on a page without
};

// Label1 to Label10 of the main window, in that order.
using Rows = std::array<QString, 10>;

// A choice computed: the result rows and the thread, or the input error that stops it.
struct Computed {
    std::optional<proc::InputError> error;
    bool clearFirst = false;         // with an error: the results are emptied before its message
    std::optional<bool> nutCaptions; // the result captions of the nut (true) or of the screw
    Rows rows;
    details::Thread thread;
};

// What an operation did to the thread the details window shows.
struct Effect {
    enum class Kind { Kept, None, Thread };
    Kind kind = Kind::Kept;
    details::Thread thread;

    static Effect Kept() { return {}; }
    static Effect None() { return {Kind::None, {}}; }
};

// What a family reads from its page and shows there; the main window implements it.
class View {
public:
    virtual ~View() = default;

    virtual QString SizeText() const = 0;
    // The item of the chosen pitch row; none while no row is chosen.
    virtual std::optional<Pitch> ChosenPitch() const = 0;
    virtual bool SeriesFilter() const = 0;    // only sizes of the first series
    virtual bool FreeSizeChecked() const = 0; // free-size mode checked, whatever the page
    // The name of the option checked on the family's page.
    virtual QString Option(const Descriptor& family) const = 0;

    virtual void ClearSizes() = 0;
    virtual void SetSizes(const QStringList& sizes) = 0;
    virtual void SetSizesEditable(bool editable) = 0;
    virtual void ClearPitches() = 0;
    virtual void SetPitches(const QList<Pitch>& pitches) = 0;
    virtual void MarkNormalPitch(int row) = 0;
    virtual void ShowMarker(bool shown) = 0;
    virtual void ShowResults(const Rows& rows) = 0;
    virtual void ClearResults() = 0;
    virtual void SetNutCaptions(bool nut) = 0;
    virtual void EnableOptions(const Descriptor& family, bool enabled) = 0;
};

// The catalogue: plain functions of the family's data file.
struct Catalogue {
    // The sizes as the size list shows them (a failure to read the file throws).
    QStringList (*Sizes)(bool seriesOnly);
    // The pitch list of a size, or of free-size mode. nullptr: the family has no pitch list.
    PitchList (*Pitches)(const QString& size, bool freeSize) = nullptr;
    // The thread of a choice, computed into `values`: the fields it sets are overwritten, the
    // others keep what they held (the window passes its current thread).
    Computed (*Thread)(proc::ThreadValues& values, const Choice& choice);
};

// A thread as the finder chooses it for the main window: the user's choice on the family's page.
struct Selection {
    const Descriptor* family = nullptr;
    QString size;                 // the listed size, or the text typed in free-size mode
    bool freeSize = false;        // free-size mode with a pitch of its list
    int pitchRow = -1;            // the row of the pitch list; -1 on the pages without one
    std::optional<Pitch> pitch;   // that row's item
    QString option;               // the page's option to check, by name; empty: as it is
    QString screwClass, nutClass; // the classes the designation gave; empty where it gave none
    // The group of the length of engagement, on a page whose tolerances have groups: 'S' or
    // 'L' as written, else 'N' (which ISO 965-1 leaves unwritten); null elsewhere.
    QChar group;
    // Found by its designation: the details window shows what it asks (szukaj::AskedOf), not
    // the classes remembered for the family.
    bool designated = false;
    bool leftHand = false; // "LH" written
};

// A designation found, or the one line that refuses it.
struct Found {
    std::optional<Selection> choice;
    QString message;
    QString note = {}; // with a choice: what of the text was read but left aside (a bolt's length)
};

// What the finder asks of a family.
struct Finder {
    // Reads `text` in the family's designation forms. None: the text does not begin as the
    // family's designations do; else the designation, or the part from where it was not read.
    std::optional<oznaczenie::Reading> (*Read)(const QString& text) = nullptr;
    // The family's thread of a designation it read, or the refusal naming what it lacks.
    Found (*Resolve)(const oznaczenie::Designation& designation) = nullptr;
    // A listed thread (its size, the values its pitch list gives and its pitch item, none on
    // a page without a list) as a measurement is held against it: in millimetres, with its
    // limits of size for the family's default classes, or the window around its nominal
    // diameters where its standard gives none (dopasowanie::AroundNominal).
    dopasowanie::Candidate (*Candidate)(const QString& size, const proc::ThreadValues& values,
                                        const Pitch* pitch) = nullptr;
};

struct Descriptor {
    const char* id; // short name for benchmarks, fuzz targets and logs
    // The family's data file and the variable that the window binds to it at start-up.
    recordfile::RecordFile* file;
    const char* fileName;
    Page page;
    Catalogue catalogue;
    // The page's operations.
    void (*FillPitches)(View& view) = nullptr; // nullptr: the family has no pitch list
    // A size chosen, or its text edited in free-size mode.
    Effect (*SizeChosen)(View& view);
    // Whether a size typed in free-size mode is one the family can read.
    bool (*ReadsFreeSize)(const QString& text) = zamiana::IsPositiveNumber;
    // A pitch clicked, after the window emptied the results and refused an empty size (and in
    // free-size mode one that the family cannot read). nullptr: nothing more happens.
    Effect (*PitchClicked)(View& view) = nullptr;
    // One of the radio buttons on the family's page chosen. nullptr: the page has none.
    Effect (*OptionChosen)(View& view) = nullptr;
    // The family's page became active and its sizes are listed. nullptr: nothing to do.
    void (*PageEntered)(View& view) = nullptr;
    // What the details window shows of the family's thread.
    details::Family details = {};
    // The data file's records: their size, and whether one means a thread (its diameters and
    // pitches positive and finite, an empty pitch slot 0). Start-up refuses a file holding one
    // that does not (nullptr: nothing is checked).
    std::size_t recordSize = 0;
    bool (*RecordMeansAThread)(const std::uint8_t* record) = nullptr;
    // How the finder reads the family's designations and holds a measurement against it.
    Finder finder = {};
};

// A diameter or pitch a record can mean.
inline bool PositiveFinite(double value)
{
    return value > 0 && value <= std::numeric_limits<double>::max();
}

// Every whole record of each family's data file, as bound to its name: throws
// errors::InOutError naming the file and the first record that means no thread. A file that
// cannot be read is left to the page that reads it, which says why.
void CheckDataFiles();

// The page's choice as the view holds it.
Choice ChoiceOf(const View& view, const Descriptor& family);

// Clears and fills the size list (and empties the pitch list on a page that has one).
void FillSizes(View& view, const Descriptor& family);

// Fills the pitch list of the view's size through the catalogue into the current thread.
PitchList FillPitchList(View& view, const Descriptor& family);

// Shows a computed choice: its rows, or its error. Thread when rows are shown; None when the
// results were emptied; Kept when an error left them as they were.
Effect Show(View& view, const Computed& computed);

// A size whose text is its diameter: taken into the current thread, then its pitches listed.
Effect DiameterChosen(View& view, const Descriptor& family);

// The catalogue's thread of the page's choice, computed into the current thread and shown.
Effect ShowChoice(View& view, const Descriptor& family);

// An option chosen on a page without a pitch list: the choice shown once a size is chosen,
// nothing done before.
Effect OptionChosen(View& view, const Descriptor& family);

// The thread of a listed size with one of its pitch items (or none) and an option, from the
// catalogue alone, starting from zero values: what the window shows for that choice.
Computed ListedThread(const Descriptor& family, const QString& size, const std::optional<Pitch>& pitch,
                      const QString& option);

// The result rows that have a value, each as its caption and value in the window's reading
// order (d, d2, d1, H, P, the page's four, the series); `nut`: with the nut's captions.
QStringList ResultLines(const Page& page, const Rows& rows, bool nut);

// The thread of a finder's choice as the details window receives it, from the catalogue alone.
details::Thread ThreadOf(const Selection& choice);

// Pitch items of a fixed list of texts (free-size mode), each standing for the number it writes.
QList<Pitch> PlainPitches(const QStringList& texts);

} // namespace family
