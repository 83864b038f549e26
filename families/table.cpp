/*
 * Keeps the single list of families behind All, OfPage and AppendForTests. It is copied from
 * kFamilies on first use, and an append may move its storage, so a span taken from All earlier
 * must not be used afterwards.
 */
#include "families/table.h"

#include "families/calowe.h"
#include "families/metryczne.h"
#include "families/npt.h"
#include "families/rurki_instalacyjne.h"
#include "families/rurowe_G.h"
#include "families/rurowe_R.h"
#include "families/trapezowe.h"

#include <iterator>
#include <vector>

namespace family {

namespace {

// Position is the page number, trapezowe being page 1, and also the order in which searches ask.
const Descriptor* const kFamilies[] = {&metryczne::Family, &trapezowe::Family,          &calowe::Family,
                                       &rurowe_G::Family,  &rurki_instalacyjne::Family, &rurowe_R::Family,
                                       &npt::Family};

std::vector<const Descriptor*>& Table()
{
    static std::vector<const Descriptor*> rows(std::begin(kFamilies), std::end(kFamilies));
    return rows;
}

} // namespace

std::span<const Descriptor* const> All()
{
    return Table();
}

const Descriptor* OfPage(int page)
{
    return page >= 0 && page < static_cast<int>(Table().size()) ? Table()[static_cast<std::size_t>(page)] : nullptr;
}

void AppendForTests(const Descriptor* family)
{
    Table().push_back(family);
}

} // namespace family
