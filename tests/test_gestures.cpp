// The user's gestures as the window system delivers them: on the pitch list (what is highlighted
// is what is computed, once per gesture), the keyboard focus at start-up and across page
// switches, and the about box's own window.

#include "support.h"

#include "families/table.h"

#include "ui/info.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using support::Window;

namespace {

// Plays synthetic mouse and key events on the pitch list, the page tabs and the about box, then
// compares the selection, labels, focus and open boxes with what is expected. Each test builds its
// own work directory and then its own window, after init() has reset the shared core. The list
// tests turn a row number into a point with RowCentre, play the gesture, and read back the chosen
// row and, where Runs is attached, how often the list reported a click. The focus tests first wait
// until the window is active, since Qt reports a focus widget only then.
QPoint RowCentre(QListWidget* list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// Press on one row, move the pointer row by row to another, release there.
void Drag(QListWidget* list, int from, int to, Qt::MouseButton button = Qt::LeftButton)
{
    // Item rectangles are in viewport coordinates, so the events go to the viewport and not to the
    // list around it.
    QWidget* view = list->viewport();
    QTest::mousePress(view, button, {}, RowCentre(list, from));
    const int step = to > from ? 1 : -1;
    for (int row = from; row != to;) {
        // Stepping before sending makes the last move land on `to`: from 0 to 3 the moves visit 1,
        // 2, 3, from 3 to 0 they visit 2, 1, 0. With `from` equal to `to` there is only a press
        // and a release.
        row += step;
        // A move is caused by no button, hence NoButton, while the held button stands in the state
        // argument; that state is what tells a drag from mere hovering.
        QMouseEvent move(QEvent::MouseMove, RowCentre(list, row), view->mapToGlobal(RowCentre(list, row)),
                         Qt::NoButton, button, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, button, {}, RowCentre(list, to));
}

// What the pitch list's handler saw each time it ran: the selected row.
struct Runs {
    // A Runs must stay in place as long as the list can emit Click: the lambda holds its address,
    // and the connection ends with the list, which is the context object.
    explicit Runs(TListBox* list)
    {
        QObject::connect(list, &TListBox::Click, list, [this, list] { rows.append(list->ItemIndex()); });
    }
    // One entry for each Click, so the length gives the number of runs and the values the row
    // chosen at each of them.
    QList<int> rows;
};

} // namespace

class TestGestures : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no row
    // starts from the state left by the one before.
    void init() { support::ResetCore(); }

    void pitchGestures_data();
    void pitchGestures();
    void dragOnTrapezoidalPageThenNut();
    void ctrlClickOnInchPage();
    void fillingRaisesNothing();

    void focusAtStartUp();
    void pageSwitchKeysKeepFocusOnTabs();
    void focusedEmptyListShowsFocus();

    void aboutBoxTextsAtTheirPlaces();
    void aboutBoxClosedByWindowSystemIsReleased();
};

using Gesture = std::function<void(TListBox*)>;
// Makes the std::function known to Qt's meta-type system, which the typed column and QFETCH rely
// on.
Q_DECLARE_METATYPE(Gesture)

void TestGestures::pitchGestures_data()
{
    // Each gesture starts with row 1 chosen by a click; `row` is the row chosen after it and
    // `runs` how often the handler ran for it.
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("runs");
    // The returned lambda copies button, modifiers and row, because it runs long after this call
    // has ended. The row's position is worked out only then, as no list exists while the table is
    // being filled.
    auto click = [](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int row) {
        return [=](TListBox* list) { QTest::mouseClick(list->viewport(), button, modifiers, RowCentre(list, row)); };
    };
    // The explicit Gesture(...) is needed: a table cell must have exactly its column's type, and a
    // bare lambda has a type of its own.
    QTest::newRow("click on another") << Gesture(click(Qt::LeftButton, {}, 2)) << 2 << 1;
    QTest::newRow("click on the chosen one") << Gesture(click(Qt::LeftButton, {}, 1)) << 1 << 1;
    QTest::newRow("ctrl+click on the chosen one") << Gesture(click(Qt::LeftButton, Qt::ControlModifier, 1)) << 1 << 1;
    QTest::newRow("ctrl+click on another") << Gesture(click(Qt::LeftButton, Qt::ControlModifier, 3)) << 3 << 1;
    QTest::newRow("right click") << Gesture(click(Qt::RightButton, {}, 0)) << 0 << 1;
    QTest::newRow("middle click") << Gesture(click(Qt::MiddleButton, {}, 3)) << 3 << 1;
    // Unlike the left click on the chosen row above, which counts one run, this one expects none.
    QTest::newRow("right click on the chosen one") << Gesture(click(Qt::RightButton, {}, 1)) << 1 << 0;
    // The press on row 0 already leaves the chosen row 1 and the pointer crosses rows 1 and 2, yet
    // one run is expected, with row 3.
    QTest::newRow("drag down") << Gesture([](TListBox* list) { Drag(list, 0, 3); }) << 3 << 1;
    QTest::newRow("drag up") << Gesture([](TListBox* list) { Drag(list, 3, 0); }) << 0 << 1;
    // Only the left button drags the selection along.
    QTest::newRow("right drag") << Gesture([](TListBox* list) { Drag(list, 2, 0, Qt::RightButton); }) << 2 << 1;
    QTest::newRow("drag back to the start") << Gesture([](TListBox* list) {
        QWidget* view = list->viewport();
        QTest::mousePress(view, Qt::LeftButton, {}, RowCentre(list, 2));
        QTest::mouseMove(view, RowCentre(list, 3));
        QTest::mouseMove(view, RowCentre(list, 2));
        QTest::mouseRelease(view, Qt::LeftButton, {}, RowCentre(list, 2));
    }) << 2 << 1;
    QTest::newRow("drag into the empty area") << Gesture([](TListBox* list) {
        QWidget* view = list->viewport();
        // A point 8 pixels under the last row, where no item lies; it needs the viewport to reach
        // that far below the rows.
        const QPoint below(RowCentre(list, 0).x(), list->visualItemRect(list->item(list->count() - 1)).bottom() + 8);
        QTest::mousePress(view, Qt::LeftButton, {}, RowCentre(list, 2));
        QMouseEvent move(QEvent::MouseMove, below, view->mapToGlobal(below), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, {}, below);
    }) << 2 << 1;
    QTest::newRow("press in the empty area") << Gesture([](TListBox* list) {
        const QPoint below(RowCentre(list, 0).x(), list->visualItemRect(list->item(list->count() - 1)).bottom() + 8);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, below);
    }) << 1 << 0;
    // A second button pressed and released within the gesture: it ends with the last release.
    QTest::newRow("right click during a left drag") << Gesture([](TListBox* list) {
        QWidget* view = list->viewport();
        // `button` is the one that caused the event, `buttons` all those held after it: the right
        // press lists both, the right release leaves only the left.
        auto send = [&](QEvent::Type type, int row, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, RowCentre(list, row), view->mapToGlobal(RowCentre(list, row)), button, buttons,
                              Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        };
        send(QEvent::MouseButtonPress, 2, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonPress, 2, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        send(QEvent::MouseButtonRelease, 2, Qt::RightButton, Qt::LeftButton);
        send(QEvent::MouseMove, 3, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, 3, Qt::LeftButton, Qt::NoButton);
    }) << 3 << 1;
    QTest::newRow("down key") << Gesture([](TListBox* list) { QTest::keyClick(list, Qt::Key_Down); }) << 2 << 1;
    QTest::newRow("up key") << Gesture([](TListBox* list) { QTest::keyClick(list, Qt::Key_Up); }) << 0 << 1;
    QTest::newRow("ctrl+space") << Gesture([](TListBox* list) {
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    }) << 1 << 0;
    // Two keys, but a single run is expected, and it must report row 2.
    QTest::newRow("ctrl+down, then space") << Gesture([](TListBox* list) {
        QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_Space);
    }) << 2 << 1;
}

