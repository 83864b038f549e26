// The windows for keyboard users and assistive technology: each window is in the accessible
// tree as a frame or dialog with its caption, every control has a name that says what it is
// and keeps it while its value changes, labels are linked to their inputs, the painted tabs are
// visible to a screen reader as tabs, the focus order reaches each control, the about box
// opens from the keyboard, and Qt's own texts are Polish.

#include "support.h"

#include "families/table.h"
#include "ui/accessibility.h"
#include "ui/info.h"
#include "ui/znajdz.h"
#include "ui/szczegoly.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using support::Window;

// How a row of the window table opens its window, and then changes the values of its inputs.
using Opener = std::function<QWidget*(const Window&)>;
using Filler = std::function<void(const Window&, QWidget*)>;
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Filler)

namespace {

// Null, with the test function failed, when the object has no interface.
QAccessibleInterface* Accessible(QObject* object, support::Where where = {})
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        support::Fail(QStringLiteral("no accessible interface for %1").arg(object->objectName()), where);
    return face;
}

QString Name(QObject* object, support::Where where = {})
{
    QAccessibleInterface* face = Accessible(object, where);
    return face ? face->text(QAccessible::Name) : QString();
}

// What labels a control: the name of its labelled-by relation's first label.
QString LabelOf(QObject* object, support::Where where = {})
{
    QAccessibleInterface* face = Accessible(object, where);
    if (!face)
        return {};
    const auto labels = face->relations(QAccessible::Label);
    return labels.isEmpty() || !labels.first().first ? QString() : labels.first().first->text(QAccessible::Name);
}

// What a screen reader says a control is: a box by its label (its name is what it shows),
// anything else by its name.
QString WhatItIs(QObject* object, support::Where where = {})
{
    return qobject_cast<QComboBox*>(object) ? LabelOf(object, where) : Name(object, where);
}

// The named control that holds the keyboard focus (the editable combo's line edit is its own).
QString FocusedControl(const QWidget* form)
{
    static const QRegularExpression control(QStringLiteral("^[A-Z][A-Za-z]+[0-9]*$"));
    for (QWidget* w = QApplication::focusWidget(); w && w != form; w = w->parentWidget())
        if (control.match(w->objectName()).hasMatch())
            return w->objectName();
    return QStringLiteral("(none)");
}

// The roles of what the user sets or presses.
bool IsInput(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PageTabList:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown: return true;
    default: return false;
    }
}

// The window's named inputs as a screen reader walks to them from the window's node, by object
// name; every node on the way has the node it was reached from as its parent.
QHash<QString, QAccessibleInterface*> InputsBelow(QAccessibleInterface* node, support::Where where = {})
{
    QHash<QString, QAccessibleInterface*> inputs;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr || !child->isValid()) {
            support::Fail(QStringLiteral("child %1 of %2 is not valid").arg(i).arg(node->text(QAccessible::Name)), where);
            continue;
        }
        if (child->parent() != node)
            support::Fail(QStringLiteral("%1 does not lead back to %2")
                              .arg(child->text(QAccessible::Name), node->text(QAccessible::Name)),
                          where);
        const QString name = child->object() ? child->object()->objectName() : QString();
        if (IsInput(child->role()) && !name.isEmpty())
            inputs.insert(name, child);
        // A combo box's list lies in its pop-up window, whose node is the list's parent.
        if (child->role() != QAccessible::ComboBox)
            inputs.insert(InputsBelow(child, where));
    }
    return inputs;
}

// "ComboBox1=Rozmiar" rows as a map.
QHash<QString, QString> Expected(const QStringList& rows)
{
    QHash<QString, QString> expected;
    for (const QString& row : rows)
        expected.insert(row.section(QLatin1Char('='), 0, 0), row.section(QLatin1Char('='), 1));
    return expected;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetCore(); }

    void windowsInTheTree_data();
    void windowsInTheTree();
    void everyControlIsNamed();
    void namesSayWhatControlsAre();
    void resultNamesJoinCaptionAndValue();
    void tabsAreVisibleAsTabs();
    void focusOrder_data();
    void focusOrder();
    void radioButtonsByArrows();
    void aboutBoxFromKeyboard();
    void qtTextsArePolish();
};

