#pragma once
// What the program does before its window: the command line and the choice of data folder.

namespace startup {

// Reads the command line: prints the help or the version, or reports a wrong argument.
// Returns the exit status when the program should end there, -1 when it should go on.
// Needs no application object, so the help is there without a display.
int ReadCommandLine(int argc, char* argv[]);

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
