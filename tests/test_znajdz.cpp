// The find window through the user's keys and clicks: Ctrl+F and its button open one window,
// Escape closes it; a designation typed and Enter shows the thread in the main window exactly
// as the user's own choices show it; a refusal is one line and changes nothing; a measurement
// lists the threads that fit, and Enter or a double click on a row shows one.

#include "support.h"

#include "ui/mainkeys.h"
#include "ui/szczegoly.h"
#include "ui/znajdz.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>

using support::Window;

namespace {

// What the main window shows: the page, the size text, the pitch, the modes and the results.
QStringList State(const Window& w)
{
    QStringList s = {QString::number(w->PageControl1->ActivePageIndex()), w->ComboBox1->Text(),
                     w->ListBox1->SelectedText(),
                     w->CheckBox1->isChecked() ? QStringLiteral("series 1") : QStringLiteral("all series"),
                     w->CheckBox2->isChecked() ? QStringLiteral("free") : QStringLiteral("listed"),
                     w->RadioButton2->isChecked() ? QStringLiteral("nut") : QStringLiteral("screw"),
                     w->RadioButton4->isChecked() ? QStringLiteral("mm") : QStringLiteral("in")};
    s += w.Results();
    s += mainkeys::MainWindowText();
    return s;
}

// Ctrl+F in the main window, once that is active.
TForm4* OpenByKeys(const Window& w)
{
    // Activation is only a request to the window system, so the key waits for it. A timeout warns
    // and goes on, leaving the failure to the caller's own checks.
    w->activateWindow();
    if (!QTest::qWaitFor([&] { return w->isActiveWindow(); }))
        qWarning("main window not active");
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
    // The activation arrives with the window system's events, after the key.
    if (Form4 && !QTest::qWaitFor([] { return Form4->isActiveWindow(); }))
        qWarning("find window not active");
    // Null if the key opened nothing. Find and Type dereference their widgets unchecked, so a test
    // that must report a window that did not open checks the pointer first.
    return Form4;
}

// Replaces the field's content through key events rather than setText, so the edit handles it as
// typing. An empty text leaves the field empty.
void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // QTest types ASCII only; "×" and Polish letters arrive as a keyboard layout sends them.
    for (QChar c : text) {
        // "M10×1.25" sends M, 1 and 0 through keyClicks, the × (U+00D7) through the events below,
        // and the rest through keyClicks again.
        if (c.unicode() < 0x80) {
            QTest::keyClicks(edit, QString(c));
            continue;
        }
        // QLineEdit inserts the text an event carries, so the key code can stay unknown. sendEvent
        // delivers at once: the characters keep their order and the events may live on the stack,
        // which postEvent would not allow.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
}

// Returns as soon as the key is delivered. Callers read the windows straight away, so a find has
// to be finished inside the handling of Return; one put off to the event loop would fail these
// tests.
void Find(TForm4* f, const QString& text)
{
    Type(f->DesignationEdit, text);
    QTest::keyClick(f->DesignationEdit, Qt::Key_Return);
}

} // namespace

class TestFindWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so a row does
    // not start from what the one before it left in the core.
    void init() { support::ResetCore(); }

    void oneWindowByKeysAndButton();
    void showsAsTheUserChooses_data();
    void showsAsTheUserChooses();
    void detailsTakeTheClasses();
    void seriesFilterAsTheUserLeavesIt_data();
    void seriesFilterAsTheUserLeavesIt();
    void boltLengthIsSaidAndIgnored();
    void detailsTakeTheLeftHand();
    void recentDesignations();
    void detailsTakeTheGroupOfEngagement();
    void refusalChangesNothing_data();
    void refusalChangesNothing();
    void measurementListsCandidates();
    void taperListedBesideParallel();
    void measurementInInches();
    void badMeasurementChangesNothing_data();
    void badMeasurementChangesNothing();
    void keyboardAndNames();
};

