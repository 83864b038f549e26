#pragma once
// The main window's own keys: Ctrl+D opens the details window; Ctrl+C copies the designation
// and the result rows, unless the size text has a selection, which it copies as usual.

#include <QString>

class TForm1;

namespace mainkeys {

// Catches the two keys ahead of the main window's controls.
void Install(TForm1* form);

// What Ctrl+C puts on the clipboard in the main window; empty while no thread is computed.
QString MainWindowText();

} // namespace mainkeys
