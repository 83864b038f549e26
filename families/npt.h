#pragma once
// Taper pipe threads NPT of ASME B1.20.1: sizes from "npt.dan", one record a size with the
// three values the standard tabulates; the rest follows from its formulas.

#include "core/b1201.h"
#include "families/family.h"
#include "families/namedsizes.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// The data file's variable, bound to "npt.dan" at start-up.
extern recordfile::RecordFile NptFile;

namespace npt {

// One record of "npt.dan", 32 bytes.
struct TNptRecord {
    QString SizeName;    // offset 0: length byte, then up to 7 Windows-1250 characters
    double Diameter = 0; // offset 8: outside diameter of the pipe D [in]
    double Tpi = 0;      // offset 16: threads per inch (11.5 for 1 to 2)
    double L1 = 0;       // offset 24: hand-tight engagement [in]
};

inline constexpr std::size_t kRecordSize = 32;
inline constexpr std::size_t kSizeNameLength = 7;

inline constexpr namedsizes::Layout<TNptRecord, 3> kLayout = {
    kRecordSize, kSizeNameLength, {{{8, &TNptRecord::Diameter}, {16, &TNptRecord::Tpi}, {24, &TNptRecord::L1}}}};

// The standard's values of a size.
b1201::Basic BasicOf(const TNptRecord& r);

// What the main window and its details window need of the family.
extern const family::Descriptor Family;

} // namespace npt
