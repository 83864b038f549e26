#pragma once
// Inch UN threads (page 2): sizes from "calowe.dan", their UNC, UNF, UNEF and constant-pitch
// threads, and the basic dimensions and core section in inches or in millimetres.

#include "core/unified.h"
#include "families/family.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The data file's variable, bound to "calowe.dan" at start-up.
extern recordfile::RecordFile InchFile;

namespace calowe {

// One record of "calowe.dan", 56 bytes.
struct TInchRecord {
    std::uint8_t Series = 0; // offset 0: series (choice) number
    QString SizeName;        // offset 1: length byte, then up to 14 Windows-1250 characters
    double Diameter = 0;     // offset 16: major diameter [in]
    double UncTpi = 0;       // offset 24: threads per inch, 0 when the series has no thread
    double UnfTpi = 0;       // offset 32
    double UnefTpi = 0;      // offset 40
    // Offsets 48 to 55: not 0 when the size has a thread of the constant-pitch series of
    // kConstantPitches (Un4, Un6, Un8, Un12, Un16, Un20, Un28, Un32).
    std::array<std::uint8_t, 8> UnFlags{};
};

inline constexpr std::size_t kRecordSize = 56;
inline constexpr std::size_t kSizeNameLength = 14;

// The threads per inch of the constant-pitch series, in flag order.
inline constexpr std::array<int, 8> kConstantPitches = {4, 6, 8, 12, 16, 20, 28, 32};

TInchRecord Decode(const std::uint8_t* record);
// Filler bytes and the name's unused bytes are left as they are. False when the name is longer
// than its field or has a character outside Windows-1250; the record is then not complete.
bool Encode(const TInchRecord& value, std::uint8_t* record);

// A typed free size in inches: a positive number, or a fraction as the size list writes one
// ("5/16", "1 1/4"); empty for anything else.
std::optional<double> FreeSizeInches(const QString& text);

// The 26 threads per inch of free-size mode.
const QStringList& FreeSizePitches();

// The length of engagement the tolerances of a series' thread assume: the diameter for UNC, UNF
// and the 4, 6 and 8 UN threads, nine pitches for the others (UNEF, the finer UN, UNS).
unified::Engagement SeriesEngagement(const QString& series, double tpi);

// What the main window and its details window need of the family.
extern const family::Descriptor Family;

} // namespace calowe
