#include "families/table.h"

#include "families/calowe.h"
#include "families/metryczne.h"
#include "families/npt.h"
#include "families/rurki_instalacyjne.h"
#include "families/rurowe_G.h"
#include "families/rurowe_R.h"
#include "families/trapezowe.h"

namespace family {

namespace {

const Descriptor* const kFamilies[] = {&metryczne::Family, &trapezowe::Family,          &calowe::Family,
                                       &rurowe_G::Family,  &rurki_instalacyjne::Family, &rurowe_R::Family,
                                       &npt::Family};

} // namespace

std::span<const Descriptor* const> All()
{
    return kFamilies;
}

const Descriptor* OfPage(int page)
{
    return page >= 0 && page < static_cast<int>(std::size(kFamilies)) ? kFamilies[page] : nullptr;
}

} // namespace family
