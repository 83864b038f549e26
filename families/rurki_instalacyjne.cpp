#include "families/rurki_instalacyjne.h"

namespace rurki_instalacyjne {

void FillSizes()
{
}

void ShowDimensions()
{
}

} // namespace rurki_instalacyjne