void TestFindWindow::oneWindowByKeysAndButton()
{
    support::WorkDir dir;
    Window w;
    // Must hold before the key is sent: OpenByKeys returns whatever Form4 points to, so a window
    // already there would pass for one opened by Ctrl+F.
    QVERIFY(Form4 == nullptr);
    TForm4* f = OpenByKeys(w);
    QVERIFY(f && f->isVisible());
    QCOMPARE(f->windowTitle(), QStringLiteral("Znajdź gwint"));
    // A child for ownership but a top-level window on screen, so Qt deletes it with the main
    // window. It must not be modal, since the other tests work in both windows by turns while it
    // is open.
    QCOMPARE(f->parentWidget(), w.get());
    QVERIFY(f->isWindow());
    QVERIFY(!f->isModal());
    QVERIFY(QTest::qWaitForWindowActive(f));
    // focusWidget() is null while no window of the application is active, hence the wait before
    // it.
    QCOMPARE(QApplication::focusWidget(), f->DesignationEdit);
    // Clear of the main window's title bar.
    QVERIFY(f->frameGeometry().top() > w->geometry().top());

    // Escape has to hide the window, not delete it: f is read right after, and the next opening is
    // expected to give the same object.
    QTest::keyClick(f->DesignationEdit, Qt::Key_Escape);
    QVERIFY(!f->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return w->isActiveWindow(); }));

    w.Click(w->FindThreadButton);
    QCOMPARE(Form4, f);
    QVERIFY(f->isVisible());
    // Ctrl+F while the window is already showing must return it again instead of making a second
    // one.
    QCOMPARE(OpenByKeys(w), f);
    // The button lies in the free strip above the drawing, clear of every other control.
    QVERIFY(w->FindThreadButton->geometry().bottom() < w->Image1->y());
    // findChildren walks the whole tree. The parent test drops widgets nested deeper, because
    // their geometry is relative to another parent and cannot be compared with the button's.
    for (QWidget* other : w->findChildren<QWidget*>())
        if (other != w->FindThreadButton && other->parentWidget() == w.get())
            QVERIFY2(!w->FindThreadButton->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
    // The caption must fit the fixed width in the font in use, or it would be cut off.
    QVERIFY(w->FindThreadButton->sizeHint().width() <= w->FindThreadButton->width());
}

void TestFindWindow::showsAsTheUserChooses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("freeSize");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<bool>("nut");
    // clang-format off
    QTest::newRow("M10")           << "M10"          << 0 << "10"    << false << "1,5"    << false;
    QTest::newRow("M10x1,25")      << "M10x1,25"     << 0 << "10"    << false << "1,25"   << false;
    QTest::newRow("M10×1.25")      << "M10×1.25"     << 0 << "10"    << false << "1,25"   << false;
    QTest::newRow("M 10 x 1,25")   << "M 10 x 1,25"  << 0 << "10"    << false << "1,25"   << false;
    QTest::newRow("m10X1.25")      << "m10X1.25"     << 0 << "10"    << false << "1,25"   << false;
    QTest::newRow("M10-6g")        << "M10-6g"       << 0 << "10"    << false << "1,5"    << false;
    QTest::newRow("M10-6H/6g-S")   << "M10-6H/6g-S"  << 0 << "10"    << false << "1,5"    << false;
    QTest::newRow("M10-5g6g")      << "M10-5g6g"     << 0 << "10"    << false << "1,5"    << false;
    QTest::newRow("free size")     << "M10,5x1,25"   << 0 << "10,5"  << true  << "1,25"   << false;
    QTest::newRow("Tr40x7")        << "Tr40x7"       << 1 << "40"    << false << "7"      << false;
    QTest::newRow("TR 40×7")       << "TR 40×7"      << 1 << "40"    << false << "7"      << false;
    QTest::newRow("Tr 40x7-7e")    << "Tr 40x7-7e"   << 1 << "40"    << false << "7"      << false;
    QTest::newRow("Tr 40x7-7H")    << "Tr 40x7-7H"   << 1 << "40"    << false << "7"      << true;
    QTest::newRow("free trapezoidal") << "Tr 41x7-7H" << 1 << "41"  << true  << "7"      << true;
    QTest::newRow("1/4-20 UNC")    << "1/4-20 UNC"   << 2 << "1/4"   << false << "20 UNC" << false;
    QTest::newRow("1/4\"-20 UNC-2A") << "1/4\"-20 UNC-2A" << 2 << "1/4" << false << "20 UNC" << false;
    QTest::newRow("1/4-20")        << "1/4-20"       << 2 << "1/4"   << false << "20 UNC" << false;
    QTest::newRow("#10-24 UNC")    << "#10-24 UNC"   << 2 << "Nr 10" << false << "24 UNC" << false;
    QTest::newRow("No. 10-24")     << "No. 10-24"    << 2 << "Nr 10" << false << "24 UNC" << false;
    QTest::newRow("Nr 10-24 UNC-2B") << "Nr 10-24 UNC-2B" << 2 << "Nr 10" << false << "24 UNC" << false;
    QTest::newRow("10-24 UNC")     << "10-24 UNC"    << 2 << "Nr 10" << false << "24 UNC" << false;
    QTest::newRow("1 1/8-7 UNC")   << "1 1/8-7 UNC"  << 2 << "1 1/8" << false << "7 UNC"  << false;
    QTest::newRow("3/8-24 UNF-3B") << "3/8-24 UNF-3B" << 2 << "3/8"  << false << "24 UNF" << false;
    QTest::newRow("1-8 UNC")       << "1-8 UNC"      << 2 << "1"     << false << "8 UNC"  << false;
    QTest::newRow("1-64 UNC")      << "1-64 UNC"     << 2 << "Nr 1"  << false << "64 UNC" << false;
    QTest::newRow("2-8 UN")        << "2-8 UN"       << 2 << "2"     << false << "8 UN"   << false;
    QTest::newRow("1/4-24 UNS")    << "1/4-24 UNS"   << 2 << "1/4"   << true  << "24"     << false;
    QTest::newRow("free inch size") << "1 1/32-10"    << 2 << "1 1/32" << true << "10"     << false;
    QTest::newRow("G1/2")          << "G1/2"         << 3 << "G 1/2" << false << ""       << false;
    QTest::newRow("G 1/2 A")       << "G 1/2 A"      << 3 << "G 1/2" << false << ""       << false;
    QTest::newRow("G 1 1/2 B")     << "G 1 1/2 B"    << 3 << "G 1 1/2" << false << ""     << false;
    QTest::newRow("g 3/4")         << "g 3/4"        << 3 << "G 3/4" << false << ""       << false;
    QTest::newRow("Pg 21")         << "Pg 21"        << 4 << "Pg 21" << false << ""       << false;
    QTest::newRow("PG21")          << "PG21"         << 4 << "Pg 21" << false << ""       << false;
    QTest::newRow("Pg 13,5")       << "Pg 13,5"      << 4 << "Pg 13,5" << false << ""     << false;
    QTest::newRow("PG 13.5")       << "PG 13.5"      << 4 << "Pg 13,5" << false << ""     << false;
    // The taper pages: "nut" is the nut Rc, else Rp (or the option as it was, which is Rp).
    QTest::newRow("R1/2")          << "R1/2"         << 5 << "1/2"   << false << ""       << false;
    QTest::newRow("R 1/2")         << "R 1/2"        << 5 << "1/2"   << false << ""       << false;
    QTest::newRow("R½")            << "R½"           << 5 << "1/2"   << false << ""       << false;
    QTest::newRow("Rp1/2")         << "Rp1/2"        << 5 << "1/2"   << false << ""       << false;
    QTest::newRow("Rc 1/2")        << "Rc 1/2"       << 5 << "1/2"   << false << ""       << true;
    QTest::newRow("BSPT 1/2")      << "BSPT 1/2"     << 5 << "1/2"   << false << ""       << false;
    QTest::newRow("PT 1/2")        << "PT 1/2"       << 5 << "1/2"   << false << ""       << false;
    QTest::newRow("PS 1/2")        << "PS 1/2"       << 5 << "1/2"   << false << ""       << false;
    QTest::newRow("EN 10226-1 Rp 1/2") << "EN 10226-1 Rp 1/2" << 5 << "1/2" << false << "" << false;
    QTest::newRow("DIN 2999 R 1/2") << "DIN 2999 R 1/2" << 5 << "1/2" << false << ""      << false;
    QTest::newRow("1/2-14 NPT")    << "1/2-14 NPT"   << 6 << "1/2"   << false << ""       << false;
    QTest::newRow("1/2 NPT")       << "1/2 NPT"      << 6 << "1/2"   << false << ""       << false;
    QTest::newRow("NPT 1/2")       << "NPT 1/2"      << 6 << "1/2"   << false << ""       << false;
    // clang-format on
}

