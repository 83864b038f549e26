#include "core/dopasowanie.h"

#include <algorithm>
#include <cmath>

namespace dopasowanie {

Range AroundNominal(double nominal)
{
    return {nominal - kBelowNominal, nominal + kAboveNominal, true};
}

namespace {

// Limits are printed to the micrometre; a reading on a limit must not fall out by the binary
// rounding of the sums.
constexpr double kSlack = 1e-9;

struct Keyed {
    Match match;
    double pitchKey;
    double distance;
    double fromMiddle;
    bool unlimited; // held against a window around the nominal diameter, or along a taper
};

} // namespace

std::vector<Match> Rank(std::span<const Candidate> candidates, const Measurement& m)
{
    std::vector<Keyed> found;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        double pitchKey = 0;
        if (m.pitch) {
            pitchKey = std::abs(*m.pitch - c.P) / c.P;
            if (!(pitchKey <= kPitchAgreement + kSlack))
                continue;
        }
        const Range& r = m.internal ? c.nut : c.screw;
        // The wear allowance lies below a screw's limits and above a nut's.
        const double low = m.internal ? r.min : r.min - kWear;
        const double high = m.internal ? r.max + kWear : r.max;
        if (m.diameter < low - kSlack || m.diameter > high + kSlack)
            continue;
        Match match;
        match.index = i;
        if (m.diameter < r.min - kSlack)
            match.diameterOff = m.diameter - r.min;
        else if (m.diameter > r.max + kSlack)
            match.diameterOff = m.diameter - r.max;
        match.worn = match.diameterOff != 0;
        if (m.pitch)
            match.pitchOff = *m.pitch - c.P;
        found.push_back({match, pitchKey, std::abs(match.diameterOff), std::abs(m.diameter - (r.min + r.max) / 2),
                         r.nominal || c.taper});
    }
    std::stable_sort(found.begin(), found.end(), [](const Keyed& a, const Keyed& b) {
        if (a.pitchKey != b.pitchKey)
            return a.pitchKey < b.pitchKey;
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.fromMiddle < b.fromMiddle;
    });
    // A window or a taper's length is no limit of size: their threads go after the last one
    // whose limits hold the measurement, in their order.
    const auto held = [](const Keyed& k) { return !k.unlimited && k.distance == 0; };
    const auto lastHeld = std::find_if(found.rbegin(), found.rend(), held);
    if (lastHeld != found.rend())
        std::stable_partition(found.begin(), lastHeld.base(), [](const Keyed& k) { return !k.unlimited; });
    std::vector<Match> ranked;
    ranked.reserve(found.size());
    for (const Keyed& k : found)
        ranked.push_back(k.match);
    return ranked;
}

} // namespace dopasowanie
