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

// The candidate's keys for the measurement, whatever its distance; its match's offsets are
// from the limits themselves.
Keyed KeyOf(const Candidate& c, std::size_t index, const Measurement& m)
{
    const Range& r = m.internal ? c.nut : c.screw;
    Keyed k{};
    k.match.index = index;
    if (m.diameter < r.min - kSlack)
        k.match.diameterOff = m.diameter - r.min;
    else if (m.diameter > r.max + kSlack)
        k.match.diameterOff = m.diameter - r.max;
    if (m.pitch) {
        k.match.pitchOff = *m.pitch - c.P;
        k.pitchKey = std::abs(*m.pitch - c.P) / c.P;
    }
    k.distance = std::abs(k.match.diameterOff);
    k.fromMiddle = std::abs(m.diameter - (r.min + r.max) / 2);
    k.unlimited = r.nominal || c.taper;
    return k;
}

// The closest pitch first, then the distance from the limits, then from their middle.
bool Before(const Keyed& a, const Keyed& b)
{
    if (a.pitchKey != b.pitchKey)
        return a.pitchKey < b.pitchKey;
    if (a.distance != b.distance)
        return a.distance < b.distance;
    return a.fromMiddle < b.fromMiddle;
}

} // namespace

std::vector<Match> Rank(std::span<const Candidate> candidates, const Measurement& m)
{
    std::vector<Keyed> found;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        Keyed k = KeyOf(c, i, m);
        if (m.pitch && !(k.pitchKey <= kPitchAgreement + kSlack))
            continue;
        const Range& r = m.internal ? c.nut : c.screw;
        // The wear allowance lies below a screw's limits and above a nut's.
        const double low = m.internal ? r.min : r.min - kWear;
        const double high = m.internal ? r.max + kWear : r.max;
        if (m.diameter < low - kSlack || m.diameter > high + kSlack)
            continue;
        k.match.worn = k.match.diameterOff != 0;
        found.push_back(k);
    }
    std::stable_sort(found.begin(), found.end(), Before);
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

std::vector<Match> Nearest(std::span<const Candidate> candidates, const Measurement& m, std::size_t count)
{
    std::vector<Keyed> all;
    all.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i)
        all.push_back(KeyOf(candidates[i], i, m));
    // Stable: ties keep the catalogue's order, as in Rank.
    std::stable_sort(all.begin(), all.end(), Before);
    std::vector<Match> nearest;
    for (std::size_t i = 0; i < std::min(count, all.size()); ++i) {
        Match match = all[i].match;
        match.outside = true;
        nearest.push_back(match);
    }
    return nearest;
}

} // namespace dopasowanie
