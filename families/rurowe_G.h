#pragma once
// Parallel pipe threads G (page 3).

namespace rurowe_G {

void FillSizes();

void ShowDimensions();

} // namespace rurowe_G
