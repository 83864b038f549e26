#pragma once
// Threads for steel installation tubes (page 4): sizes from "rur_instalac.dan", whose records
// hold the diameters and radius as the standard tabulates them; only the pitch and the profile
// height are computed.

#include "families/family.h"
#include "families/namedsizes.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// The data file's variable, bound to "rur_instalac.dan" at start-up.
extern recordfile::RecordFile TubeFile;

namespace rurki_instalacyjne {

// One record of "rur_instalac.dan", 48 bytes. The minor diameter comes before the pitch
// diameter in the record; the labels show the pitch diameter first.
struct TTubeRecord {
    QString SizeName;         // offset 0: length byte, then up to 7 Windows-1250 characters
    double Tpi = 0;           // offset 8: threads per inch
    double Diameter = 0;      // offset 16: major diameter d [mm]
    double MinorDiameter = 0; // offset 24: d1 [mm]
    double PitchDiameter = 0; // offset 32: d2 [mm]
    double Radius = 0;        // offset 40: crest and root radius R [mm]
};

inline constexpr std::size_t kRecordSize = 48;
inline constexpr std::size_t kSizeNameLength = 7;

// Its layout: the name's length byte above 7 is cut to 7.
inline constexpr namedsizes::Layout<TTubeRecord, 5> kLayout = {kRecordSize,
                                                               kSizeNameLength,
                                                               {{{8, &TTubeRecord::Tpi},
                                                                 {16, &TTubeRecord::Diameter},
                                                                 {24, &TTubeRecord::MinorDiameter},
                                                                 {32, &TTubeRecord::PitchDiameter},
                                                                 {40, &TTubeRecord::Radius}}}};

// What the main window and its details window need of the family.
extern const family::Descriptor Family;

} // namespace rurki_instalacyjne