namespace {

// The windows of the table below, opened as the user opens them, and what the user changes in them.
QWidget* MainWindow(const Window& w)
{
    return w.get();
}

void ChooseThreadThenTypeSize(const Window& w, QWidget*)
{
    w.ChooseSize(QStringLiteral("10"));
    w.ClickPitch(QStringLiteral("1,25"));
    // The free size is typed into the box's editor.
    w.Click(w->CheckBox2);
    w.TypeSize(QStringLiteral("12"));
}

QWidget* AboutBox(const Window& w)
{
    w.Click(w->SpeedButton1);
    return Form2;
}

QWidget* DetailsWindow(const Window& w)
{
    w.ChooseSize(QStringLiteral("10"));
    w.ClickPitch(QStringLiteral("1,25"));
    QTest::keyClick(w->ListBox1, Qt::Key_D, Qt::ControlModifier);
    return Form3;
}

void ChooseOtherClasses(const Window&, QWidget*)
{
    for (QComboBox* box : {Form3->ExternalClass, Form3->InternalClass, Form3->Quality, Form3->EngagementGroup}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
    }
}

QWidget* FindWindow(const Window& w)
{
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
    return Form4;
}

void FindAndMeasure(const Window&, QWidget*)
{
    QTest::keyClicks(Form4->DesignationEdit, QStringLiteral("M10"));
    QTest::keyClick(Form4->DesignationEdit, Qt::Key_Return);
    QTest::keyClicks(Form4->MeasuredDiameter, QStringLiteral("6,3"));
    QTest::keyClicks(Form4->MeasuredPitch, QStringLiteral("20"));
    Form4->PitchInTpi->setFocus();
    QTest::keyClick(Form4->PitchInTpi, Qt::Key_Space);
    QTest::keyClick(Form4->MeasuredPitch, Qt::Key_Return);
}

} // namespace

void TestAccessibility::windowsInTheTree_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<Filler>("fill");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("caption");
    // Every input of the window, each with the name it must keep.
    QTest::addColumn<QStringList>("inputs");

    QTest::newRow("main window")
        << Opener(MainWindow) << Filler(ChooseThreadThenTypeSize) << int(QAccessible::Window) << QStringLiteral("Tarnex")
        << QStringList{QStringLiteral("PageControl1=Rodzaj gwintu"), QStringLiteral("RadioButton1=Sruba"),
                       QStringLiteral("RadioButton2=Nakrętka"),      QStringLiteral("RadioButton3=cale"),
                       QStringLiteral("RadioButton4=milimetry"),     QStringLiteral("ComboBox1=Rozmiar"),
                       QStringLiteral("ListBox1=Skok"),              QStringLiteral("CheckBox1=Tylko 1 szereg"),
                       QStringLiteral("CheckBox2=Wymiar dowolny"),   QStringLiteral("CheckBox3=Zawsze na wierzchu"),
                       QStringLiteral("SpeedButton1=O programie"),   QStringLiteral("DetailsButton=Szczegóły…"),
                       QStringLiteral("FindThreadButton=Znajdź…"),   QStringLiteral("RadioButton5=Rp"),
                       QStringLiteral("RadioButton6=Rc"),            QStringLiteral("RadioButton7=cale"),
                       QStringLiteral("RadioButton8=milimetry")};
    // Its title is "info"; it is named by the caption it shows.
    QTest::newRow("about box")
        << Opener(AboutBox) << Filler() << int(QAccessible::Dialog) << QStringLiteral("Tarnex 2.0")
        << QStringList{QStringLiteral("Button1=Zamknij")};
    // The class boxes are labelled by their labels, whatever class they show.
    QTest::newRow("details window")
        << Opener(DetailsWindow) << Filler(ChooseOtherClasses) << int(QAccessible::Dialog)
        << QStringLiteral("Szczegóły gwintu")
        << QStringList{QStringLiteral("ExternalClass=Śruba:"), QStringLiteral("InternalClass=Nakrętka:"),
                       QStringLiteral("LeftHand=lewy (LH)"), QStringLiteral("CopyButton=Kopiuj"), QStringLiteral("PrintButton=Drukuj…"),
                       QStringLiteral("PdfButton=Zapisz PDF…"), QStringLiteral("LimitsTable=Wymiary graniczne"),
                       QStringLiteral("Quality=Jakość:"), QStringLiteral("EngagementGroup=Długość skręcenia:"),
                       QStringLiteral("MetricLength=Długość skręcenia [mm]"),
                       QStringLiteral("EngagementLength=Długość skręcenia LE:")};
    // The fields are named by their labels, whatever they hold.
    QTest::newRow("find window")
        << Opener(FindWindow) << Filler(FindAndMeasure) << int(QAccessible::Dialog) << QStringLiteral("Znajdź gwint")
        << QStringList{QStringLiteral("DesignationEdit=Oznaczenie:"),
                       QStringLiteral("FindButton=Pokaż"),
                       QStringLiteral("MeasuredDiameter=Średnica zmierzona [mm]"),
                       QStringLiteral("DiameterUnit=Jednostka:"),
                       QStringLiteral("MeasuredPitch=Skok"),
                       QStringLiteral("PitchInTpi=zwojów na cal"),
                       QStringLiteral("ExternalThread=śruba (średnica zewnętrzna)"),
                       QStringLiteral("InternalThread=nakrętka (średnica otworu)"),
                       QStringLiteral("SearchButton=Szukaj"),
                       QStringLiteral("Candidates=Pasujące gwinty")};
}