// The window after the find, and after the user's own clicks for the same thread, from another
// page, shows the same: every label, list and mode.
void TestFindWindow::showsAsTheUserChooses()
{
    QFETCH(QString, text);
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(bool, freeSize);
    QFETCH(QString, pitch);
    QFETCH(bool, nut);

    support::WorkDir dir;
    Window w;
    // Start elsewhere: another page, the series filter on, the inch page in millimetres.
    w.SwitchPage(2);
    w.ChooseSize(QStringLiteral("1/2"));
    w.ClickPitchRow(0);
    w.Click(w->RadioButton4);
    w.SwitchPage(page == 0 ? 1 : 0);
    w.Click(w->CheckBox1);
    TForm4* f = OpenByKeys(w);
    Find(f, text);
    QCOMPARE(f->DesignationMessage->text(), QString());
    const QStringList found = State(w);

    // The user: from another page to the page, the filter off, free-size mode, size, pitch, radio.
    w.SwitchPage(page == 0 ? 1 : 0);
    w.SwitchPage(page);
    if (!freeSize && !w.Sizes().contains(size) && w->CheckBox1->isChecked())
        w.Click(w->CheckBox1);
    if (w->CheckBox2->isChecked() != freeSize && w->CheckBox2->isEnabled())
        w.Click(w->CheckBox2);
    if (freeSize)
        w.TypeSize(size);
    else
        w.ChooseSize(size);
    if (!pitch.isEmpty())
        w.ClickPitch(pitch);
    if (page == 1)
        w.Click(nut ? w->RadioButton2 : w->RadioButton1);
    if (page == 5) // the taper page's Rp and Rc
        w.Click(w->PageControl1->Page(page)->findChildren<QRadioButton*>().at(nut ? 1 : 0));
    QCOMPARE(found, State(w));
    QVERIFY(!w->Label1->text().isEmpty());
    QCOMPARE(w->RadioButton4->isChecked(), true); // the inch page's unit as it was
}

