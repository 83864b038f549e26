#pragma once
// Look-ups in the tolerance tables shared by the metric and trapezoidal units: a cell holds the
// value, a "-" cell means the class is not offered, and a pitch or (range, pitch) the table does
// not list falls back to the formula, offered where the table offers the grade for the nearest
// listed pitch.

#include "core/limittables.h"
#include "core/tolerance.h"

#include <optional>

namespace tolerancetable {

// A cell: whether the table lists it, whether the class is offered, and the table's value.
struct Found {
    bool listed = false;
    bool offered = false;
    int um = 0;
};

template <std::size_t N>
Found InPitchRows(std::span<const limittables::PitchRow<N>> rows, double pitch, std::size_t column)
{
    // Rows rise by pitch: the last one below the pitch is the nearest smaller.
    const limittables::PitchRow<N>* nearest = nullptr;
    for (const auto& row : rows) {
        if (row.pitch == pitch) {
            const bool has = row.values[column] != limittables::kNone;
            return {true, has, has ? row.values[column] : 0};
        }
        if (row.pitch < pitch || nearest == nullptr)
            nearest = &row;
    }
    return {false, nearest != nullptr && nearest->values[column] != limittables::kNone, 0};
}

template <std::size_t N>
Found InRangeRows(std::span<const limittables::RangeRow<N>> rows, double d, double pitch, std::size_t column)
{
    for (const auto& row : rows)
        if (row.pitch == pitch && d > row.over && d <= row.upto) {
            const bool has = row.values[column] != limittables::kNone;
            return {true, has, has ? row.values[column] : 0};
        }
    // No (range, pitch) row: offered where some range has the grade at this pitch, or at the
    // nearest listed pitch below when no range lists this pitch at all.
    double nearest = -1;
    for (const auto& row : rows)
        if (row.pitch == pitch || (row.pitch < pitch && row.pitch > nearest))
            nearest = row.pitch;
    if (nearest < 0)
        for (const auto& row : rows)
            if (nearest < 0 || row.pitch < nearest)
                nearest = row.pitch;
    bool offered = false;
    for (const auto& row : rows)
        offered = offered || (row.pitch == nearest && row.values[column] != limittables::kNone);
    return {false, offered, 0};
}

// The table's value, or the formula's when the table does not list the cell.
template <class Formula>
std::optional<tolerance::Tolerance> Pick(const Found& found, Formula formula)
{
    if (!found.offered)
        return std::nullopt;
    if (found.listed)
        return tolerance::Tolerance{found.um, tolerance::Source::Tables};
    return tolerance::Tolerance{formula(), tolerance::Source::Formulas};
}

} // namespace tolerancetable
