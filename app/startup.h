#pragma once
// What the program does before its window: the command line and the choice of data folder.

namespace startup {

// Reads the command line: prints the help or the version, or reports a wrong argument.
// Returns the exit status when the program should end there, -1 when it should go on.
// Needs no application object, so the help is there without a display.
int ReadCommandLine(int argc, char* argv[]);

// The program reads its files by bare name from its working directory. Started elsewhere, with
// none of them at hand, it works in the installed data folder instead, when there is one.
// Needs the application object (for the program's own folder).
void ChooseDataFolder();

} // namespace startup
