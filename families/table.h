#pragma once
// The families in page order: the one list that the window, its tests, the benchmarks and the
// fuzz targets walk.

#include "families/family.h"

#include <span>

namespace family {

std::span<const Descriptor* const> All();

// The family of a page; nullptr for an index outside the table.
const Descriptor* OfPage(int page);

// A test build's own family, after the shipped ones, before any window or search is made; the
// program itself never calls it.
void AppendForTests(const Descriptor* family);

} // namespace family
