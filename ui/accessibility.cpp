#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTranslator>

#include <algorithm>

namespace accessibility {

namespace {

// Names for assistive technology. A control with a caption is named by it; these say what the
// others are, and what a label is while its text is empty. A result label is named by its row's
// caption and its value together ("d = 12 [mm]"), as a sighted user reads the row.

struct AccessibleRow {
    const char* name;
    const char* role;
    const char* caption; // the result row's caption control, or nullptr
};

constexpr AccessibleRow kAccessible[] = {
    {"PageControl1", "Rodzaj gwintu", nullptr},
    {"ComboBox1", "Rozmiar", nullptr},
    {"ListBox1", "Skok", nullptr},
    {"Image1", "Rysunek zarysu", nullptr},
    {"SpeedButton1", "O programie", nullptr},
    {"StaticText1", "Rozdzielacz", nullptr},
    {"StaticText6", "S", nullptr},
    {"StaticText7", "Ix", nullptr},
    {"StaticText8", "Wx", nullptr},
    {"StaticText9", "W0", nullptr},
    {"Label1", "d", "StaticText2"},
    {"Label2", "d2", "StaticText3"},
    {"Label3", "d1", "StaticText4"},
    {"Label4", "H", "StaticText5"},
    {"Label10", "P", "StaticText11"},
    {"Label9", "szereg", "StaticText10"},
    {"Label5", "S", "StaticText6"},
    {"Label6", "Ix", "StaticText7"},
    {"Label7", "Wx", "StaticText8"},
    {"Label8", "W0", "StaticText9"},
    {"Label11", "Numer normy", nullptr},
    {"Label12", "Tytuł normy", nullptr},
    {"Label13", "Numer drugiej normy", nullptr},
    {"Label14", "Tytuł drugiej normy", nullptr},
};

// Set on the window's labels from the table above. Qt makes a label's accessible interface as
// soon as the label gets its first text, before the table is applied, so the interface reads
// them when it is asked.
constexpr char kRoleProperty[] = "tarnexAccessibleRole";
constexpr char kCaptionProperty[] = "tarnexAccessibleCaption";

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QLabel* label = static_cast<QLabel*>(widget());
        const QString value = label->text().simplified();
        const QString role = label->property(kRoleProperty).toString();
        const QString captionName = label->property(kCaptionProperty).toString();
        const QLabel* caption =
            captionName.isEmpty() || !label->parentWidget()
                ? nullptr
                : label->parentWidget()->findChild<QLabel*>(captionName, Qt::FindDirectChildrenOnly);
        if (!caption)
            return value.isEmpty() ? role : value;
        QString row = caption->text().simplified();
        if (row.isEmpty())
            row = role;
        if (value.isEmpty()) {
            // "d = " alone reads as an unfinished sentence; the row's name says it all.
            while (row.endsWith(QLatin1Char('=')) || row.endsWith(QLatin1Char(':')))
                row = row.chopped(1).trimmed();
            return row;
        }
        return row + QLatin1Char(' ') + value;
    }
};

// A size or class box keeps its name while its value changes. Qt's own interface for a combo
// box names it by its current text on Linux ("10"), so that the box no longer says what it is;
// here the name is the box's accessible name, else its label's text, and the current text is
// its value. The rest is what a screen reader expects of a combo box: the list and the editor
// as children, and the action that opens the list.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->isEditable() && box()->lineEdit() ? box()->lineEdit()->text() : box()->currentText();
        // The accessible name, or the buddy label's text, as for any other input.
        const QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            return box()->currentText();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        s.editable = box()->isEditable();
        return s;
    }

    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        QLineEdit* editor = box()->isEditable() ? box()->lineEdit() : nullptr;
        if (editor && QRect(editor->mapToGlobal(QPoint(0, 0)), editor->size()).contains(x, y))
            return child(1);
        return nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (box()->view() && box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// The program's own windows, TForm1 and up: Qt takes a window made from a plain widget for a
// client area ("filler" to a screen reader). The main window is a frame, the others dialogs.
bool IsProgramWindowClass(const char* className)
{
    // "TForm" and digits: compiling a regular expression for it was a part of start-up.
    const QLatin1StringView name(className);
    const QLatin1StringView digits = name.sliced(std::min<qsizetype>(5, name.size()));
    return name.startsWith(QLatin1StringView("TForm")) && !digits.isEmpty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool InProgramWindow(const QWidget* widget)
{
    return IsProgramWindowClass(widget->window()->metaObject()->className());
}

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QLabel")) {
        for (QObject* owner = object->parent(); owner; owner = owner->parent())
            if (owner->inherits("TForm1"))
                return new LabelAccessible(static_cast<QLabel*>(object));
        return nullptr;
    }
    if (className == QLatin1String("QComboBox"))
        return InProgramWindow(widget) ? new ComboAccessible(static_cast<QComboBox*>(widget)) : nullptr;
    // Asked once per class from the most derived one up: answered for the window's own class.
    if (widget->isWindow() && className == QLatin1String(object->metaObject()->className()) &&
        IsProgramWindowClass(object->metaObject()->className()))
        return new QAccessibleWidget(widget,
                                     widget->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallLabelNames()
{
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
}

void NameControls(QWidget* form)
{
    for (const AccessibleRow& row : kAccessible) {
        QWidget* widget = form->findChild<QWidget*>(QString::fromLatin1(row.name));
        if (!widget)
            continue;
        if (qobject_cast<QLabel*>(widget)) {
            widget->setProperty(kRoleProperty, QString::fromUtf8(row.role));
            if (row.caption)
                widget->setProperty(kCaptionProperty, QString::fromLatin1(row.caption));
        } else {
            widget->setAccessibleName(QString::fromUtf8(row.role));
        }
    }
}

bool LoadQtTranslations()
{
    // The window is Polish whatever the system's language, and so are the texts that Qt itself
    // shows (the size editor's context menu, the buttons of standard boxes). Where Debian's
    // translations are not installed Qt's English stays.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace accessibility