void TestFindWindow::detailsTakeTheGroupOfEngagement()
{
    support::WorkDir dir;
    Window w;
    TForm4* f = OpenByKeys(w);
    Find(f, QStringLiteral("M20×2-5H/5g6g-S"));
    w.OpenDetails();
    QVERIFY(Form3 && Form3->isVisible());
    QCOMPARE(Form3->EngagementGroup->currentText().left(1), QStringLiteral("S"));
    QVERIFY2(Form3->ReportText().startsWith(QStringLiteral("M20×2-5H/5g6g-S\n")), qPrintable(Form3->ReportText()));
    QVERIFY(Form3->ReportText().contains(QStringLiteral("\nDługość skręcenia S: do 8 [mm]\n")));
    Find(f, QStringLiteral("M6-7H/7g6g-L"));
    QCOMPARE(Form3->EngagementGroup->currentText().left(1), QStringLiteral("L"));
    QVERIFY(Form3->ReportText().startsWith(QStringLiteral("M6-7H/7g6g-L\n")));
    // ISO 965-1 leaves N unwritten: a designation without a group is normal engagement.
    Find(f, QStringLiteral("M10-6H/6g"));
    QCOMPARE(Form3->EngagementGroup->currentText().left(1), QStringLiteral("N"));
    QVERIFY(Form3->ReportText().startsWith(QStringLiteral("M10-6H/6g\n")));
    // Threads without groups leave the metric choice as it is.
    Find(f, QStringLiteral("M10-6H/6g-L"));
    Find(f, QStringLiteral("Tr 40x7-7H"));
    QCOMPARE(Form3->EngagementGroup->currentText().left(1), QStringLiteral("L"));
}

// A left hand found ticks "lewy (LH)"; the box clicked writes the designations again, and
// nothing else of the report changes.
void TestFindWindow::detailsTakeTheLeftHand()
{
    support::WorkDir dir;
    Window w;
    TForm4* f = OpenByKeys(w);
    Find(f, QStringLiteral("M10x1,25-6H/6g-LH"));
    w.OpenDetails();
    QVERIFY(Form3 && Form3->isVisible());
    QVERIFY(Form3->LeftHand->isChecked() && Form3->LeftHand->isEnabled());
    const QString left = Form3->ReportText();
    QVERIFY2(left.startsWith(QStringLiteral("M10×1,25-6H/6g-LH\nM10×1,25-6g-LH\nM10×1,25-6H-LH\n")), qPrintable(left));
    QTest::mouseClick(Form3->LeftHand, Qt::LeftButton, {}, QPoint(6, Form3->LeftHand->height() / 2));
    QVERIFY(!Form3->LeftHand->isChecked());
    const QString right = Form3->ReportText();
    QVERIFY(right.startsWith(QStringLiteral("M10×1,25-6H/6g\nM10×1,25-6g\nM10×1,25-6H\n")));
    QCOMPARE(right.section(QLatin1Char('\n'), 3), left.section(QLatin1Char('\n'), 3));
    // Each standard's place.
    Find(f, QStringLiteral("Tr 40x7LH-7e"));
    QVERIFY(Form3->LeftHand->isChecked());
    QVERIFY(Form3->ReportText().startsWith(QStringLiteral("Tr 40×7LH-7H/7e\n")));
    Find(f, QStringLiteral("G 1/2 A LH"));
    QVERIFY(Form3->ReportText().startsWith(QStringLiteral("G 1/2 A LH\nG 1/2 LH\n")));
    // A right-hand designation clears the box; Pg threads write no hand.
    Find(f, QStringLiteral("1/2-13 UNC-2A"));
    QVERIFY(!Form3->LeftHand->isChecked());
    QVERIFY(Form3->ReportText().startsWith(QStringLiteral("1/2-13 UNC-2A\n")));
    Find(f, QStringLiteral("Pg 21"));
    QVERIFY(!Form3->LeftHand->isEnabled());
}

// The designations shown lately: under the field, newest first, ten at most, each once; Down
// and Enter show the newest again; a new window (as in the next run) offers them still.
void TestFindWindow::recentDesignations()
{
    support::WorkDir dir;
    Window w;
    TForm4* f = OpenByKeys(w);
    QStringList shown;
    for (int size : {4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 24})
        shown.prepend(QStringLiteral("M%1").arg(size));
    for (auto it = shown.crbegin(); it != shown.crend(); ++it)
        Find(f, *it);
    Find(f, QStringLiteral("M13")); // refused: not kept
    Find(f, QStringLiteral("M16")); // again: to the front
    QStringList expected = shown.mid(0, 10);
    expected.removeAll(QStringLiteral("M16"));
    expected.prepend(QStringLiteral("M16"));
    QCOMPARE(f->RecentList->stringList(), expected);

    w.ChooseSize(QStringLiteral("30"));
    Type(f->DesignationEdit, QString());
    // The test platform cannot grab the keyboard for a popup, and says so.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("grab")));
    QTest::keyClick(f->DesignationEdit, Qt::Key_Down);
    QVERIFY(f->Recent->popup()->isVisible());
    QCOMPARE(f->Recent->popup()->currentIndex().data().toString(), QStringLiteral("M16"));
    QTest::keyClick(f->Recent->popup(), Qt::Key_Return);
    QCOMPARE(w->ComboBox1->Text(), QStringLiteral("16"));

    // Kept for the next run: a window made anew offers them.
    delete Form4;
    f = OpenByKeys(w);
    QCOMPARE(f->RecentList->stringList(), expected);
}

