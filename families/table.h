#pragma once
// The families in page order: the one list that the window, its tests, the benchmarks and the
// fuzz targets walk.

#include "families/family.h"

#include <span>

namespace family {

std::span<const Descriptor* const> All();

// The family of a page; nullptr for an index outside the table.
const Descriptor* OfPage(int page);

} // namespace family
