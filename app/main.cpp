// Tarnex: a reference and calculator for screw threads.

#include "ui/errorbox.h"
#include "ui/guard.h"
#include "ui/info.h"
#include "ui/main.h"

#include "core/separator.h"

#include <QApplication>

namespace {

// The system announces a change of its regional settings to the application; the decimal
// separator of every shown number follows it.
class LocaleWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange && watched == qApp)
            separator::ReadFromSystem();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    separator::ReadFromSystem();
    LocaleWatcher watcher;
    app.installEventFilter(&watcher);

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
