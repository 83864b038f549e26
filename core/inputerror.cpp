/*
 * Maps input errors to their Polish messages and passes them to a replaceable box function held in
 * one file-wide variable.
 */
#include "core/inputerror.h"

namespace proc {

namespace {

MessageBoxFunction g_inputErrorBox;

} // namespace

QString InputErrorMessage(InputError error)
{
    switch (error) {
    case InputError::BadPitch: return QStringLiteral("Nieprawidłowy skok");
    case InputError::NoPitchChosen: return QStringLiteral("Niewybrano skoku");
    case InputError::BadDiameter: return QStringLiteral("Nieprawidłowa srednica");
    }
    return {};
}

void ShowInputError(InputError error)
{
    const QString message = InputErrorMessage(error);
    // Calling an empty std::function would throw, so errors raised before a box is installed are
    // dropped silently.
    if (message.isEmpty() || !g_inputErrorBox)
        return;
    g_inputErrorBox(message);
}

void SetInputErrorBox(MessageBoxFunction show)
{
    g_inputErrorBox = std::move(show);
}

} // namespace proc