// A parts list's length: the thread is shown, the length said under the field, and the line
// goes with the next designation.
void TestFindWindow::boltLengthIsSaidAndIgnored()
{
    support::WorkDir dir;
    Window w;
    TForm4* f = OpenByKeys(w);
    Find(f, QStringLiteral("M16x1,5x40"));
    QCOMPARE(f->DesignationMessage->text(), QStringLiteral("40 mm przyjęto jako długość śruby i pominięto"));
    QCOMPARE(w->ComboBox1->Text(), QStringLiteral("16"));
    QCOMPARE(w->ListBox1->SelectedText(), QStringLiteral("1,5"));
    Find(f, QStringLiteral("M16x1,5"));
    QCOMPARE(f->DesignationMessage->text(), QString());
}

void TestFindWindow::detailsTakeTheClasses()
{
    support::WorkDir dir;
    Window w;
    TForm4* f = OpenByKeys(w);
    // Opened later: the details window shows the classes given.
    Find(f, QStringLiteral("M12×1,25-5H/4g"));
    w.OpenDetails();
    QVERIFY(Form3 && Form3->isVisible());
    QCOMPARE(Form3->ExternalClass->currentText(), QStringLiteral("4g"));
    QCOMPARE(Form3->InternalClass->currentText(), QStringLiteral("5H"));
    QVERIFY(Form3->ReportText().startsWith(QStringLiteral("M12×1,25-5H/4g\n")));
    // Open already: a nut class alone chooses the nut's class, and the screw's default.
    Find(f, QStringLiteral("M12×1,25-7H"));
    QCOMPARE(Form3->ExternalClass->currentText(), QStringLiteral("6g"));
    QCOMPARE(Form3->InternalClass->currentText(), QStringLiteral("7H"));
    Find(f, QStringLiteral("1/4-20 UNC-3A"));
    QCOMPARE(Form3->ExternalClass->currentText(), QStringLiteral("3A"));
    QCOMPARE(Form3->InternalClass->currentText(), QStringLiteral("2B"));
    Find(f, QStringLiteral("G 1/2 B"));
    QCOMPARE(Form3->ExternalClass->currentText(), QStringLiteral("B"));
    // A class the user picks afterwards stays the user's.
    Form3->ExternalClass->setCurrentIndex(Form3->ExternalClass->findText(QStringLiteral("A")));
    emit Form3->ExternalClass->activated(Form3->ExternalClass->currentIndex());
    w.ChooseSize(QStringLiteral("G 3/4"));
    QCOMPARE(Form3->ExternalClass->currentText(), QStringLiteral("A"));
    // A group found is chosen once: the user's next choice in its box stays, key after key.
    Find(f, QStringLiteral("M10-5H/5g6g-S"));
    QCOMPARE(Form3->EngagementGroup->currentText().left(1), QStringLiteral("S"));
    Form3->EngagementGroup->setFocus();
    QTest::keyClick(Form3->EngagementGroup, Qt::Key_Down);
    QCOMPARE(Form3->EngagementGroup->currentText().left(1), QStringLiteral("N"));
    Form3->ExternalClass->setFocus();
    QTest::keyClick(Form3->ExternalClass, Qt::Key_Down);
    QCOMPARE(Form3->EngagementGroup->currentText().left(1), QStringLiteral("N"));
    QVERIFY(!Form3->ReportText().section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral("-S")));
    // A designation found shows its own classes; the family's remembered ones come back for the
    // next thread picked in the main window.
    w.SwitchPage(0);
    w.ChooseSize(QStringLiteral("10"));
    w.ClickPitch(QStringLiteral("1,5"));
    support::ChooseClass(Form3->ExternalClass, QStringLiteral("6e"));
    Find(f, QStringLiteral("M16"));
    QCOMPARE(Form3->ExternalClass->currentText(), QStringLiteral("6g"));
    w.ChooseSize(QStringLiteral("12"));
    w.ClickPitch(QStringLiteral("1,75"));
    QCOMPARE(Form3->ExternalClass->currentText(), QStringLiteral("6e"));
    // A free size outside ISO 2903's diameters (5.6 ... 355 mm): shown, with no class to offer.
    Find(f, QStringLiteral("Tr 5x1,5"));
    QCOMPARE(f->DesignationMessage->text(), QString());
    QCOMPARE(Form3->ExternalClass->count(), 0);
    QCOMPARE(Form3->InternalClass->count(), 0);
    QVERIFY(!Form3->ExternalClass->isEnabled());
}

// The metric page with its series filter on (34 sizes of 106): a size the filter lists keeps it
// on, another turns it off, as the user's own path from the same start does.
void TestFindWindow::seriesFilterAsTheUserLeavesIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<bool>("filterOn");
    QTest::newRow("first series") << "M10" << "10" << "1,5" << true;
    QTest::newRow("second series") << "M11" << "11" << "1,5" << false;
}

