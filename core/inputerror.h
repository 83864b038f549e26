#pragma once
// The input errors of the pages and their messages, shown through the box the window installs.

#include <QString>

#include <cstdint>
#include <functional>

namespace proc {

enum class InputError : std::uint8_t { BadPitch = 1, NoPitchChosen = 2, BadDiameter = 3 };

// The message of an input error, empty for a value that has none.
QString InputErrorMessage(InputError error);

// Shows the message of `error` in a modal error box and returns once the user has closed it.
// Any other value shows nothing.
void ShowInputError(InputError error);

// The box itself is the window side's; it installs the function that shows one message.
using MessageBoxFunction = std::function<void(const QString& message)>;
void SetInputErrorBox(MessageBoxFunction show);

} // namespace proc