void TestAccessibility::windowsInTheTree()
{
    QFETCH(Opener, open);
    QFETCH(Filler, fill);
    QFETCH(int, role);
    QFETCH(QString, caption);
    QFETCH(QStringList, inputs);
    const QHash<QString, QString> expected = Expected(inputs);

    support::WorkDir dir;
    Window w;
    QWidget* window = open(w);
    QVERIFY(window && window->isVisible());

    // The window is one of the application's children, as a screen reader lists them.
    QAccessibleInterface* application = Accessible(qApp);
    QVERIFY(application);
    QAccessibleInterface* face = nullptr;
    for (int i = 0; i < application->childCount(); ++i)
        if (application->child(i) && application->child(i)->object() == window)
            face = application->child(i);
    QVERIFY2(face, "the window is not a child of the application");
    QCOMPARE(face->role(), QAccessible::Role(role));
    QCOMPARE(face->text(QAccessible::Name), caption);
    QCOMPARE(face->parent(), application);

    // A label that names an input is linked to it.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == nullptr)
            continue;
        QAccessibleInterface* labelFace = Accessible(label);
        const auto relations = Accessible(label->buddy())->relations(QAccessible::Label);
        QVERIFY2(std::any_of(relations.begin(), relations.end(),
                             [&](const auto& relation) { return relation.first == labelFace; }),
                 qPrintable(label->buddy()->objectName() + QStringLiteral(" is not labelled by ") + label->text()));
    }

    for (const bool changed : {false, true}) {
        if (changed && fill)
            fill(w, window);
        const QString when = changed ? QStringLiteral("after its values changed") : QStringLiteral("as opened");
        const QHash<QString, QAccessibleInterface*> found = InputsBelow(face);
        QStringList names = found.keys();
        QStringList wanted = expected.keys();
        names.sort();
        wanted.sort();
        QCOMPARE(names, wanted);
        for (auto it = found.begin(); it != found.end(); ++it) {
            QAccessibleInterface* input = it.value();
            QVERIFY2(WhatItIs(input->object()) == expected.value(it.key()),
                     qPrintable(QStringLiteral("%1 %2 is '%3', not '%4'")
                                    .arg(it.key(), when, WhatItIs(input->object()), expected.value(it.key()))));
            // A box is named by what it shows, as Qt and GTK name one on Linux, and labelled by
            // its label.
            if (auto* box = qobject_cast<QComboBox*>(input->object())) {
                const QString shown = box->isEditable() ? box->lineEdit()->text() : box->currentText();
                QCOMPARE(input->text(QAccessible::Name), shown);
                QCOMPARE(input->text(QAccessible::Value), shown);
            }
        }
    }
    // The names above were read with a value in every box, not only while the boxes were empty.
    if (fill)
        for (QComboBox* box : window->findChildren<QComboBox*>())
            if (expected.contains(box->objectName()))
                QVERIFY2(!box->currentText().isEmpty(), qPrintable(box->objectName() + QStringLiteral(" is empty")));
}

