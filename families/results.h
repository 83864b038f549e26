#pragma once
// Result rows that several pages write alike, from a thread's values.

#include "core/format.h"
#include "core/thread.h"
#include "families/family.h"

#include <QString>

#include <array>

namespace results {

// S, Ix, Wx and W0 of the core circle, in millimetre units or, above the page's threshold, in
// centimetre units (the stored values stay in millimetres).
std::array<QString, 4> Section(const proc::ThreadValues& t, bool centimetres);

// The results of the two pipe pages: d, d2, d1, H and R, no section and no series, and P.
family::Rows RoundedProfile(const proc::ThreadValues& t);

// A choice on a pipe page, whose size alone is the thread: those rows, and the thread.
family::Computed OfNamedSize(const QString& size, const proc::ThreadValues& t);

} // namespace results
