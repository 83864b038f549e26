#pragma once
// The real message box behind errorbox: modal, one OK button, over the active window.

#include "ui/errorbox.h"

namespace errorbox {

// Shows one box and returns once the user has closed it; install it with SetBoxFunction.
void ShowModalBox(Kind kind, const QString& caption, const QString& text);

} // namespace errorbox
