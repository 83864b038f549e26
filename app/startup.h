#pragma once
// What the program does before its window: the command line and the choice of data folder.

#include <QString>

namespace startup {

// What --pdf asks for: the sheet of a designation written to a file, no window shown.
struct SheetRequest {
    bool asked = false;  // --pdf given; otherwise the window as usual
    QString file;        // as given, its bytes kept (sysfile::DecodeName)
    QString path;        // the file's absolute path, the same way
    int pathFailure = 0; // why there is none (the working folder is gone)
    QString designation;
};

// Reads the command line: prints the help or the version, or reports a wrong argument.
// Returns the exit status when the program should end there, -1 when it should go on (with
// `sheet` filled when --pdf was given). Needs no application object, so the help is there
// without a display.
int ReadCommandLine(int argc, char* argv[], SheetRequest& sheet);

// Writes the sheet that --pdf asked for, through the main window's own handlers on a window
// that is never shown. Returns the exit status: 0 written, 2 a designation that cannot be read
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
