#pragma once
// Every handler runs through a guard: an exception must never cross Qt's event loop, so the
// guard hands it to the default exception handler and the loop goes on.

#include "ui/errorbox.h"

#include <utility>

namespace guard {

template <class Handler>
void Run(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        errorbox::HandleCurrentException();
    }
}

// A slot that runs `handler` through the guard; it takes no signal arguments.
template <class Handler>
auto Guarded(Handler handler)
{
    return [handler = std::move(handler)]() { Run(handler); };
}

} // namespace guard
