#pragma once
// Taper pipe threads NPT of ASME B1.20.1, in inches. Only D, n and the hand-tight engagement L1
// are tabulated; every other value of the standard's table follows from its formulas with the
// unrounded pitch, rounded as the table prints it: diameters to 5 decimals, lengths to 4.

#include "core/tolerance.h"

namespace b1201 {

using tolerance::Decimal;

// A value as the table prints it in inches, and in millimetres to 0.001 mm (the inch value
// rules; a millimetre figure is converted only to be read beside it): from the printed figure
// where the table prints one, else from the unrounded value.
struct Length {
    Decimal in, mm;
    long double exact = 0; // [in], unrounded
};

struct Basic {
    Length D, p;   // outside diameter of the pipe, pitch
    Length E0;     // pitch diameter at the small end of the screw
    Length L1, E1; // hand-tight engagement (the L1 gauge) and the pitch diameter there
    Length L2, E2; // effective thread of the screw and the pitch diameter at its end
    Length L3, E3; // wrench make-up of the nut, and the pitch diameter L1 + L3 into it
    Length V, L4;  // vanish thread, and the screw's overall thread L2 + V
    Length L5, E5; // complete threads of the screw and the pitch diameter at their end
    Length h, H;   // thread height and the fundamental triangle's
    Length K0;     // minor diameter at the small end, E0 - h
    Length L1L3;   // the nut's whole engagement L1 + L3
    Decimal L1Turns, L2Turns;
    int L3Turns = 0;
    // The product tolerance, ±1 turn on the L1 gauge: axially, and on the pitch diameter.
    Length tolAxial, tolDiameter;
};
Basic BasicValues(double D, double tpi, double L1);

// The screw's largest major and smallest minor diameter at the hand-tight plane: E1 ± h, in
// millimetres from the unrounded E1 and h.
struct Plane {
    Length major, minor;
};
Plane HandTight(const Basic& b);

// Where along the thread a measured diameter can lie [mm]: from the small end E0 to the end of
// the effective thread E2, the screw's major diameter E + h and the nut's minor diameter E - h.
struct Span {
    long double min = 0, max = 0;
};
Span ScrewMajorAlong(const Basic& b);
Span NutMinorAlong(const Basic& b);

// The minor diameter L1 + L3 into the nut, E3 - h: what a hole reamed before tapping must reach.
Length ReamedMinor(const Basic& b);

} // namespace b1201