void TestAccessibility::everyControlIsNamed()
{
    support::WorkDir dir;
    Window w;
    static const QRegularExpression control(QStringLiteral("^[A-Z][A-Za-z]+[0-9]*$"));
    // Every page, since pages 3 and 4 empty some captions.
    const int pages = static_cast<int>(family::All().size());
    int buttons = 0;
    for (const family::Descriptor* f : family::All())
        buttons += f->page.HasOptions() ? 2 : 0;
    for (int page = 0; page < pages; ++page) {
        w.SwitchPage(page);
        int named = 0;
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            if (!control.match(widget->objectName()).hasMatch())
                continue;
            QVERIFY2(
                !WhatItIs(widget).isEmpty(),
                qPrintable(QStringLiteral("page %1: %2 has no accessible name").arg(page).arg(widget->objectName())));
            ++named;
        }
        // The layout's own 38 controls, a tab sheet per page and the radio buttons of its pages.
        QCOMPARE(named, 38 + pages + buttons);
    }

    w.Click(w->SpeedButton1);
    QCOMPARE(TForm2::OpenBoxes().size(), 1);
    TForm2* box = TForm2::OpenBoxes().first();
    const QList<QWidget*> boxControls = {box, box->StaticText1, box->StaticText2, box->StaticText3, box->Button1};
    for (QWidget* widget : boxControls)
        QVERIFY2(!Name(widget).isEmpty(), qPrintable(widget->objectName()));
}

void TestAccessibility::namesSayWhatControlsAre()
{
    support::WorkDir dir;
    Window w;
    // The size box has no label on the screen: its labelled-by relation gives what it is.
    QCOMPARE(LabelOf(w->ComboBox1), QStringLiteral("Rozmiar"));
    w.ChooseSize(QStringLiteral("10"));
    QCOMPARE(Name(w->ComboBox1), QStringLiteral("10"));
    QCOMPARE(Name(w->ListBox1), QStringLiteral("Skok"));
    QCOMPARE(Name(w->Image1), QStringLiteral("Rysunek zarysu"));
    QCOMPARE(Name(w->SpeedButton1), QStringLiteral("O programie"));
    QCOMPARE(Name(w->CheckBox2), QStringLiteral("Wymiar dowolny"));
    QCOMPARE(Name(w->TabSheet2), QStringLiteral("Trapezowe"));
    QCOMPARE(Name(w->Label11), QStringLiteral("PN-ISO 68-1:2000"));
    // A title on several lines is read as one.
    QCOMPARE(Name(w->Label14), QStringLiteral("Gwinty metryczne ISO ogólnego przeznaczenia Układ ogólny"));
    QAccessibleInterface* area = Accessible(w->Label5);
    QVERIFY(area);
    QCOMPARE(area->text(QAccessible::Description), QStringLiteral("pole przekroju"));
    // The editable style keeps the label, and is named by the text typed.
    w.Click(w->CheckBox2);
    QCOMPARE(LabelOf(w->ComboBox1), QStringLiteral("Rozmiar"));
    w.TypeSize(QStringLiteral("12,5"));
    QCOMPARE(Name(w->ComboBox1), QStringLiteral("12,5"));

    // Emptied captions fall back to what the label is.
    w.SwitchPage(3);
    QCOMPARE(w->StaticText1->text(), QString());
    QCOMPARE(Name(w->StaticText1), QStringLiteral("Rozdzielacz"));
    QCOMPARE(w->Label13->text(), QString());
    QCOMPARE(Name(w->Label13), QStringLiteral("Numer drugiej normy"));
}

