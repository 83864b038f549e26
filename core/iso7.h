#pragma once
// Taper pipe threads of ISO 7-1 (PN-EN 10226-1 and -2): the screw R, the taper nut Rc and the
// parallel nut Rp. The diameters are basic at the gauge plane; the tolerances are axial
// positions of that plane, in turns of the thread, except the Rp nut's ± on its diameters.

#include "core/tolerance.h"

#include <QString>

#include <optional>

namespace iso7 {

using tolerance::Decimal;

// One size as the standard's table gives it.
struct Size {
    double d = 0;       // gauge diameter [mm]
    double tpi = 0;     // threads per inch
    double a = 0;       // gauge length: gauge plane to the small end of the screw [mm]
    int gaugeTol = 0;   // T1/2, quarter turns
    int planeTol = 0;   // T2/2 of the nut's gauge plane, quarter turns
    int fitting = 0;    // fitting allowance, quarter turns
    double rpTol = 0;   // ± on D, D2 and D1 of Rp [mm], as printed
    double usefulT = 0; // the nut's useful thread without run-out [mm]
    double usefulL = 0; // with run-out [mm]; 0 where none is given
};

// The profile of R and Rc, and the parallel one of Rp (as G's): h is the same in both.
enum class Form { Taper, Parallel };

// Basic values at 3 decimals: P = 25.4/n and the factors of P, each rounded, then d2 = d - h and
// d1 = d - 2h at the gauge plane.
struct Basic {
    Decimal d, d2, d1, P, H, h, r;
};
Basic BasicValues(double d, double tpi, Form form);

// The lengths along the axis [mm]: the turns times P rounded to 0.1 mm, then their sums as the
// standard adds them.
struct Lengths {
    Decimal a, T1, aMax, aMin;                 // gauge length and its limits
    Decimal T2;                                // the nut's gauge plane, either side of its position
    Decimal fitting;                           // useful thread beyond the gauge plane
    Decimal usefulBasic, usefulMax, usefulMin; // the screw's least useful thread from its small end
};
Lengths LengthsOf(const Size& size);

// d, d2 and d1 at a plane.
struct Diameters {
    Decimal d, d2, d1;
};
// At `x` beyond the gauge plane toward the large end; a negative x lies toward the small end.
Diameters At(const Basic& b, Decimal x);
// The screw's small end, a from the gauge plane, and the end of its least useful thread.
Diameters SmallEnd(const Basic& b, const Lengths& l);
Diameters UsefulEnd(const Basic& b, const Lengths& l);

// Where along the thread a measured diameter can lie [mm]: the screw's major diameter from its
// small end to the end of its least useful thread, the taper nut's minor diameter from the depth
// of its useful thread t to its face (the gauge plane lies P/2 behind the face).
struct Span {
    Decimal min, max;
};
Span ScrewMajorAlong(const Basic& b, const Lengths& l);
Span NutMinorAlong(const Basic& b, double usefulT);

// Rp: D, D2 and D1 each the basic value ± the tolerance.
tolerance::NutLimits Rp(const Basic& b, double rpTol);

// The largest straight hole for Rc with a useful thread `length` deep: D1 - length/16, exact.
Decimal HoleLimit(const Basic& b, double length);

// The nut's gauge plane lies half a pitch behind its face (the chamfer): P/2 [mm], exact.
Decimal PlaneBehindFace(const Basic& b);

} // namespace iso7
