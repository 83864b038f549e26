#include "core/thread.h"

namespace proc {

ThreadValues CurrentThread;

} // namespace proc