void TestAccessibility::resultNamesJoinCaptionAndValue()
{
    support::WorkDir dir;
    Window w;
    QCOMPARE(Name(w->Label1), QStringLiteral("d"));
    QCOMPARE(Name(w->Label9), QStringLiteral("szereg"));

    w.SwitchPage(1);
    w.ChooseSize(QStringLiteral("20"));
    w.ClickPitch(QStringLiteral("4"));
    QVERIFY(!w->Label1->text().isEmpty());
    QCOMPARE(Name(w->Label1), QStringLiteral("d = ") + w->Label1->text());
    QCOMPARE(Name(w->Label9), QStringLiteral("szereg: ") + w->Label9->text());
    QCOMPARE(Name(w->Label6), QStringLiteral("Ix = ") + w->Label6->text());
    // The nut's captions follow into the names.
    w.Click(w->RadioButton2);
    QCOMPARE(w->StaticText2->text(), QStringLiteral("D = "));
    QCOMPARE(Name(w->Label1), QStringLiteral("D = ") + w->Label1->text());

    // On the pipe page the S row reads R; the emptied Ix row keeps its own name.
    w.SwitchPage(3);
    w.ChooseSize(w->ComboBox1->itemText(0));
    QVERIFY(!w->Label5->text().isEmpty());
    QCOMPARE(Name(w->Label5), QStringLiteral("R = ") + w->Label5->text());
    QCOMPARE(Name(w->Label6), QStringLiteral("Ix"));
}

void TestAccessibility::tabsAreVisibleAsTabs()
{
    support::WorkDir dir;
    Window w;
    QAccessibleInterface* tabs = Accessible(w->PageControl1);
    QVERIFY(tabs);
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    const QStringList captions = {QStringLiteral("Metryczne"),      QStringLiteral("Trapezowe"),
                                  QStringLiteral("Calowe"),         QStringLiteral("Rurowe walcowe"),
                                  QStringLiteral("Do rurek instalacyjnych"), QStringLiteral("Rurowe stożkowe"),
                                  QStringLiteral("NPT")};
    QVERIFY(tabs->childCount() >= static_cast<int>(family::All().size()));
    for (int i = 0; i < captions.size(); ++i) {
        QAccessibleInterface* tab = tabs->child(i);
        QVERIFY(tab && tab->isValid());
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), captions[i]);
        QCOMPARE(tab->state().selected, i == 0);
        QCOMPARE(tab->parent(), tabs);
        QCOMPARE(tabs->indexOfChild(tab), i);
        // Where the tab is painted, so that a screen magnifier or a pointer query finds it.
        const QRect painted(w->PageControl1->mapToGlobal(w->PageControl1->TabRect(i).topLeft()),
                            w->PageControl1->TabRect(i).size());
        QCOMPARE(tab->rect(), painted);
        QCOMPARE(tabs->childAt(painted.center().x(), painted.center().y()), tab);
    }
    // The pages follow the tabs.
    QCOMPARE(tabs->child(static_cast<int>(family::All().size()))->object(), w->TabSheet1);

    // With the focus on the control, the focused child is the active tab: what a screen reader
    // reads after a switch by keyboard.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->PageControl1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->PageControl1, Qt::Key_Right);
    QCOMPARE(w->PageControl1->ActivePageIndex(), 1);
    QCOMPARE(tabs->focusChild(), tabs->child(1));
    QVERIFY(tabs->child(1)->state().focused);
    QVERIFY(!tabs->child(0)->state().focused);

    // Pressing a tab is the user's choice of the page: the page switch runs.
    QAccessibleActionInterface* press = tabs->child(3)->actionInterface();
    QVERIFY(press);
    press->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w->PageControl1->ActivePageIndex(), 3);
    QCOMPARE(w->Label11->text(), QStringLiteral("PN-ISO 228-1:1995"));
    QVERIFY(tabs->child(3)->state().selected);
    QVERIFY(!tabs->child(1)->state().selected);
}

