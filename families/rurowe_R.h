#pragma once
// Taper pipe threads R, Rp and Rc of ISO 7-1: sizes from "rurowe_R.dan", one record a size with
// what the standard's table gives of it.

#include "core/iso7.h"
#include "families/family.h"
#include "families/namedsizes.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// The data file's variable, bound to "rurowe_R.dan" at start-up.
extern recordfile::RecordFile TaperRFile;

namespace rurowe_R {

// One record of "rurowe_R.dan", 56 bytes.
struct TTaperRecord {
    QString SizeName;            // offset 0: length byte, then up to 7 Windows-1250 characters
    double Diameter = 0;         // offset 8: gauge diameter [mm]
    std::uint8_t Tpi = 0;        // offset 16: threads per inch
    std::uint8_t GaugeTol = 0;   // offset 17: T1/2 in quarter turns
    std::uint8_t PlaneTol = 0;   // offset 18: T2/2 in quarter turns
    std::uint8_t Fitting = 0;    // offset 19: fitting allowance in quarter turns; 20 to 23 not read
    double GaugeLength = 0;      // offset 24: a [mm]
    double RpTolerance = 0;      // offset 32: ± on the diameters of Rp [mm]
    double UsefulNoRunout = 0;   // offset 40: the nut's useful thread t [mm]
    double UsefulWithRunout = 0; // offset 48: l [mm], 0 where none is given
};

inline constexpr std::size_t kRecordSize = 56;
inline constexpr std::size_t kSizeNameLength = 7;

inline constexpr namedsizes::Layout<TTaperRecord, 9> kLayout = {kRecordSize,
                                                                kSizeNameLength,
                                                                {{{8, &TTaperRecord::Diameter},
                                                                  {16, &TTaperRecord::Tpi},
                                                                  {17, &TTaperRecord::GaugeTol},
                                                                  {18, &TTaperRecord::PlaneTol},
                                                                  {19, &TTaperRecord::Fitting},
                                                                  {24, &TTaperRecord::GaugeLength},
                                                                  {32, &TTaperRecord::RpTolerance},
                                                                  {40, &TTaperRecord::UsefulNoRunout},
                                                                  {48, &TTaperRecord::UsefulWithRunout}}}};

// The record's facts as the standard's unit takes them.
iso7::Size SizeOf(const TTaperRecord& r);

// The page's two options: the nut that the screw R mates with.
inline constexpr const char* kRp = "Rp"; // parallel, PN-EN 10226-1
inline constexpr const char* kRc = "Rc"; // taper, PN-EN 10226-2

// What the main window and its details window need of the family.
extern const family::Descriptor Family;

} // namespace rurowe_R
