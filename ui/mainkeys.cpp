#include "ui/mainkeys.h"

#include "core/details.h"
#include "ui/guard.h"
#include "ui/main.h"
#include "ui/szczegoly.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Ctrl+C and Ctrl+D of the main window, ahead of what its controls make of them: the size
// editor deletes a character on Ctrl+D in some key schemes, and the pitch list copies its row.
class MainWindowKeys : public QObject {
public:
    explicit MainWindowKeys(TForm1* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != form_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool copy = key->matches(QKeySequence::Copy);
        const bool details = key->key() == Qt::Key_D && key->modifiers() == Qt::ControlModifier;
        if (!copy && !details)
            return false;
        if (copy) {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            if (edit != nullptr && edit->hasSelectedText())
                return false;
        }
        // Taking the override makes the key arrive as a key press, handled here once.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            if (copy)
                guard::Run([] {
                    const QString text = mainkeys::MainWindowText();
                    if (!text.isEmpty())
                        QGuiApplication::clipboard()->setText(text);
                });
            else
                guard::Run([] { TForm3::Open(); });
        }
        return true;
    }

private:
    TForm1* form_;
};

} // namespace

namespace mainkeys {

void Install(TForm1* form)
{
    szczegoly::Forget();
    qApp->installEventFilter(new MainWindowKeys(form));
}

QString MainWindowText()
{
    if (Form1 == nullptr)
        return {};
    const shown::Page shown = Form1->Shown();
    if (!shown.thread)
        return {};
    // The designation without classes.
    const QString designation =
        details::ReportOf(shown.family->details, *shown.thread, QString(), QString()).designation.value(0);
    return (QStringList{designation} + shown.rows).join(QLatin1Char('\n'));
}

} // namespace mainkeys
