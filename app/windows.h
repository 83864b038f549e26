#pragma once
// The program's windows live in a module of their own (libtarnexgui), which the program loads
// when it starts them: `--pdf`, `--help` and `--version` never map Qt Widgets. The module holds
// its own copy of the program's code below the windows and shares no state with the program.

namespace windows {

// The module's one entry: everything the program does after its command line when it opens its
// windows (the application object, the data folder, the check of the data files, the main
// window and its event loop). `argc` outlives the application object, as Qt asks. Returns the
// exit status.
using Entry = int (*)(int* argc, char** argv);
inline constexpr const char* kEntry = "TarnexWindows";
inline constexpr const char* kModule = "tarnexgui";

} // namespace windows
