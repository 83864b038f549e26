#pragma once
// Which threads a measured part can have: a caliper reading of a screw's major diameter or a
// nut's minor diameter, and a pitch, held against each thread's limits of size and ranked.
//
// A diameter matches inside the limits, or up to kWear below a screw's d min (a worn screw)
// or above a nut's D1 max (a worn nut). A pitch agrees within kPitchAgreement of the thread's.
// Ranking: the closest pitch first, then the diameter's distance from the limits, then its
// distance from their middle; ties keep the catalogue's order. A thread held against a window
// around its nominal diameter (its standard gives no limits), or a taper thread along its
// length, never ranks above one whose limits hold the measurement.

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace dopasowanie {

inline constexpr double kWear = 0.3;            // [mm]
inline constexpr double kPitchAgreement = 0.01; // relative
inline constexpr double kBelowNominal = 0.3;    // threads without limits: nominal - 0.3 ...
inline constexpr double kAboveNominal = 0.1;    // ... nominal + 0.1 [mm]

struct Range {
    double min = 0, max = 0; // [mm]
    bool nominal = false;    // a window around the nominal diameter: the standard gives no limits
};

// One thread of the catalogue as the search sees it, everything in millimetres.
struct Candidate {
    QString designation; // for the reader; the rule does not look at it
    double d = 0;        // nominal diameter
    double P = 0;        // pitch
    Range screw;         // d min ... d max
    Range nut;           // D1 min ... D1 max
    // A taper thread: its ranges run along the thread from one end to the other, they are no
    // limits of size, and it never ranks above a thread whose limits hold the measurement.
    bool taper = false;
};

// The window of a thread whose standard gives no limits: around its nominal diameter.
Range AroundNominal(double nominal);

struct Measurement {
    double diameter = 0;         // [mm]
    std::optional<double> pitch; // [mm]; none: any pitch
    bool internal = false;       // a nut's minor diameter, else a screw's major diameter
};

struct Match {
    std::size_t index = 0;          // into the candidates
    double diameterOff = 0;         // measured minus the nearer limit, 0 inside [mm]
    std::optional<double> pitchOff; // measured minus the thread's pitch [mm]
    bool worn = false;              // outside the limits, inside the wear allowance
    bool outside = false;           // a near miss: beyond the limits and the wear allowance
};

// The candidates that match, best first.
std::vector<Match> Rank(std::span<const Candidate> candidates, const Measurement& m);

// For a measurement that no candidate matches: the `count` nearest by the same ranking (the
// closest pitch first, whether it agrees or not, then the distance from the limits, then from
// their middle), each offset from its limits.
std::vector<Match> Nearest(std::span<const Candidate> candidates, const Measurement& m, std::size_t count);

} // namespace dopasowanie