void TestFindWindow::seriesFilterAsTheUserLeavesIt()
{
    QFETCH(QString, text);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(bool, filterOn);
    support::WorkDir dir;
    QStringList found;
    {
        Window w;
        w.SwitchPage(0);
        w.Click(w->CheckBox1);
        QCOMPARE(w.Sizes().size(), 34);
        Find(OpenByKeys(w), text);
        QCOMPARE(w->CheckBox1->isChecked(), filterOn);
        found = State(w);
    }
    Window w;
    w.SwitchPage(0);
    w.Click(w->CheckBox1);
    if (!w.Sizes().contains(size))
        w.Click(w->CheckBox1);
    w.ChooseSize(size);
    w.ClickPitch(pitch);
    QCOMPARE(found, State(w));
}

void TestFindWindow::refusalChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "Wpisz oznaczenie";
    QTest::newRow("letters") << "śruba" << "Nie rozpoznano oznaczenia: śruba";
    QTest::newRow("part not read") << "M10x1,25-6x" << "Nie rozpoznano oznaczenia: -6x";
    QTest::newRow("size lacking") << "M13" << "Nie rozpoznano oznaczenia: M13";
    QTest::newRow("pitch lacking") << "M10x1,3" << "M10×1,3: skok 1,3 nie występuje dla M10; dostępne: 1,5; 1,25; 1; 0,75";
    QTest::newRow("number size lacking") << "Nr 7-40 UNC" << "Nie rozpoznano oznaczenia: Nr 7";
    QTest::newRow("pipe size lacking") << "G 5/16" << "Nie rozpoznano oznaczenia: G 5/16";
}

void TestFindWindow::refusalChangesNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    support::WorkDir dir;
    Window w;
    // None of the refused texts names a trapezoidal thread, so even a half-done find that only
    // switched the page would show in State.
    w.SwitchPage(1);
    w.ChooseSize(QStringLiteral("20"));
    w.ClickPitch(QStringLiteral("4"));
    // Taken before the find window opens, so opening it is also held to change nothing.
    const QStringList before = State(w);
    TForm4* f = OpenByKeys(w);
    Find(f, text);
    QCOMPARE(f->DesignationMessage->text(), message);
    QCOMPARE(State(w), before);
    // Found next time, the line goes.
    Find(f, QStringLiteral("M10"));
    QCOMPARE(f->DesignationMessage->text(), QString());
}

