#include "core/engagementtables.h"

namespace engagementtables {

#include "core/engagementtables.inc"

} // namespace engagementtables
