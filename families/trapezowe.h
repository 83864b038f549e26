#pragma once
// Trapezoidal ISO threads (page 1): screw or nut.

namespace trapezowe {

void FillSizes();
void FillPitches();
void ShowDimensions();

} // namespace trapezowe