void TestAccessibility::focusOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("pitchChosen");
    QTest::addColumn<QStringList>("order");
    const QString tail = QStringLiteral("ComboBox1 ListBox1 CheckBox1 CheckBox2 FindThreadButton DetailsButton CheckBox3 SpeedButton1");
    QTest::newRow("metric") << 0 << false << QStringList(QStringLiteral("PageControl1 ") + tail);
    // Tab enters a pair of radio buttons at the checked one; the arrows move within the pair.
    QTest::newRow("trapezoidal: its radio buttons after the tabs")
        << 1 << false << QStringList(QStringLiteral("PageControl1 RadioButton1 ") + tail);
    // The unit buttons are disabled until a pitch is chosen.
    QTest::newRow("inch, no pitch yet") << 2 << false << QStringList(QStringLiteral("PageControl1 ") + tail);
    QTest::newRow("inch, pitch chosen") << 2 << true
                                        << QStringList(QStringLiteral("PageControl1 RadioButton3 ") + tail);
    // No pitch list and disabled check boxes.
    QTest::newRow("pipe") << 3 << false << QStringList(QStringLiteral("PageControl1 ComboBox1 FindThreadButton DetailsButton CheckBox3 SpeedButton1"));
    QTest::newRow("tubes") << 4 << false
                           << QStringList(QStringLiteral("PageControl1 ComboBox1 FindThreadButton DetailsButton CheckBox3 SpeedButton1"));
}

void TestAccessibility::focusOrder()
{
    QFETCH(int, page);
    QFETCH(bool, pitchChosen);
    QFETCH(QStringList, order);
    const QStringList expected = order.first().split(QLatin1Char(' '));

    support::WorkDir dir;
    Window w;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w.SwitchPage(page);
    if (pitchChosen) {
        w.ChooseSize(w->ComboBox1->itemText(0));
        w.ClickPitchRow(0);
    }
    w->PageControl1->setFocus(Qt::TabFocusReason);

    QStringList forward;
    for (int i = 0; i < 20; ++i) {
        forward.append(FocusedControl(w.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (FocusedControl(w.get()) == expected.first())
            break;
    }
    QCOMPARE(forward, expected);

    // Shift+Tab walks the same chain backwards.
    QStringList backward;
    for (int i = 0; i < 20; ++i) {
        backward.prepend(FocusedControl(w.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        if (FocusedControl(w.get()) == expected.first())
            break;
    }
    backward.prepend(FocusedControl(w.get()));
    backward.removeLast();
    QCOMPARE(backward, expected);
}

void TestAccessibility::radioButtonsByArrows()
{
    support::WorkDir dir;
    Window w;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w.SwitchPage(1);
    w.ChooseSize(QStringLiteral("20"));
    w.ClickPitch(QStringLiteral("4"));
    w->PageControl1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->PageControl1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->RadioButton1);
    // The arrow checks the nut, as a click would, and its results are shown.
    QTest::keyClick(w->RadioButton1, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w->RadioButton2);
    QVERIFY(w->RadioButton2->isChecked());
    QCOMPARE(w->StaticText2->text(), QStringLiteral("D = "));
    // Tab now enters the pair at the nut.
    w->PageControl1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->PageControl1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->RadioButton2);
}

void TestAccessibility::aboutBoxFromKeyboard()
{
    support::WorkDir dir;
    Window w;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->CheckBox3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->CheckBox3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->SpeedButton1);
    QTest::keyClick(w->SpeedButton1, Qt::Key_Space);
    QCOMPARE(TForm2::OpenBoxes().size(), 1);
    // A click on the button does not take the focus from where the user was typing: the main
    // window's focus stays on the size list. The user is back in the main window first (the
    // window system activates it on the click; the offscreen platform does not).
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->ComboBox1->setFocus(Qt::TabFocusReason);
    QCOMPARE(w->focusWidget(), w->ComboBox1);
    QTest::mouseClick(w->SpeedButton1, Qt::LeftButton);
    QCOMPARE(TForm2::OpenBoxes().size(), 2);
    QCOMPARE(w->focusWidget(), w->ComboBox1);
}

void TestAccessibility::qtTextsArePolish()
{
    if (!accessibility::LoadQtTranslations())
        QSKIP("Qt's Polish translations (qt6-translations-l10n) are not installed");
    support::WorkDir dir;
    Window w;
    // The editor of the free size is the one place where the user meets Qt's own texts.
    w.Click(w->CheckBox2);
    QLineEdit* editor = w->ComboBox1->lineEdit();
    QVERIFY(editor);
    std::unique_ptr<QMenu> menu(editor->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0));
    QVERIFY2(texts.contains(QStringLiteral("Cofnij")), qPrintable(texts.join(QLatin1String(", "))));
    QVERIFY2(texts.contains(QStringLiteral("Wklej")), qPrintable(texts.join(QLatin1String(", "))));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
