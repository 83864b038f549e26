#pragma once
// What the program does before its window or its sheet: the data folder, the platform's start,
// and the sheet that --pdf asks for.

#include "app/commandline.h"

#include <QString>

namespace startup {

// Writes the sheet that --pdf asked for, made from the catalogue as the main window would show
// the thread, with no window. Returns the exit status: 0 written, 2 a designation that cannot be read
// (or a thread the window cannot show), 1 a file that cannot be written or a data file or
// picture that cannot be read; a failure prints one line.
int WriteSheet(const SheetRequest& sheet);

// In sheet mode Qt's own messages (such as the one for a missing XDG_RUNTIME_DIR) are not
// printed: the one line the program prints is all its standard error holds.
void SilenceQtMessages();

// The program reads its files by bare name from its working directory. The installed program
// (a data folder share/tarnex beside its bin) stays there only when it holds every data file
// and picture, and works in its data folder otherwise. Needs the application object (for the
// program's own folder).
void ChooseDataFolder();

// Around the application object's construction: when Qt can start no platform plugin (no
// display), the program ends with one line and status 1 instead of Qt's abort. Qt's messages
// from a start that succeeds are passed on once it has.
void WatchPlatformStart(int argc, char* argv[]);
void PlatformStarted();

} // namespace startup
