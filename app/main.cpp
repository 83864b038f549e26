// Tarnex: a reference and calculator for screw threads.

#include "ui/main.h"
#include "ui/accessibility.h"
#include "ui/errorbox.h"
#include "ui/guard.h"
#include "ui/info.h"
#include "ui/localewatch.h"

#include "core/separator.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    accessibility::LoadQtTranslations();
    separator::ReadFromSystem();
    new LocaleWatcher(&app);

    guard::Run([] { Form1 = new TForm1(); });
    if (!Form1)
        return 1;
    Form1->show();
    const int code = app.exec();
    TForm2::DestroyAll();
    delete Form1;
    Form1 = nullptr;
    return code;
}
