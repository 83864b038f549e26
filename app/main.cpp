// Tarnex: a reference and calculator for screw threads.

#include "ui/main.h"
#include "app/startup.h"
#include "ui/accessibility.h"
#include "ui/errorbox.h"
#include "ui/guard.h"
#include "ui/info.h"
#include "ui/localewatch.h"

#include "core/recordfile.h"
#include "core/separator.h"
#include "families/family.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    // Before the application object, which needs a display: --help works in any terminal.
    startup::SheetRequest sheet;
    if (const int code = startup::ReadCommandLine(argc, argv, sheet); code >= 0)
        return code;
    // The sheet alone needs no display: the window it reads is never shown. (A desktop's own
    // platform setting would ask for one; Qt's -platform option still chooses.)
    if (sheet.asked) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // One designation is read in the whole run: compiling each pattern of the readers to
        // machine code before its one match costs more than the matches themselves.
        if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
            qputenv("QT_ENABLE_REGEXP_JIT", "0");
        startup::SilenceQtMessages();
    }
    startup::WatchPlatformStart(argc, argv);
    // The sheet is painted on a PDF writer: the widgets' application (its style, its
    // widgets' set-up) would be most of what --pdf does beyond a bare PDF writer.
    const std::unique_ptr<QGuiApplication> app =
        sheet.asked ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QApplication>(argc, argv);
    startup::PlatformStarted();
    // The launcher's id: a Wayland compositor and the task bar match the window with it.
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNEX_DESKTOP_ID));
    startup::ChooseDataFolder();
    separator::ReadFromSystem();
    // The sheet holds no text of Qt's own: only the windows need Qt's translations.
    if (sheet.asked)
        return startup::WriteSheet(sheet);
    accessibility::LoadQtTranslations();
    new LocaleWatcher(app.get());

    // Records that mean no thread would show sizes such as -2,19E220: one box naming the file.
    {
        // The check and the first page walk each file once, whole, instead of a read per record;
        // the window's later walks read the files as they are then.
        const recordfile::Kept kept;
        bool sound = false;
        guard::Run([&sound] {
            family::CheckDataFiles();
            sound = true;
        });
        if (!sound)
            return 1;
        guard::Run([] { Form1 = new TForm1(); });
        if (!Form1)
            return 1;
    }
    Form1->show();
    const int code = QApplication::exec();
    TForm2::DestroyAll();
    delete Form1;
    Form1 = nullptr;
    return code;
}
