#pragma once
// Trapezoidal ISO threads (page 1): sizes from "trapezowe.dan", up to three pitches each with
// the normal one marked, and the basic dimensions of the screw or of the nut.

#include "families/family.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

// The data file's variable, bound to "trapezowe.dan" at start-up.
extern recordfile::RecordFile TrapezoidalFile;

namespace trapezowe {

// One record of "trapezowe.dan", 48 bytes.
struct TTrapezoidalRecord {
    std::uint16_t Diameter = 0; // offset 0: nominal diameter [mm], whole millimetres
    double Pitch1 = 0;          // offset 8: pitch slots [mm], 0 when empty
    double Pitch2 = 0;          // offset 16
    double Pitch3 = 0;          // offset 24
    double NormalPitch = 0;     // offset 32: the size's normal pitch [mm]
    std::uint8_t Series = 0;    // offset 40: series (choice) number
};

inline constexpr std::size_t kRecordSize = 48;

TTrapezoidalRecord Decode(const std::uint8_t* record);
void Encode(const TTrapezoidalRecord& value, std::uint8_t* record); // filler bytes are left as they are

// The 22 pitches of free-size mode.
const QStringList& FreeSizePitches();

// What the main window and its details window need of the family.
extern const family::Descriptor Family;

} // namespace trapezowe