void TestFindWindow::measurementListsCandidates()
{
    support::WorkDir dir;
    Window w;
    TForm4* f = OpenByKeys(w);
    Type(f->MeasuredDiameter, QStringLiteral("9,48"));
    Type(f->MeasuredPitch, QStringLiteral("24"));
    QTest::mouseClick(f->PitchInTpi, Qt::LeftButton, {}, QPoint(6, f->PitchInTpi->height() / 2));
    QTest::keyClick(f->MeasuredPitch, Qt::Key_Return);
    QVERIFY(f->Candidates->topLevelItemCount() >= 1);
    const QTreeWidgetItem* first = f->Candidates->topLevelItem(0);
    QCOMPARE(first->text(0), QStringLiteral("3/8-24 UNF"));
    QCOMPARE(first->text(1), QStringLiteral("9,525"));
    QCOMPARE(first->text(2), QStringLiteral("1,0583"));
    QCOMPARE(first->text(3), QStringLiteral("0"));
    QCOMPARE(f->Candidates->currentItem(), first);
    QVERIFY(f->RuleText->text().contains(QStringLiteral("1 %")));

    // Enter on the row shows it in the main window.
    f->Candidates->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f->Candidates, Qt::Key_Return);
    QCOMPARE(w->PageControl1->ActivePageIndex(), 2);
    QCOMPARE(w->ComboBox1->Text(), QStringLiteral("3/8"));
    QCOMPARE(w->ListBox1->SelectedText(), QStringLiteral("24 UNF"));

    // Its own pitch puts the metric one of the pair first; a worn screw says so.
    QTest::mouseClick(f->PitchInTpi, Qt::LeftButton, {}, QPoint(6, f->PitchInTpi->height() / 2));
    Type(f->MeasuredPitch, QStringLiteral("1,25"));
    QTest::mouseClick(f->SearchButton, Qt::LeftButton);
    QVERIFY(f->Candidates->topLevelItemCount() >= 1);
    QCOMPARE(f->Candidates->topLevelItem(0)->text(0), QStringLiteral("M10×1,25"));
    QCOMPARE(f->Candidates->topLevelItem(0)->text(3), QStringLiteral("−0,28 zużyty"));
    // A double click on a row shows it.
    QTreeWidgetItem* row = f->Candidates->topLevelItem(0);
    const QPoint at = f->Candidates->visualItemRect(row).center();
    QTest::mouseClick(f->Candidates->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(f->Candidates->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(w->PageControl1->ActivePageIndex(), 0);
    QCOMPARE(w->ComboBox1->Text(), QStringLiteral("10"));
    QCOMPARE(w->ListBox1->SelectedText(), QStringLiteral("1,25"));

    // A nut's minor diameter.
    QTest::mouseClick(f->InternalThread, Qt::LeftButton, {}, QPoint(6, f->InternalThread->height() / 2));
    Type(f->MeasuredDiameter, QStringLiteral("8,5"));
    Type(f->MeasuredPitch, QStringLiteral("15/10"));
    QTest::keyClick(f->MeasuredPitch, Qt::Key_Return);
    QVERIFY(f->Candidates->topLevelItemCount() >= 1);
    QCOMPARE(f->Candidates->topLevelItem(0)->text(0), QStringLiteral("M10"));

    // Nothing fits: the three nearest, each beyond its limits (M12×1,5: D1 min 10,376), and
    // Enter shows the first.
    Type(f->MeasuredDiameter, QStringLiteral("10,25"));
    QTest::keyClick(f->MeasuredDiameter, Qt::Key_Return);
    QCOMPARE(f->MeasurementMessage->text(), QStringLiteral("Żaden gwint nie pasuje; najbliższe:"));
    QCOMPARE(f->Candidates->topLevelItemCount(), 3);
    QCOMPARE(f->Candidates->topLevelItem(0)->text(0), QStringLiteral("M12×1,5"));
    QCOMPARE(f->Candidates->topLevelItem(0)->text(3), QStringLiteral("−0,126 poza granicami"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(f->Candidates->topLevelItem(i)->text(3).endsWith(QStringLiteral(" poza granicami")));
    f->Candidates->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f->Candidates, Qt::Key_Return);
    QCOMPARE(w->ComboBox1->Text(), QStringLiteral("12"));
    QCOMPARE(w->ListBox1->SelectedText(), QStringLiteral("1,5"));
}

// A G 1/2 fitting measured at 20,9 mm with 14 threads per inch: G 1/2 first, whose limits hold
// it, the taper R 1/2 beside it, marked as taper; Enter on it shows the taper page.
void TestFindWindow::taperListedBesideParallel()
{
    support::WorkDir dir;
    Window w;
    TForm4* f = OpenByKeys(w);
    Type(f->MeasuredDiameter, QStringLiteral("20,9"));
    Type(f->MeasuredPitch, QStringLiteral("14"));
    QTest::mouseClick(f->PitchInTpi, Qt::LeftButton, {}, QPoint(6, f->PitchInTpi->height() / 2));
    QTest::keyClick(f->MeasuredPitch, Qt::Key_Return);
    QVERIFY(f->Candidates->topLevelItemCount() >= 2);
    QCOMPARE(f->Candidates->topLevelItem(0)->text(0), QStringLiteral("G 1/2"));
    QCOMPARE(f->Candidates->topLevelItem(1)->text(0), QStringLiteral("R 1/2 (stożkowy)"));
    QCOMPARE(f->Candidates->topLevelItem(1)->text(3), QStringLiteral("0"));
    f->Candidates->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f->Candidates, Qt::Key_Down);
    QTest::keyClick(f->Candidates, Qt::Key_Return);
    QCOMPARE(w->PageControl1->ActivePageIndex(), 5);
    QCOMPARE(w->ComboBox1->Text(), QStringLiteral("1/2"));
    QCOMPARE(w->Label1->text(), QStringLiteral("20,955 [mm]"));
    QVERIFY(f->RuleText->text().contains(QStringLiteral("Gwint stożkowy")));
}

// A diameter in inches: by its mark, by the unit chosen beside the field, and the hint for a
// bare number that fits in inches only; a length over pitches clears the tpi tick.
void TestFindWindow::measurementInInches()
{
    support::WorkDir dir;
    Window w;
    TForm4* f = OpenByKeys(w);
    Type(f->MeasuredDiameter, QStringLiteral("0,495"));
    Type(f->MeasuredPitch, QStringLiteral("20"));
    QTest::mouseClick(f->PitchInTpi, Qt::LeftButton, {}, QPoint(6, f->PitchInTpi->height() / 2));
    QTest::keyClick(f->MeasuredPitch, Qt::Key_Return);
    QCOMPARE(f->MeasurementMessage->text(),
             QStringLiteral("0,495 cala pasuje do 1/2-20 UNF (wybierz „cale”). Żaden gwint nie pasuje; najbliższe:"));
    f->DiameterUnit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f->DiameterUnit, Qt::Key_Down);
    QCOMPARE(f->DiameterUnit->currentText(), QStringLiteral("cale"));
    QTest::mouseClick(f->SearchButton, Qt::LeftButton);
    QCOMPARE(f->Candidates->topLevelItem(0)->text(0), QStringLiteral("1/2-20 UNF"));
    QVERIFY(!f->MeasurementMessage->text().contains(QStringLiteral("nie pasuje")));
    // The mark says inches whatever the box.
    QTest::keyClick(f->DiameterUnit, Qt::Key_Up);
    Type(f->MeasuredDiameter, QStringLiteral("0,495\""));
    QTest::keyClick(f->MeasuredDiameter, Qt::Key_Return);
    QCOMPARE(f->Candidates->topLevelItem(0)->text(0), QStringLiteral("1/2-20 UNF"));
    // A gauge's length over ten pitches is millimetres: the tick goes.
    Type(f->MeasuredDiameter, QStringLiteral("9,9"));
    Type(f->MeasuredPitch, QStringLiteral("12,5/10"));
    QTest::keyClick(f->MeasuredPitch, Qt::Key_Return);
    QVERIFY(!f->PitchInTpi->isChecked());
    QCOMPARE(f->Candidates->topLevelItem(0)->text(0), QStringLiteral("M10×1,25"));
}

