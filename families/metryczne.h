#pragma once
// Metric ISO threads (page 0): sizes from "metryczne.dan", their coarse and fine pitches, and the
// basic dimensions and core section of a chosen size and pitch.

#include "families/family.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>

// The data file's variable, bound to "metryczne.dan" at start-up.
extern recordfile::RecordFile MetricFile;

namespace metryczne {

// One record of "metryczne.dan", 40 bytes.
struct TMetricRecord {
    double Diameter = 0;                      // offset 0: nominal diameter [mm]
    std::uint8_t Series = 0;                  // offset 8: series (choice) number
    double CoarsePitch = 0;                   // offset 16: coarse pitch [mm], 0 when there is none
    std::array<std::uint8_t, 13> FineFlags{}; // offset 24: 1 offers the fine pitch of kFinePitches
};

inline constexpr std::size_t kRecordSize = 40;

TMetricRecord Decode(const std::uint8_t* record);
void Encode(const TMetricRecord& value, std::uint8_t* record); // filler bytes are left as they are

// The fine pitches of FineFlags in byte order, with the texts the pitch list shows.
inline constexpr std::array<double, 13> kFinePitches = {8, 6, 4, 3, 2, 1.5, 1.25, 1, 0.75, 0.5, 0.35, 0.25, 0.2};
const QStringList& FinePitchTexts();

// The 25 pitches of free-size mode.
const QStringList& FreeSizePitches();

// What the main window and its details window need of the family.
extern const family::Descriptor Family;

} // namespace metryczne
