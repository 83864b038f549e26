#pragma once
// The two kinds of message box: input errors (error icon, one OK button) and the default
// exception handler (stop icon, one OK button, the message with its closing period). Both are
// modal. The windows install the real box (ui/modalbox.h); tests and `--pdf` install their own
// through SetBoxFunction, so that nothing waits for a click. No widget here: `--pdf` links it.

#include <QString>

#include <exception>
#include <functional>

namespace errorbox {

enum class Kind { InputError, Exception };

using BoxFunction = std::function<void(Kind kind, const QString& caption, const QString& text)>;

// Replaces how a box is shown. Without a function (none installed, or an empty one) the
// message goes to standard error.
void SetBoxFunction(BoxFunction show);

// Shows an input error's message.
void ShowInputErrorBox(const QString& message);

// The default exception handler: shows the failure's message, a period appended when its last
// character sorts after ".", under the application title.
void ShowException(const QString& message);
void HandleCurrentException();

// The application title: the program file's name without folder and extension, every
// character after the first in lower case.
QString ApplicationTitle();

// The message as the exception box shows it.
QString WithClosingPeriod(const QString& message);

} // namespace errorbox
