#pragma once
// Inch UN threads (page 2): results in inches or millimetres.

namespace calowe {

void FillSizes();
void FillPitches();
void ShowDimensions();

} // namespace calowe
