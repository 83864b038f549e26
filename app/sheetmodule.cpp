// The sheet module: what the program does for --pdf after its command line (app/sheetmodule.h).

#include "app/sheetmodule.h"
#include "app/startup.h"
#include "core/separator.h"

#include <QGuiApplication>

extern "C" Q_DECL_EXPORT int TarnexSheet(int* argc, char** argv, const startup::SheetRequest* sheet)
{
    // The sheet alone needs no display: no window is made. (A desktop's own platform setting
    // would ask for one; Qt's -platform option still chooses.)
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // One designation is read in the whole run: compiling each pattern of the readers to
    // machine code before its one match costs more than the matches themselves.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
    startup::SilenceQtMessages();
    startup::WatchPlatformStart(*argc, argv);
    // The sheet is painted on a PDF writer: a Gui application, no widgets in the process.
    const QGuiApplication app(*argc, argv);
    startup::PlatformStarted();
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNEX_DESKTOP_ID));
    startup::ChooseDataFolder();
    separator::ReadFromSystem();
    // The sheet holds no text of Qt's own: only the windows need Qt's translations.
    return startup::WriteSheet(*sheet);
}
