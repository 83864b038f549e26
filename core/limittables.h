#pragma once
// The standards' tolerance and tap-drill tables as the program holds them. The rows are written by
// tools/gendata from tools/tables/tol_*.txt and wiertla*.txt into limittables.inc; nothing here is
// edited by hand.

#include <array>
#include <cstdint>
#include <span>

namespace limittables {

// A cell the standard leaves empty: the class is not offered there.
inline constexpr std::int16_t kNone = INT16_MIN;

// Values in micrometres that depend on the pitch alone.
template <std::size_t N>
struct PitchRow {
    double pitch = 0;
    std::array<std::int16_t, N> values{};
};

// Values in micrometres for the diameters over `over` up to and including `upto`.
template <std::size_t N>
struct RangeRow {
    double over = 0;
    double upto = 0;
    double pitch = 0;
    std::array<std::int16_t, N> values{};
};

// ISO 965-1. Deviations: es of e, f, g and EI of G; Td: grades 4, 6, 8; TD1: grades 4 to 8;
// Td2: grades 3 to 9; TD2: grades 4 to 8.
extern const std::span<const PitchRow<4>> kMetricDeviations;
extern const std::span<const PitchRow<3>> kMetricTd;
extern const std::span<const PitchRow<5>> kMetricTD1;
extern const std::span<const RangeRow<7>> kMetricTd2;
extern const std::span<const RangeRow<5>> kMetricTD2;

// ISO 2903. Per pitch: es of e, Td (grade 4), TD1 (grade 4); Td2 and TD2: grades 7 and 8.
extern const std::span<const PitchRow<3>> kTrapezoidalPitch;
extern const std::span<const RangeRow<2>> kTrapezoidalTd2;
extern const std::span<const RangeRow<2>> kTrapezoidalTD2;

// ISO 228-1, by the designation the size list shows.
struct PipeGRow {
    const char* name = "";
    int tpi = 0;
    std::int16_t TD2 = 0;
    std::int16_t Td2A = 0;
    std::int16_t Td2B = 0;
    std::int16_t Td = 0;
    std::int16_t TD1 = 0;
    double drill = 0; // [mm], 0 where no chart drill lies inside the nut's minor limits
};
extern const std::span<const PipeGRow> kPipeG;

// Tap drills [mm]. `drill` is written with the decimals the chart prints.
struct MetricDrillRow {
    double diameter = 0;
    double pitch = 0;
    double drill = 0;
    bool coarse = false;
};
extern const std::span<const MetricDrillRow> kMetricDrills;

struct InchDrillRow {
    const char* size = "";   // as the size list writes it, "Nr 10", "1 1/8"
    const char* series = ""; // "UNC" or "UNF"
    int tpi = 0;
    double drill = 0;
    const char* name = ""; // "#7", "F", "5/16"
};
extern const std::span<const InchDrillRow> kInchDrills;

// Drills for the internal taper pipe threads, each with what it rests on.
enum class TaperDrillBasis : std::uint8_t {
    Chart,  // Rp: one chart family, inside D1 ± the Rp tolerance; NPT: the general charts
    RunOut, // Rc: one maker's straight hole for a thread with run-out, below D1 - l/16
    Full,   // Rc: the same maker's hole for a thread without run-out, below D1 - t/16
    B94_9,  // NPT: the ASME B94.9 column, direct tapping, two sources agree
    Larger, // NPT: the larger drill of the general charts, an alternative
};
struct TaperDrillRow {
    const char* thread = ""; // "Rp", "Rc" or "NPT"
    const char* size = "";   // "1/2", "1 1/4"
    double drill = 0;        // [mm], as the chart writes it
    const char* inch = "";   // an inch drill's own designation ("45/64", "Q"); empty for Rp and Rc
    TaperDrillBasis basis = TaperDrillBasis::Chart;
};
extern const std::span<const TaperDrillRow> kTaperDrills;

} // namespace limittables
