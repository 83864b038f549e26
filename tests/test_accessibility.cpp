// The window for keyboard users and assistive technology: every control has a name that says
// what it is, the painted tabs are visible to a screen reader as tabs, the focus order reaches
// each control, the about box opens from the keyboard, and Qt's own texts are Polish.

#include "support.h"

#include "ui/accessibility.h"
#include "ui/info.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using support::Window;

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

// The named control that holds the keyboard focus (the editable combo's line edit is its own).
QString FocusedControl(const QWidget* form)
{
    static const QRegularExpression control(QStringLiteral("^[A-Z][A-Za-z]+[0-9]*$"));
    for (QWidget* w = QApplication::focusWidget(); w && w != form; w = w->parentWidget())
        if (control.match(w->objectName()).hasMatch())
            return w->objectName();
    return QStringLiteral("(none)");
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetCore(); }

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

void TestAccessibility::everyControlIsNamed()
{
    support::WorkDir dir;
    Window w;
    static const QRegularExpression control(QStringLiteral("^[A-Z][A-Za-z]+[0-9]*$"));
    // Every page, since pages 3 and 4 empty some captions.
    for (int page : {0, 1, 2, 3, 4}) {
        w.SwitchPage(page);
        int named = 0;
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            if (!control.match(widget->objectName()).hasMatch())
                continue;
            QVERIFY2(
                !Name(widget).isEmpty(),
                qPrintable(QStringLiteral("page %1: %2 has no accessible name").arg(page).arg(widget->objectName())));
            ++named;
        }
        QCOMPARE(named, 47);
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
    QCOMPARE(Name(w->ComboBox1), QStringLiteral("Rozmiar"));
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
    // The editable style keeps the name.
    w.Click(w->CheckBox2);
    QCOMPARE(Name(w->ComboBox1), QStringLiteral("Rozmiar"));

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
    QVERIFY(tabs->childCount() >= 5);
    const QStringList captions = {QStringLiteral("Metryczne"), QStringLiteral("Trapezowe"), QStringLiteral("Calowe"),
                                  QStringLiteral("Rurowe walcowe"), QStringLiteral("Do rurek instalacyjnych")};
    for (int i = 0; i < 5; ++i) {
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
    QCOMPARE(tabs->child(5)->object(), w->TabSheet1);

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
