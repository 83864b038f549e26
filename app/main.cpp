// Tarnex: a reference and calculator for screw threads.

#include "app/startup.h"
#include "app/windows.h"

#include "core/separator.h"
#include "core/sysfile.h"
#include "ui/modules.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

// The windows are the module's (app/windows.h). Loaded before anything of the program's own
// is set up here, so that the module starts from its own state as a program would.
int StartWindows(int& argc, char* argv[])
{
    const modules::Loaded module = modules::Load(QString::fromLatin1(windows::kModule), windows::kEntry);
    if (!module.entry) {
        const QString program =
            argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QStringLiteral("tarnex");
        QString reason = module.failure;
        reason.replace(u'\n', u' ');
        std::fprintf(stderr, "%s\n",
                     QStringLiteral("%1: nie można wczytać modułu okien %2: %3")
                         .arg(program, sysfile::ShownName(sysfile::EncodeName(module.file)), reason)
                         .toUtf8()
                         .constData());
        return 1;
    }
    return reinterpret_cast<windows::Entry>(module.entry)(&argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    // Before the application object, which needs a display: --help works in any terminal.
    startup::SheetRequest sheet;
    if (const int code = startup::ReadCommandLine(argc, argv, sheet); code >= 0)
        return code;
    if (!sheet.asked)
        return StartWindows(argc, argv);
    // The sheet alone needs no display: no window is made. (A desktop's own platform setting
    // would ask for one; Qt's -platform option still chooses.)
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // One designation is read in the whole run: compiling each pattern of the readers to
    // machine code before its one match costs more than the matches themselves.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
    startup::SilenceQtMessages();
    startup::WatchPlatformStart(argc, argv);
    // The sheet is painted on a PDF writer: a Gui application, no widgets in the process.
    const QGuiApplication app(argc, argv);
    startup::PlatformStarted();
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNEX_DESKTOP_ID));
    startup::ChooseDataFolder();
    separator::ReadFromSystem();
    // The sheet holds no text of Qt's own: only the windows need Qt's translations.
    return startup::WriteSheet(sheet);
}
