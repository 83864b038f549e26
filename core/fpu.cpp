#include "core/fpu.h"

#include "core/errors.h"

#include <cfenv>

namespace fpu {

void Clear()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

void Check()
{
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised == 0)
        return;
    std::feclearexcept(FE_ALL_EXCEPT);
    // One step raises one kind of failure in practice; the order follows how severe the step's
    // fault is (an invalid operand makes the other flags meaningless).
    if (raised & FE_INVALID)
        throw errors::MathError(errors::kInvalidOperation);
    if (raised & FE_DIVBYZERO)
        throw errors::MathError(errors::kDivisionByZero);
    throw errors::MathError(errors::kOverflow);
}

double Store(long double value)
{
    // volatile keeps the conversion (which may raise the overflow flag) before the test.
    volatile double stored = static_cast<double>(value);
    Check();
    return stored;
}

} // namespace fpu
