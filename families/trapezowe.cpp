#include "families/trapezowe.h"

namespace trapezowe {

void FillSizes()
{
}

void FillPitches()
{
}

void ShowDimensions()
{
}

} // namespace trapezowe