void TestFindWindow::badMeasurementChangesNothing_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "" << "Podaj zmierzoną średnicę";
    // A missing diameter is reported even though the pitch is good: the diameter is required, the
    // pitch is not.
    QTest::newRow("only a pitch") << "" << "1,5" << "Podaj zmierzoną średnicę";
    QTest::newRow("letters") << "dziesięć" << "" << "Nie rozpoznano średnicy: dziesięć";
    QTest::newRow("two decimal points") << "9.8.5" << "" << "Nie rozpoznano średnicy: 9.8.5";
    QTest::newRow("negative") << "-10" << "" << "Nie rozpoznano średnicy: -10";
    QTest::newRow("zero") << "0,0" << "" << "Nie rozpoznano średnicy: 0,0";
    // 1e308 is still a finite double, so a check for failed conversion or infinity alone would let
    // it through.
    QTest::newRow("huge") << "1e308" << "" << "Nie rozpoznano średnicy: 1e308";
    // The diameter is good here, so the complaint moves to the pitch. A unit after the number is
    // refused, not dropped.
    QTest::newRow("bad pitch") << "10" << "1,5mm" << "Nie rozpoznano skoku: 1,5mm";
}

void TestFindWindow::badMeasurementChangesNothing()
{
    QFETCH(QString, diameter);
    QFETCH(QString, pitch);
    QFETCH(QString, message);
    support::WorkDir dir;
    Window w;
    TForm4* f = OpenByKeys(w);
    Type(f->MeasuredDiameter, QStringLiteral("9,9"));
    Type(f->MeasuredPitch, QStringLiteral("1,5"));
    QTest::keyClick(f->MeasuredPitch, Qt::Key_Return);
    QVERIFY(f->Candidates->topLevelItemCount() > 0);
    const QStringList before = State(w);
    Type(f->MeasuredDiameter, diameter);
    Type(f->MeasuredPitch, pitch);
    QTest::keyClick(f->MeasuredDiameter, Qt::Key_Return);
    QCOMPARE(f->MeasurementMessage->text(), message);
    // The last search's list goes with it; the main window stays as it was.
    QCOMPARE(f->Candidates->topLevelItemCount(), 0);
    QTest::keyClick(f->Candidates, Qt::Key_Return);
    QCOMPARE(State(w), before);
}

// Every control is reached by Tab in order and has a name for a screen reader.
void TestFindWindow::keyboardAndNames()
{
    support::WorkDir dir;
    Window w;
    TForm4* f = OpenByKeys(w);
    QVERIFY(QTest::qWaitForWindowActive(f));
    // InternalThread is left out because Tab stops once in a radio group, at the checked button,
    // and that is ExternalThread at the start.
    const QList<QWidget*> order = {f->DesignationEdit, f->FindButton,     f->MeasuredDiameter, f->MeasuredPitch,
                                   f->PitchInTpi,      f->ExternalThread, f->SearchButton,     f->Candidates};
    f->DesignationEdit->setFocus(Qt::TabFocusReason);
    for (QWidget* expected : order) {
        QCOMPARE(QApplication::focusWidget(), expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // A button's own text serves as its name. The edits are still empty here, so their text
    // property cannot stand in for a missing accessible name.
    for (QWidget* control : order + QList<QWidget*>{f->InternalThread})
        QVERIFY2(!control->accessibleName().isEmpty() || !control->property("text").toString().isEmpty(),
                 qPrintable(control->objectName()));
    // The radio pair by arrows, Space on the check box: a nut's measurement in tpi, by keys.
    f->ExternalThread->setFocus(Qt::TabFocusReason);
    // An arrow key in an exclusive group moves the focus and checks the button it reaches, so no
    // Space is needed.
    QTest::keyClick(f->ExternalThread, Qt::Key_Down);
    QVERIFY(f->InternalThread->isChecked());
    f->PitchInTpi->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->PitchInTpi, Qt::Key_Space);
    QVERIFY(f->PitchInTpi->isChecked());
}

// Supplies main(), which creates the application object and runs the private slots in the order
// declared. The moc file is included below because a Q_OBJECT class is defined in this source
// file, not in a header.
QTEST_MAIN(TestFindWindow)
#include "test_znajdz.moc"
