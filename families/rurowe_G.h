#pragma once
// Parallel pipe threads G (page 3): sizes from "rurowe_G.dan", and for a chosen size its pitch,
// profile height, pitch and minor diameters and rounding radius.

#include "families/family.h"
#include "families/namedsizes.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// The data file's variable, bound to "rurowe_G.dan" at start-up.
extern recordfile::RecordFile PipeGFile;

namespace rurowe_G {

// One record of "rurowe_G.dan", 24 bytes.
struct TPipeGRecord {
    QString SizeName;     // offset 0: length byte, then up to 7 Windows-1250 characters
    double Diameter = 0;  // offset 8: major diameter [mm]
    std::uint8_t Tpi = 0; // offset 16: threads per inch; offsets 17 to 23 are not read
};

inline constexpr std::size_t kRecordSize = 24;
inline constexpr std::size_t kSizeNameLength = 7;

// Its layout: the name's length byte above 7 is cut to 7; offsets 17 to 23 are never written.
inline constexpr namedsizes::Layout<TPipeGRecord, 2> kLayout = {
    kRecordSize, kSizeNameLength, {{{8, &TPipeGRecord::Diameter}, {16, &TPipeGRecord::Tpi}}}};

// What the main window and its details window need of the family.
extern const family::Descriptor Family;

} // namespace rurowe_G
