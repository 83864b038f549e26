/*
 * Fills a thread record with the profile dimensions and core-circle properties of the metric,
 * trapezoidal, inch and pipe families. Later steps read fields that earlier ones stored, already
 * rounded to double, so the order inside a function matters. Each family ends by passing its own
 * core diameter to ComputeSection. The overloads without a record work on the shared
 * CurrentThread.
 */
#include "core/formulas.h"

#include "core/fpu.h"

#include <cmath>

namespace proc {

namespace {

using fpu::Step;
using L = long double;

} // namespace

void ComputeSection(double dc)
{
    ComputeSection(CurrentThread, dc);
}

void ComputeSection(ThreadValues& t, double dc)
{
    const L c = dc;
    // For dc = 10 the steps give about 78.54, 98.17, 196.35 and 490.87.
    Step(t.S, [&] { return c * c * fpu::kPi / 4.0L; });
    Step(t.Wx, [&] { return c * c * c * fpu::kPi / 32.0L; });
    Step(t.W0, [&] { return c * c * c * fpu::kPi / 16.0L; });
    Step(t.Ix, [&] { return c * c * c * c * fpu::kPi / 64.0L; });
}

void ComputeMetric()
{
    ComputeMetric(CurrentThread);
}

void ComputeMetric(ThreadValues& t)
{
    Step(t.H, [&] { return std::sqrt(3.0L) / 2.0L * L(t.P); });
    Step(t.d2, [&] { return L(t.d) - 0.75L * L(t.H); });
    Step(t.d1, [&] { return L(t.d) - 1.25L * L(t.H); });
    ComputeSection(t, t.d1);
}

// Crest clearance of the trapezoidal profile. The table gives 0.15 for P = 1.5, 0.25 for
// 2 to 5, 0.5 for 6 to 12 and 1 from 14 on; pitches between those ranges take the value of the
// range above them, so the table's own pitches keep their values.
long double CrestClearance(double P)
{
    if (P <= 1.5)
        return 0.15L;
    if (P <= 5)
        return 0.25L;
    if (P <= 12)
        return 0.5L;
    return 1.0L;
}

void ComputeTrapezoidal()
{
    ComputeTrapezoidal(CurrentThread);
}

void ComputeTrapezoidal(ThreadValues& t)
{
    const L ac = CrestClearance(t.P);
    Step(t.H, [&] { return L(t.P) / (2.0L * std::tan(fpu::kPi / 12.0L)); });
    Step(t.d2, [&] { return L(t.d) - L(t.P) / 2.0L; });
    Step(t.d3, [&] { return L(t.d) - 2.0L * (L(t.P) / 2.0L + ac); });
    Step(t.d1, [&] { return L(t.d) - L(t.P); });
    Step(t.D4, [&] { return L(t.d) + 2.0L * ac; });
    // The core is d3, which lies below d1 by twice the clearance: d = 20 and P = 4 give d3 = 15.5
    // and d1 = 16.
    ComputeSection(t, t.d3);
}

void ComputeInch()
{
    ComputeInch(CurrentThread);
}

void ComputeInch(ThreadValues& t)
{
    // H comes out in inches, so d must be in inches too. A zero n fails here, before any field
    // changes.
    Step(t.H, [&] { return 0.866025404L / L(t.n); });
    Step(t.d2, [&] { return L(t.d) - (6.0L * L(t.H)) / 8.0L; });
    Step(t.d1, [&] { return L(t.d) - (10.0L * L(t.H)) / 8.0L; });
    ComputeSection(t, t.d1);
}

void ComputePipeG()
{
    ComputePipeG(CurrentThread);
}

void ComputePipeG(ThreadValues& t)
{
    // P is overwritten from n first, because the four steps below read it.
    Step(t.P, [&] { return 25.4L / L(t.n); });
    Step(t.H, [&] { return 0.960491L * L(t.P); });
    Step(t.d2, [&] { return L(t.d) - 0.640327L * L(t.P); });
    Step(t.d1, [&] { return L(t.d) - 1.280654L * L(t.P); });
    Step(t.R, [&] { return 0.137329L * L(t.P); });
    ComputeSection(t, t.d1);
}

} // namespace proc
