#pragma once
// Floating-point failures are found from the status flags, never from signals: a step clears
// the flags, computes in extended precision and hands its result to Store(), which rounds it to
// a double and raises the failure that the flags show.

namespace fpu {

// Clears the invalid, division-by-zero and overflow flags (and the others, which we ignore).
void Clear();

// Throws errors::MathError when a flag of a failure is raised since the last Clear().
void Check();

// Rounds an extended value to the nearest double and checks the flags, so a result too large
// for a double fails with "Floating point overflow" like any other overflow.
double Store(long double value);

// One formula step: the flags are cleared before the expression is evaluated, and its extended
// result is stored into `field` as the nearest double, with any failure of this step raised.
template <class Expression>
void Step(double& field, Expression expression)
{
    Clear();
    field = Store(expression());
}

// pi as the nearest 80-bit extended value.
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;

} // namespace fpu
