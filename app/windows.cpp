// The windows module: what the program does when it opens its windows (app/windows.h).

#include "app/windows.h"
#include "app/startup.h"
#include "core/recordfile.h"
#include "core/separator.h"
#include "families/family.h"
#include "ui/accessibility.h"
#include "ui/guard.h"
#include "ui/info.h"
#include "ui/localewatch.h"
#include "ui/main.h"
#include "ui/modalbox.h"

#include <QApplication>

extern "C" Q_DECL_EXPORT int TarnexWindows(int* argc, char** argv)
{
    startup::WatchPlatformStart(*argc, argv);
    QApplication app(*argc, argv);
    startup::PlatformStarted();
    // The launcher's id: a Wayland compositor and the task bar match the window with it.
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNEX_DESKTOP_ID));
    startup::ChooseDataFolder();
    accessibility::LoadQtTranslations();
    separator::ReadFromSystem();
    errorbox::SetBoxFunction(errorbox::ShowModalBox);
    new LocaleWatcher(&app);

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
