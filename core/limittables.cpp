#include "core/limittables.h"

namespace limittables {

#include "core/limittables.inc"

} // namespace limittables
