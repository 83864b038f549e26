#include "families/calowe.h"

namespace calowe {

void FillSizes()
{
}

void FillPitches()
{
}

void ShowDimensions()
{
}

} // namespace calowe