void TestGestures::pitchGestures()
{
    QFETCH(Gesture, gesture);
    QFETCH(int, row);
    QFETCH(int, runs);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.ChooseSize(QStringLiteral("10"));
    TListBox* list = w->ListBox1;
    // The gestures reach up to row 3, so fewer than four pitches would leave them without an item
    // to aim at.
    QVERIFY(list->count() >= 4);
    list->setFocus();
    w.ClickPitchRow(1);
    QCOMPARE(list->ItemIndex(), 1);

    // Attached after the starting click, so that click is not counted.
    Runs seen(list);
    gesture(list);
    QCOMPARE(list->ItemIndex(), row);
    // The parentheses build `runs` copies of `row`: 1 and 3 give {3}, and 0 runs give an empty
    // list whatever the row. Braces would make a list of the two numbers instead.
    QCOMPARE(seen.rows, QList<int>(runs, row));
    // The results are those of the highlighted pitch.
    QCOMPARE(w->Label10->text(), list->item(row)->text() + QStringLiteral(" [mm]"));
    QVERIFY2(boxes.Texts().isEmpty(), qPrintable(boxes.Texts().join(QLatin1Char('|'))));
}

void TestGestures::dragOnTrapezoidalPageThenNut()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(1);
    w.ChooseSize(QStringLiteral("40"));
    TListBox* list = w->ListBox1;
    // Pins the order of the rows, so that the drag to row 2 below must end on pitch 3.
    QCOMPARE(w.Pitches(), QStringList({QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("3")}));
    Drag(list, 0, 2);
    QCOMPARE(w->Label10->text(), QStringLiteral("3 [mm]"));
    const QString screw = w->Label3->text();
    // The screw/nut switch computes the highlighted pitch, so both show one and the same thread.
    w.Click(w->RadioButton2);
    QCOMPARE(w->Label10->text(), QStringLiteral("3 [mm]"));
    // A changed text proves that the switch computed anew and did not just leave the old result
    // standing.
    QVERIFY(w->Label3->text() != screw);
    QVERIFY(boxes.Texts().isEmpty());
}

