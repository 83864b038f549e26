/*
 * Turns already computed thread values into display rows, number and unit together; nothing is
 * calculated here beyond the change to centimetre units, so callers must fill the values first.
 */
#include "families/results.h"

namespace results {

using proc::FormatGeneral;

std::array<QString, 4> Section(const proc::ThreadValues& t, bool centimetres)
{
    using L = long double;
    if (!centimetres)
        return {FormatGeneral(t.S, 4, 4) + proc::kMm2, FormatGeneral(t.Ix, 6, 4) + proc::kMm4,
                FormatGeneral(t.Wx, 6, 4) + proc::kMm3, FormatGeneral(t.W0, 6, 4) + proc::kMm3};
    // Converted in extended precision just before formatting.
    return {FormatGeneral(L(t.S) / 100.0L, 4, 4) + proc::kCm2, FormatGeneral(L(t.Ix) / 10000.0L, 6, 4) + proc::kCm4,
            FormatGeneral(L(t.Wx) / 1000.0L, 6, 4) + proc::kCm3, FormatGeneral(L(t.W0) / 1000.0L, 6, 4) + proc::kCm3};
}

family::Rows RoundedProfile(const proc::ThreadValues& t)
{
    // Rows are placed by position: the four blanks keep P in the tenth place.
    return {FormatGeneral(t.d, 4, 4) + proc::kMm,
            FormatGeneral(t.d2, 4, 4) + proc::kMm,
            FormatGeneral(t.d1, 4, 4) + proc::kMm,
            FormatGeneral(t.H, 4, 4) + proc::kMm,
            FormatGeneral(t.R, 4, 4) + proc::kMm,
            {},
            {},
            {},
            {},
            FormatGeneral(t.P, 3, 3) + proc::kMm};
}

family::Computed OfNamedSize(const QString& size, const proc::ThreadValues& t)
{
    family::Computed out;
    out.rows = RoundedProfile(t);
    out.thread = {size, {}, false, false, false, t};
    return out;
}

} // namespace results
