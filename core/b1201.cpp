#include "core/b1201.h"

#include "core/taper.h"

namespace b1201 {

using tolerance::Round;
using L = long double;

namespace {

// The table's vanish thread is 3.47 turns written as 3.4695 p: that factor alone reproduces
// every printed V (3.47 p gives 0.2479 for 14 threads where the table prints 0.2478).
constexpr L kVanish = 3.4695L;

// The table's printed value, and its millimetres as a reader converts the printed figure.
Length Of(L exact, int decimals)
{
    const Decimal in = Round(exact, decimals);
    return {in, tolerance::ToMillimetres(in), exact};
}

// A sum the table writes as the sum of its printed terms.
Length Sum(const Length& a, const Length& b)
{
    const Decimal in = a.in + b.in;
    return {in, tolerance::ToMillimetres(in), a.exact + b.exact};
}

// A diameter the table does not print: its millimetres from the unrounded value.
Length Unprinted(const Decimal& in, L exact)
{
    return {in, Round(exact * 25.4L, 3), exact};
}

} // namespace

Basic BasicValues(double D, double tpi, double L1)
{
    const L n = tpi;
    const L p = 1 / n;
    const L taper = taper::kTaper;
    const L E0 = L(D) - (0.050L * L(D) + 1.1L) * p;
    const L L2 = (0.80L * L(D) + 6.8L) * p;
    Basic b;
    b.D = Of(D, 4);
    b.p = Of(p, 5);
    b.E0 = Of(E0, 5);
    b.L1 = Of(L1, 4);
    b.E1 = Of(E0 + L(L1) / taper, 5);
    b.L2 = Of(L2, 4);
    b.E2 = Of(E0 + L2 / taper, 5);
    // 3 turns of wrench make-up, 2 for 8 threads per inch.
    b.L3Turns = n > 8 ? 3 : 2;
    const L L3 = b.L3Turns * p;
    b.L3 = Of(L3, 4);
    b.E3 = Of(E0 - L3 / taper, 5);
    b.V = Of(kVanish * p, 4);
    b.L4 = Sum(b.L2, b.V);
    const L L5 = L2 - 2 * p;
    b.L5 = Of(L5, 4);
    b.E5 = Of(E0 + L5 / taper, 5);
    b.h = Of(0.8L * p, 5);
    b.H = Of(0.866025L * p, 5);
    b.K0 = Of(E0 - 0.8L * p, 4);
    b.L1L3 = Sum(b.L1, b.L3);
    b.L1Turns = Round(L(L1) * n, 2);
    b.L2Turns = Round(0.80L * L(D) + 6.8L, 2);
    b.tolAxial = b.p;
    b.tolDiameter = Of(p / taper, 5);
    return b;
}

Plane HandTight(const Basic& b)
{
    return {Unprinted(b.E1.in + b.h.in, b.E1.exact + b.h.exact), Unprinted(b.E1.in - b.h.in, b.E1.exact - b.h.exact)};
}

Span ScrewMajorAlong(const Basic& b)
{
    return {(b.E0.exact + b.h.exact) * 25.4L, (b.E2.exact + b.h.exact) * 25.4L};
}

Span NutMinorAlong(const Basic& b)
{
    return {(b.E0.exact - b.h.exact) * 25.4L, (b.E2.exact - b.h.exact) * 25.4L};
}

Length ReamedMinor(const Basic& b)
{
    return Unprinted(b.E3.in - b.h.in, b.E3.exact - b.h.exact);
}

} // namespace b1201
