// Tarnex: a reference and calculator for screw threads.

#include "app/commandline.h"
#include "app/sheetmodule.h"
#include "app/windows.h"

#include "core/sysfile.h"
#include "ui/modules.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// The windows and the sheet are modules of their own (app/windows.h, app/sheetmodule.h), loaded
// before anything of the program's own is set up here, so that each starts from its own state as
// a program would. A module that cannot be loaded is said in one line, naming its file.
QFunctionPointer EntryOf(int argc, char* argv[], const char* name, const char* symbol, const QString& what)
{
    const modules::Loaded module = modules::Load(QString::fromLatin1(name), symbol);
    if (!module.entry) {
        const QString program =
            argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QStringLiteral("tarnex");
        QString reason = module.failure;
        reason.replace(u'\n', u' ');
        std::fprintf(stderr, "%s\n",
                     QStringLiteral("%1: nie można wczytać modułu %2 %3: %4")
                         .arg(program, what, sysfile::ShownName(sysfile::EncodeName(module.file)), reason)
                         .toUtf8()
                         .constData());
    }
    return module.entry;
}

} // namespace

int main(int argc, char* argv[])
{
    // Before the application object, which needs a display: --help works in any terminal.
    startup::SheetRequest sheet;
    if (const int code = startup::ReadCommandLine(argc, argv, sheet); code >= 0)
        return code;
    if (!sheet.asked) {
        const QFunctionPointer start = EntryOf(argc, argv, windows::kModule, windows::kEntry, QStringLiteral("okien"));
        return start ? reinterpret_cast<windows::Entry>(start)(&argc, argv) : 1;
    }
    const QFunctionPointer write =
        EntryOf(argc, argv, sheetmodule::kModule, sheetmodule::kEntry, QStringLiteral("arkusza"));
    return write ? reinterpret_cast<sheetmodule::Entry>(write)(&argc, argv, &sheet) : 1;
}
