#pragma once
// Result rows that several pages write alike, from the current-thread record.

namespace results {

// S, Ix, Wx and W0 of the core circle into Label5 to Label8, in millimetre units or, above the
// page's threshold, in centimetre units (the stored values stay in millimetres).
void WriteSection(bool centimetres);

// The results of the two pipe pages: d, d2, d1, H and R, no section and no series, and P.
void WriteRoundedProfile();

} // namespace results
