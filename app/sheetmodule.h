#pragma once
// The sheet that --pdf writes is made in a module of its own (libtarnexpdf), as the windows are
// (app/windows.h): the program itself holds its command line and the modules' lookup alone, so
// that it maps little of its own before it hands over to either. The module holds its own copy
// of the program's code below the windows and shares no state with the program.

#include "app/commandline.h"

namespace sheetmodule {

// The module's one entry: everything the program does after its command line for --pdf (a Qt
// Gui application with no display, the data folder, the sheet written). `argc` outlives the
// application object, as Qt asks. Returns the exit status.
using Entry = int (*)(int* argc, char** argv, const startup::SheetRequest* sheet);
inline constexpr const char* kEntry = "TarnexSheet";
inline constexpr const char* kModule = "tarnexpdf";

} // namespace sheetmodule
