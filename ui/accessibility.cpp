#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPointer>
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

// A label's text as read: the mnemonic's "&" of a label that names an input left out ("&&" is
// one "&"), as Qt reads its own labels.
QString WithoutMnemonic(const QString& text)
{
    QString read;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        read.append(text[i]);
    }
    return read;
}

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QLabel* label = static_cast<QLabel*>(widget());
        const QString value = label->buddy() ? WithoutMnemonic(label->text().simplified()) : label->text().simplified();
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

// What labels a box that has no label on the screen (the main window's size box): its name as
// the program gives it, for the box's labelled-by relation. Not in the tree of children: a
// screen reader reaches it through the relation only.
class CaptionAccessible : public QAccessibleInterface {
public:
    CaptionAccessible(QWidget* box, const QString& text) : box_(box), text_(text) {}

    bool isValid() const override { return !box_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return box_ ? box_->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        if (!box_ || !(match & QAccessible::Labelled))
            return {};
        return {{QAccessible::queryAccessibleInterface(box_), QAccessible::Labelled}};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return box_ ? QAccessible::queryAccessibleInterface(box_->window()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }

private:
    QPointer<QWidget> box_;
    QString text_;
};

// A box is named by the text it shows, as Qt and GTK name a combo box on Linux ("10", "6g"),
// so that a screen reader says the value; what the box is comes from its label, the labelled-by
// relation: the buddy label on the screen, else its name as the program gives it. The rest is
// what a screen reader expects of a combo box: the list and the editor as children, and the
// action that opens the list.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    ~ComboAccessible() override
    {
        if (caption_ != 0)
            QAccessible::deleteAccessibleInterface(caption_);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || t == QAccessible::Name)
            return box()->isEditable() && box()->lineEdit() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(t);
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        const bool labelled = std::any_of(found.begin(), found.end(),
                                          [](const auto& relation) { return relation.second & QAccessible::Label; });
        if ((match & QAccessible::Label) && !labelled && !box()->accessibleName().isEmpty()) {
            if (caption_ == 0)
                caption_ =
                    QAccessible::registerAccessibleInterface(new CaptionAccessible(box(), box()->accessibleName()));
            found.append({QAccessible::accessibleInterface(caption_), QAccessible::Label});
        }
        return found;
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

    mutable QAccessible::Id caption_ = 0;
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
