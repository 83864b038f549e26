#pragma once
// The program's command line, read before anything else: the help, the version, the sheet that
// --pdf asks for, or the windows. Qt Core only, and no application object.

#include <QString>

#include <cstdio>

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

// Writes `text` to `stream` in UTF-8, at once: the program's lines on its standard streams.
void Print(std::FILE* stream, const QString& text);

} // namespace startup