void TestGestures::ctrlClickOnInchPage()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(2);
    w.ChooseSize(QStringLiteral("1/4"));
    w.ClickPitchRow(0);
    const QStringList results = w.Results();
    // Without this check, two empty sets of results would pass as equal below.
    QVERIFY(!results.first().isEmpty());
    QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(w->ListBox1, 0));
    QCOMPARE(w->ListBox1->ItemIndex(), 0);
    QCOMPARE(w.Results(), results);
    QVERIFY2(boxes.Texts().isEmpty(), qPrintable(boxes.Texts().join(QLatin1Char('|'))));
}

void TestGestures::fillingRaisesNothing()
{
    support::WorkDir dir;
    Window w;
    TListBox* list = w->ListBox1;
    // Attached before the list is filled, so a Click raised by the first filling or by the
    // refilling for the second size would be recorded.
    Runs seen(list);
    w.ChooseSize(QStringLiteral("10"));
    w.ChooseSize(QStringLiteral("12"));
    QVERIFY(list->count() > 0);
    QCOMPARE(list->ItemIndex(), -1);
    QVERIFY(seen.rows.isEmpty());

    // Focus alone makes the first row current without choosing it; the first Down chooses it.
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->ComboBox1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->ComboBox1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    // The first Down chooses row 0, the current one, and does not step on to row 1.
    QCOMPARE(seen.rows, QList<int>{0});
    QCOMPARE(w->Label10->text(), list->item(0)->text() + QStringLiteral(" [mm]"));
}

void TestGestures::focusAtStartUp()
{
    support::WorkDir dir;
    Window w;
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(QApplication::focusWidget(), w->PageControl1);
    // Space on the tabs opens nothing; the arrows switch pages.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(TForm2::OpenBoxes().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(w->PageControl1->ActivePageIndex(), 1);

    // The about button is the last stop of the Tab order, before it wraps to the tabs.
    w->CheckBox3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->CheckBox3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->SpeedButton1);
    QTest::keyClick(w->SpeedButton1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->PageControl1);
}

