#pragma once
// The two kinds of message box: input errors (error icon, one OK button) and the default
// exception handler (stop icon, one OK button, the message with its closing period). Both are
// modal. Tests replace the box through SetBoxFunction so that nothing waits for a click.

#include <QString>

#include <exception>
#include <functional>

namespace errorbox {

enum class Kind { InputError, Exception };

using BoxFunction = std::function<void(Kind kind, const QString& caption, const QString& text)>;

// Replaces how a box is shown; an empty function restores the real modal box.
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
