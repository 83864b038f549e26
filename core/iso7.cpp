/*
 * Computes taper pipe thread sizes in decimals of fixed places, so sums and differences of rounded
 * values stay exact. BasicValues gives the diameters at the gauge plane and LengthsOf the axial
 * lengths; At then moves the diameters along the cone, and the end, hole and span functions build
 * on that.
 */
#include "core/iso7.h"

#include "core/taper.h"

namespace iso7 {

using tolerance::Round;
using L = long double;

namespace {

// Parallel form: H = 0.960491 P, r = 0.137329 P; the taper form's H follows from
// (P/2)(cot 27.5° - tan²φ tan 27.5°) with tan φ = 1/32, and its r keeps h equal.
struct FormFactors {
    long double H, r;
};

FormFactors FactorsOf(Form form)
{
    return form == Form::Taper ? FormFactors{0.960237L, 0.137278L} : FormFactors{0.960491L, 0.137329L};
}

Decimal Tenths(double mm)
{
    return Round(mm, 1);
}

// Quarter turns of the exact pitch, to 0.1 mm.
Decimal TurnsLength(int quarters, double tpi)
{
    // Rounds once, from the unrounded pitch: 4 quarters at 11 per inch give 2.309..., so 2.3.
    return Round(L(quarters) / 4 * 25.4L / L(tpi), 1);
}

} // namespace

Basic BasicValues(double d, double tpi, Form form)
{
    const FormFactors f = FactorsOf(form);
    Basic b;
    b.P = Round(25.4L / L(tpi), 3);
    // The factors multiply the rounded pitch: at 11 per inch P is 2.309 and h = 1.4785... becomes
    // 1.479.
    const L P = b.P.Value();
    b.H = Round(f.H * P, 3);
    b.h = Round(0.640327L * P, 3);
    b.r = Round(f.r * P, 3);
    b.d = Round(d, 3);
    b.d2 = b.d - b.h;
    b.d1 = b.d2 - b.h;
    return b;
}

Lengths LengthsOf(const Size& s)
{
    Lengths l;
    l.a = Tenths(s.a);
    l.T1 = TurnsLength(s.gaugeTol, s.tpi);
    l.aMax = l.a + l.T1;
    l.aMin = l.a - l.T1;
    l.T2 = TurnsLength(s.planeTol, s.tpi);
    l.fitting = TurnsLength(s.fitting, s.tpi);
    l.usefulBasic = l.a + l.fitting;
    l.usefulMax = l.aMax + l.fitting;
    l.usefulMin = l.aMin + l.fitting;
    return l;
}

Diameters At(const Basic& b, Decimal x)
{
    return {taper::Along(b.d, x), taper::Along(b.d2, x), taper::Along(b.d1, x)};
}

Diameters SmallEnd(const Basic& b, const Lengths& l)
{
    // Negating the units at the same decimals puts the plane on the small side.
    return At(b, {-l.a.units, l.a.decimals});
}

Diameters UsefulEnd(const Basic& b, const Lengths& l)
{
    return At(b, l.fitting);
}

tolerance::NutLimits Rp(const Basic& b, double rpTol)
{
    const Decimal tol = Round(rpTol, 3);
    tolerance::NutLimits n;
    n.D = {b.d + tol, b.d - tol};
    n.D2 = {b.d2 + tol, b.d2 - tol};
    n.D1 = {b.d1 + tol, b.d1 - tol};
    return n;
}

Decimal HoleLimit(const Basic& b, double length)
{
    const Decimal x = Tenths(length);
    // The negative position makes the hole narrower the deeper the thread runs.
    return taper::Along(b.d1, {-x.units, x.decimals});
}

Span ScrewMajorAlong(const Basic& b, const Lengths& l)
{
    return {SmallEnd(b, l).d, UsefulEnd(b, l).d};
}

Span NutMinorAlong(const Basic& b, double usefulT)
{
    // The minimum lies at the thread's depth, the maximum at the face, half a pitch toward the
    // large end.
    return {HoleLimit(b, usefulT), taper::Along(b.d1, PlaneBehindFace(b))};
}

Decimal PlaneBehindFace(const Basic& b)
{
    // Times 5 with one more decimal halves without losing an odd last digit: 2.309 becomes 1.1545.
    return {b.P.units * 5, b.P.decimals + 1};
}

} // namespace iso7