void TestGestures::pageSwitchKeysKeepFocusOnTabs()
{
    support::WorkDir dir;
    Window w;
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->PageControl1->setFocus(Qt::TabFocusReason);
    // Shift+Tab reaches a Qt widget as Key_Backtab, so the backward entry uses that key together
    // with the Shift modifier.
    const struct {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        int step;
    } keys[] = {{Qt::ControlModifier, Qt::Key_Tab, 1},
                {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab, -1}};
    for (const auto& keyed : keys) {
        const int pages = static_cast<int>(family::All().size());
        // As many presses as there are pages go once round the circle, so the wrap at the end is
        // covered in both directions.
        for (int i = 0; i < pages; ++i) {
            const int before = w->PageControl1->ActivePageIndex();
            QTest::keyClick(QApplication::focusWidget(), keyed.key, keyed.modifiers);
            // Adding `pages` keeps the left side of % from going negative: with 4 pages, going
            // back from page 0 gives (0 - 1 + 4) % 4 = 3.
            QCOMPARE(w->PageControl1->ActivePageIndex(), (before + keyed.step + pages) % pages);
            QCOMPARE(QApplication::focusWidget(), w->PageControl1);
        }
    }
    // From a control that the new page hides or disables, the focus goes to the tabs too.
    w.SwitchPage(0);
    w->CheckBox2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->CheckBox2, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w->PageControl1->ActivePageIndex(), static_cast<int>(family::All().size()) - 1);
    QCOMPARE(QApplication::focusWidget(), w->PageControl1);
    // From every control that takes the focus, the keys switch pages.
    w.SwitchPage(0);
    w.ChooseSize(QStringLiteral("10"));
    w.ClickPitchRow(0);
    // The element type is spelled out because the controls are pointers to different classes, from
    // which no common type would be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{w->ComboBox1, w->ListBox1, w->CheckBox1, w->SpeedButton1}) {
        w.SwitchPage(0);
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY2(w->PageControl1->ActivePageIndex() == 1, qPrintable(control->objectName()));
    }
    w.SwitchPage(0);
    // A control that stays usable keeps it.
    w->CheckBox3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->CheckBox3, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), w->CheckBox3);
    // The key must switch the page without also toggling the box.
    QVERIFY(!w->CheckBox3->isChecked());
}

void TestGestures::focusedEmptyListShowsFocus()
{
    support::WorkDir dir;
    Window w;
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    TListBox* list = w->ListBox1;
    QCOMPARE(list->count(), 0);
    w->ComboBox1->setFocus(Qt::TabFocusReason);
    // Taken while the combo box has the focus, as the picture to compare with.
    const QImage unfocused = list->grab().toImage();
    QTest::keyClick(w->ComboBox1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    const QImage focused = list->grab().toImage();
    // Inside the frame: the style's own focus frame on the border is not enough to see.
    const QRect inside = list->viewport()->geometry().adjusted(2, 2, -2, -2);
    QVERIFY(focused.copy(inside) != unfocused.copy(inside));
}

void TestGestures::aboutBoxTextsAtTheirPlaces()
{
    support::WorkDir dir;
    Window w;
    w.Click(w->SpeedButton1);
    QCOMPARE(TForm2::OpenBoxes().size(), 1);
    TForm2* box = TForm2::OpenBoxes().first();
    const struct {
        QLabel* text;
        QPoint place;
    } texts[] = {{box->StaticText1, {72, 16}}, {box->StaticText2, {56, 40}}, {box->StaticText3, {64, 56}}};
    for (const auto& t : texts) {
        QCOMPARE(t.text->pos(), t.place);
        // At exactly its size hint a label is neither cut nor stretched.
        QCOMPARE(t.text->size(), t.text->sizeHint());
        // QRect::right() is the last column inside, x + width - 1: a text at 72 that is 100 wide
        // ends at 171 and needs a box at least 172 wide.
        QVERIFY(t.text->geometry().right() < box->width());
    }
}

void TestGestures::aboutBoxClosedByWindowSystemIsReleased()
{
    support::WorkDir dir;
    Window w;
    w.Click(w->SpeedButton1);
    // The second click must open another box beside the first, as the count of 2 checks.
    w.Click(w->SpeedButton1);
    QCOMPARE(TForm2::OpenBoxes().size(), 2);
    // A QPointer turns null when its object is destroyed, so it can be asked after the box is
    // gone.
    QPointer<TForm2> older = TForm2::OpenBoxes().first();
    // What a window manager's close does: a close request to the window.
    QVERIFY(older->close());
    // Objects passed to deleteLater() are destroyed only when such events are delivered; this
    // delivers them now, without returning to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(older.isNull());
    // Closing the older box must leave the newer one listed and on screen.
    QCOMPARE(TForm2::OpenBoxes().size(), 1);
    QVERIFY(TForm2::OpenBoxes().first()->isVisible());
}

QTEST_MAIN(TestGestures)
#include "test_gestures.moc"
