#include "families/rurowe_G.h"

namespace rurowe_G {

void FillSizes()
{
}

void ShowDimensions()
{
}

} // namespace rurowe_G
