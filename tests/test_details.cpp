// The details window, driven as a user drives it: sizes, pitches, classes and units chosen in
// the windows, and what its report says to the character.

#include "support.h"
#include "worked_reports.h"

#include "families/table.h"
#include "ui/szczegoly.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using support::ChooseClass;
using support::ReportLines;
using support::Window;

namespace {

// A value that is missing or not a number, as a sweep catches it.
QString BadLine(const QStringList& lines)
{
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QStringLiteral(" = "));
        const QString value = eq < 0 ? QString() : line.mid(eq + 3);
        if (line.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
            line.contains(QLatin1String("inf"), Qt::CaseInsensitive) || (eq >= 0 && !value[0].isDigit()) ||
            value.startsWith(QLatin1Char('-')))
            return line;
    }
    return {};
}

} // namespace

class TestDetails : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetCore(); }

    void workedExamples_data();
    void workedExamples();
    void followsTheMainWindow();
    void oneWindowMadeOnFirstUse();
    void classesOfferedByFamily();
    void everyThreadAndClass_data();
    void everyThreadAndClass();
    void copyInTheDetailsWindow();
    void copyInTheMainWindow();
    void freeSizeMends_data();
    void freeSizeMends();
    void publishedLimits_data();
    void publishedLimits();
    void typedSizeOfAListedThread_data();
    void typedSizeOfAListedThread();
    void reopenedShowsTheMainWindowNow();
};

void TestDetails::workedExamples_data()
{
    worked::AddReports();
}

void TestDetails::workedExamples()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(bool, millimetres);
    QFETCH(QString, screw);
    QFETCH(QString, nut);
    QFETCH(QStringList, expected);
    support::WorkDir dir;
    Window w;
    w.ShowThread(page, size, pitch, millimetres);
    w.OpenDetails();
    QVERIFY(Form3 && Form3->isVisible());
    // Other classes first, so the report is made again for the ones asked for.
    if (Form3->ExternalClass->count() > 1) {
        ChooseClass(Form3->ExternalClass, Form3->ExternalClass->itemText(Form3->ExternalClass->count() - 1));
        ChooseClass(Form3->ExternalClass, screw);
    }
    if (Form3->InternalClass->count() > 1) {
        ChooseClass(Form3->InternalClass, Form3->InternalClass->itemText(0));
        ChooseClass(Form3->InternalClass, nut);
    }
    QCOMPARE(ReportLines(), expected);
}

void TestDetails::followsTheMainWindow()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.OpenDetails();
    QCOMPARE(Form3->ReportText(), QStringLiteral("Wybierz rozmiar i skok"));
    QVERIFY(!Form3->ExternalClass->isEnabled());

    w.ChooseSize(QStringLiteral("10"));
    QCOMPARE(Form3->ReportText(), QStringLiteral("Wybierz rozmiar i skok"));
    w.ClickPitch(QStringLiteral("1,25"));
    QCOMPARE(ReportLines().first(), QStringLiteral("M10×1,25-6H/6g"));
    // A chosen class stays for the next thread of the family that offers it.
    ChooseClass(Form3->ExternalClass, QStringLiteral("4h"));
    w.ClickPitch(QStringLiteral("1,5"));
    QCOMPARE(ReportLines().first(), QStringLiteral("M10-6H/4h"));
    // A new size keeps the thread shown until its pitch is chosen, as the main window does.
    w.ChooseSize(QStringLiteral("1"));
    QCOMPARE(ReportLines().first(), QStringLiteral("M10-6H/4h"));
    w.ClickPitch(QStringLiteral("0,25"));
    QCOMPARE(ReportLines().first(), QStringLiteral("M1-5H/4h"));
    QCOMPARE(Form3->InternalClass->currentText(), QStringLiteral("5H"));

    // The screw/nut buttons and the unit buttons recompute.
    w.SwitchPage(1);
    QCOMPARE(Form3->ReportText(), QStringLiteral("Wybierz rozmiar i skok"));
    w.ChooseSize(QStringLiteral("40"));
    w.ClickPitch(QStringLiteral("7"));
    QCOMPARE(ReportLines().first(), QStringLiteral("Tr 40×7-7H/7e"));
    w.Click(w->RadioButton2);
    QCOMPARE(ReportLines().first(), QStringLiteral("Tr 40×7-7H/7e"));
    w.SwitchPage(2);
    w.ChooseSize(QStringLiteral("1/2"));
    w.ClickPitch(QStringLiteral("13 UNC"));
    QCOMPARE(ReportLines().at(2), QStringLiteral("d = 0,5000 [in]"));
    w.Click(w->RadioButton4);
    QCOMPARE(ReportLines().at(2), QStringLiteral("d = 12,700 [mm]"));

    // A free size the main window refuses leaves nothing to show. The metric 4h chosen above
    // is still the metric choice after the other families.
    w.SwitchPage(0);
    w.Click(w->CheckBox2);
    w.TypeSize(QStringLiteral("13"));
    w.ClickPitch(QStringLiteral("1,5"));
    QCOMPARE(ReportLines().first(), QStringLiteral("M13×1,5-6H/4h"));
    QVERIFY(ReportLines().contains(QStringLiteral("Wiertło = 11,500 [mm] (reguła D − P)")));
    w->ComboBox1->lineEdit()->clear();
    w.TypeSize(QStringLiteral("1x"));
    w.ClickPitch(QStringLiteral("1,5"));
    QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Nieprawidłowa srednica")});
    QCOMPARE(Form3->ReportText(), QStringLiteral("Wybierz rozmiar i skok"));
}

void TestDetails::oneWindowMadeOnFirstUse()
{
    support::WorkDir dir;
    Window w;
    QVERIFY(Form3 == nullptr);
    w.Click(w->DetailsButton);
    TForm3* first = Form3;
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->parentWidget(), w.get());
    QVERIFY(first->isWindow());
    first->close();
    QVERIFY(!first->isVisible());
    w.OpenDetails();
    QCOMPARE(Form3, first);
    QVERIFY(first->isVisible());
    w.Click(w->DetailsButton);
    QCOMPARE(Form3, first);
    // The button lies in the strip above the drawing, clear of every other control.
    QVERIFY(w->DetailsButton->geometry().bottom() < w->Image1->y());
    for (QWidget* other : {static_cast<QWidget*>(w->CheckBox3), static_cast<QWidget*>(w->SpeedButton1)})
        QVERIFY(!w->DetailsButton->geometry().intersects(other->geometry()));
    QVERIFY(w->DetailsButton->sizeHint().width() <= w->DetailsButton->width());
}

void TestDetails::classesOfferedByFamily()
{
    support::WorkDir dir;
    Window w;
    w.OpenDetails();
    auto items = [](QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts.join(QLatin1Char(' '));
    };
    w.SwitchPage(1);
    w.ChooseSize(QStringLiteral("20"));
    w.ClickPitch(QStringLiteral("4"));
    QCOMPARE(items(Form3->ExternalClass), QStringLiteral("7e 8e"));
    QCOMPARE(items(Form3->InternalClass), QStringLiteral("7H 8H"));
    w.SwitchPage(3);
    w.ChooseSize(QStringLiteral("G 1"));
    QCOMPARE(items(Form3->ExternalClass), QStringLiteral("A B"));
    QVERIFY(!Form3->InternalClass->isEnabled());
    ChooseClass(Form3->ExternalClass, QStringLiteral("B"));
    QCOMPARE(ReportLines().mid(0, 2), (QStringList{QStringLiteral("G 1 B"), QStringLiteral("G 1")}));
    // No chart drill inside the minor limits: the range a drill must fall in.
    w.ChooseSize(QStringLiteral("G 1 1/2"));
    QVERIFY(ReportLines().contains(QStringLiteral("Wiertło = 44,845 ... 45,485 [mm] (w granicach D1)")));
    w.SwitchPage(4);
    w.ChooseSize(QStringLiteral("Pg 7"));
    QCOMPARE(Form3->ExternalClass->count(), 0);
}

void TestDetails::everyThreadAndClass_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("freeSize"); // typed in free-size mode, empty for the lists
    QTest::newRow("metric") << 0 << "";
    QTest::newRow("trapezoidal") << 1 << "";
    QTest::newRow("inch") << 2 << "";
    QTest::newRow("pipe G") << 3 << "";
    QTest::newRow("tubes") << 4 << "";
    QTest::newRow("metric free size") << 0 << "50";
    QTest::newRow("metric free size above the tables") << 0 << "400";
    QTest::newRow("trapezoidal free pitches") << 1 << "100";
    QTest::newRow("inch free size") << 2 << "2,5";
}

void TestDetails::everyThreadAndClass()
{
    QFETCH(int, page);
    QFETCH(QString, freeSize);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(page);
    w.OpenDetails();
    int reports = 0;
    // Each class against the other side's default, then back: the two sides are independent.
    auto sweepClasses = [&](const QString& thread) {
        const QString bad = BadLine(ReportLines());
        QVERIFY2(ReportLines().size() > 8 && bad.isEmpty(), qPrintable(thread + ": " + bad));
        ++reports;
        for (QComboBox* box : {Form3->ExternalClass, Form3->InternalClass}) {
            const int chosen = box->currentIndex();
            for (int i = 0; i < box->count(); ++i) {
                box->setCurrentIndex(i);
                box == Form3->ExternalClass ? Form3->ExternalClassChange(box) : Form3->InternalClassChange(box);
                const QStringList lines = ReportLines();
                QVERIFY2(lines.size() > 8, qPrintable(thread));
                const QString bad = BadLine(lines);
                QVERIFY2(bad.isEmpty(), qPrintable(thread + QStringLiteral(" ") + box->currentText() + ": " + bad));
                // The sheet's limits table shows what the report says.
                const QString mismatch = support::LimitsTableMismatch();
                QVERIFY2(mismatch.isEmpty(),
                         qPrintable(thread + QStringLiteral(" ") + box->currentText() + ": " + mismatch));
                ++reports;
            }
            box->setCurrentIndex(chosen);
        }
        // Metric threads: every quality and group, then back to medium and N with the classes
        // shown before.
        if (!Form3->Quality->isVisible())
            return;
        // The boxes were set back without their handlers: tell the window, as a user's choice.
        Form3->ExternalClassChange(Form3->ExternalClass);
        Form3->InternalClassChange(Form3->InternalClass);
        const QString before = Form3->ReportText();
        const QString screw = Form3->ExternalClass->currentData().toString();
        const QString nut = Form3->InternalClass->currentData().toString();
        for (int q : {0, 2, 1}) {
            Form3->Quality->setCurrentIndex(q);
            Form3->QualityChange(Form3->Quality);
            for (int g : {0, 2, 1}) {
                Form3->EngagementGroup->setCurrentIndex(g);
                Form3->EngagementGroupChange(Form3->EngagementGroup);
                const QStringList lines = ReportLines();
                const QString cell = thread + ' ' + Form3->Quality->currentText() + ' ' +
                                     Form3->EngagementGroup->currentText() + ": ";
                QVERIFY2(lines.size() > 8 && BadLine(lines).isEmpty(), qPrintable(cell + BadLine(lines)));
                for (QComboBox* box : {Form3->ExternalClass, Form3->InternalClass})
                    QVERIFY2(box->count() == 0 || box->currentIndex() >= 0, qPrintable(cell));
                // A thread with tolerances has its lengths of engagement, after the basic values.
                const bool none = lines.contains(QStringLiteral("Tolerancje: norma nie obejmuje tej średnicy"));
                qsizetype h1 = 0;
                while (h1 < lines.size() && !lines[h1].startsWith(QLatin1String("H1 = ")))
                    ++h1;
                const QString after = lines.value(h1 + 1);
                QVERIFY2(none != after.startsWith(QStringLiteral("Długość skręcenia ")), qPrintable(cell + after));
                ++reports;
            }
        }
        // Back at medium and N with the classes of before, the report is the one before.
        Form3->ExternalClass->setCurrentIndex(Form3->ExternalClass->findData(screw));
        Form3->ExternalClassChange(Form3->ExternalClass);
        Form3->InternalClass->setCurrentIndex(Form3->InternalClass->findData(nut));
        Form3->InternalClassChange(Form3->InternalClass);
        QVERIFY2(Form3->ReportText() == before, qPrintable(thread));
    };
    if (!freeSize.isEmpty()) {
        w.Click(w->CheckBox2);
        w.TypeSize(freeSize);
        for (const QString& pitch : w.Pitches()) {
            w.ClickPitch(pitch);
            QVERIFY2(!w->Label1->text().isEmpty(), qPrintable(pitch));
            sweepClasses(freeSize + 'x' + pitch);
        }
    } else {
        for (const QString& size : w.Sizes()) {
            w.ChooseSize(size);
            if (!family::All()[page]->page.pitchList) {
                sweepClasses(size);
                continue;
            }
            for (const QString& pitch : w.Pitches()) {
                if (pitch == QLatin1String("-"))
                    continue;
                w.ClickPitch(pitch);
                sweepClasses(size + 'x' + pitch);
            }
        }
    }
    QVERIFY(boxes.Texts().isEmpty());
    QVERIFY(reports > 0);
}

void TestDetails::copyInTheDetailsWindow()
{
    support::WorkDir dir;
    Window w;
    w.ChooseSize(QStringLiteral("10"));
    w.ClickPitch(QStringLiteral("1,5"));
    w.Click(w->DetailsButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    QGuiApplication::clipboard()->clear();
    w.Click(Form3->CopyButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), Form3->ReportText());
    QVERIFY(Form3->ReportText().startsWith(QStringLiteral("M10-6H/6g\nM10-6g\nM10-6H\nd = 10,000 [mm]\n")));
    QGuiApplication::clipboard()->clear();
    Form3->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QTest::keyClick(Form3->ExternalClass, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Form3->ReportText());
}

void TestDetails::copyInTheMainWindow()
{
    support::WorkDir dir;
    Window w;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w.ChooseSize(QStringLiteral("10"));
    w.ClickPitch(QStringLiteral("1,5"));
    // The pitch list has the focus after the click: its own copy of the row gives way.
    QCOMPARE(QApplication::focusWidget(), w->ListBox1);
    QTest::keyClick(w->ListBox1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("M10\nd = 10 [mm]\nd2 = 9,0257 [mm]\nd1 = 8,3762 [mm]\nH = 1,299 [mm]\nP = 1,5 [mm]\n"
                            "S = 55,1 [mm^2]\nIx = 241,634 [mm^4]\nWx = 57,6954 [mm^3]\nW0 = 115,391 [mm^3]\nszereg: 1"));

    // A selection in the typed size is copied as usual.
    w.Click(w->CheckBox2);
    w.TypeSize(QStringLiteral("12,5"));
    w.ClickPitch(QStringLiteral("1,5"));
    QLineEdit* editor = w->ComboBox1->lineEdit();
    editor->setFocus();
    editor->setSelection(0, 2);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    editor->deselect();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("M12,5×1,5\nd = 12,5 [mm]\n")));
}

void TestDetails::freeSizeMends_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("d"); // Label1, empty when refused with the box
    // A size too small for its pitch: no negative diameters and sections as a result.
    QTest::newRow("metric 0,5 x 1,25") << 0 << "0,5" << "1,25" << "";
    QTest::newRow("metric 1 x 0,2 still computed") << 0 << "1" << "0,2" << "1 [mm]";
    QTest::newRow("trapezoidal 8 x 7: root at zero") << 1 << "8" << "7" << "";
    QTest::newRow("inch 0,05 x 16") << 2 << "0,05" << "16" << "";
    // The inch page reads the lists' fractions as inches; the others do not.
    QTest::newRow("inch 1/2") << 2 << "1/2" << "20" << "0,5 [in]";
    QTest::newRow("inch 1 1/4") << 2 << "1 1/4" << "12" << "1,25 [in]";
    QTest::newRow("inch 5/16") << 2 << "5/16" << "24" << "0,3125 [in]";
    QTest::newRow("inch 1/0") << 2 << "1/0" << "24" << "";
    QTest::newRow("inch 1 0/4") << 2 << "1 0/4" << "24" << "";
    QTest::newRow("metric 1/2") << 0 << "1/2" << "0,2" << "";
}

void TestDetails::freeSizeMends()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(QString, d);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(page);
    w.Click(w->CheckBox2);
    w.TypeSize(size);
    w.ClickPitch(pitch);
    QCOMPARE(w->Label1->text(), d);
    QCOMPARE(boxes.Texts(), d.isEmpty() ? QStringList{QStringLiteral("Nieprawidłowa srednica")} : QStringList());
    if (d.isEmpty()) {
        QCOMPARE(w.Results(), QStringList(10));
        // The unit buttons recompute the refused thread and refuse it again.
        if (page == 2 && w->RadioButton4->isEnabled()) {
            boxes.Clear();
            w.Click(w->RadioButton4);
            QCOMPARE(w->Label1->text(), QString());
        }
    }
}

void TestDetails::publishedLimits_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("screw"); // the class to choose, empty for the default
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("line");
    // Handbooks' and gauge makers' values: d3 min takes H unrounded.
    QTest::newRow("M1x0,25 6h d3 min") << 0 << "1" << "0,25" << "" << "M1-5H/6h" << "d3 min = 0,631 [mm]";
    QTest::newRow("M1,6x0,35 6g d3 min") << 0 << "1,6" << "0,35" << "" << "M1,6-6H/6g" << "d3 min = 1,075 [mm]";
    QTest::newRow("M12x1,75 6g d3 min") << 0 << "12" << "1,75" << "" << "M12-6H/6g" << "d3 min = 9,601 [mm]";
    // Exact decimal ties, rounded from the decimal value.
    QTest::newRow("Nr 1-64 UNC-2A d min") << 2 << "Nr 1" << "64 UNC" << "" << "Nr 1-64 UNC-2A" << "d min = 0,0686 [in]";
    QTest::newRow("Nr 1-64 UNC-3A d min") << 2 << "Nr 1" << "64 UNC" << "3A" << "Nr 1-64 UNC-3A" << "d min = 0,0692 [in]";
    QTest::newRow("Nr 2-64 UNF-2A d min") << 2 << "Nr 2" << "64 UNF" << "" << "Nr 2-64 UNF-2A" << "d min = 0,0816 [in]";
    QTest::newRow("1 3/4-20 UN-2A d2 min") << 2 << "1 3/4" << "20 UN" << "" << "1 3/4-20 UN-2A" << "d2 min = 1,7112 [in]";
    // 6-UN threads are toleranced for an engagement of D, like 4-UN and 8-UN (9P gives 1,3187).
    QTest::newRow("1 7/16-6 UN-2A d2 min") << 2 << "1 7/16" << "6 UN" << "" << "1 7/16-6 UN-2A" << "d2 min = 1,3188 [in]";
}

void TestDetails::publishedLimits()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(QString, screw);
    QFETCH(QString, designation);
    QFETCH(QString, line);
    support::WorkDir dir;
    Window w;
    w.SwitchPage(page);
    w.ChooseSize(size);
    w.ClickPitch(pitch);
    w.OpenDetails();
    if (!screw.isEmpty())
        ChooseClass(Form3->ExternalClass, screw);
    QCOMPARE(ReportLines().value(0), designation);
    QVERIFY2(ReportLines().contains(line), qPrintable(Form3->ReportText()));
}

void TestDetails::typedSizeOfAListedThread_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QStringList>("lines"); // the designation first, then lines the report holds
    QTest::newRow("7/16 with 14 tpi is 7/16-14 UNC")
        << 2 << "7/16" << "14"
        << QStringList{"7/16-14 UNC-2A", "d2 min = 0,3850 [in]", "Wiertło = 0,3680 [in] (U)"};
    QTest::newRow("0,4375 with 14 tpi too") << 2 << "0,4375" << "14" << QStringList{"7/16-14 UNC-2A"};
    QTest::newRow("1/2 with 20 tpi is 1/2-20 UNF")
        << 2 << "1/2" << "20" << QStringList{"1/2-20 UNF-2A", "d2 min = 0,4619 [in]", "Wiertło = 0,4531 [in] (29/64)"};
    QTest::newRow("7/16 with 13 tpi is not listed")
        << 2 << "7/16" << "13" << QStringList{"7/16-13 UNS-2A", "Wiertło = 0,3626 [in] (reguła 75 %: D − 0,974/n)"};
    QTest::newRow("metric 12 x 1,25 has its chart drill")
        << 0 << "12" << "1,25" << QStringList{"M12×1,25-6H/6g", "Wiertło = 10,8 [mm]"};
    // The first pitch of the free-size list is no size's coarse pitch.
    QTest::newRow("metric 10 x 0,2 keeps its pitch") << 0 << "10" << "0,2" << QStringList{"M10×0,2-4H/6g"};
}

void TestDetails::typedSizeOfAListedThread()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(QStringList, lines);
    support::WorkDir dir;
    Window w;
    w.SwitchPage(page);
    w.Click(w->CheckBox2);
    w.TypeSize(size);
    w.ClickPitch(pitch);
    w.OpenDetails();
    QCOMPARE(ReportLines().value(0), lines.first());
    for (const QString& line : lines.mid(1))
        QVERIFY2(ReportLines().contains(line), qPrintable(line + QStringLiteral(" not in:\n") + Form3->ReportText()));
}

void TestDetails::reopenedShowsTheMainWindowNow()
{
    support::WorkDir dir;
    Window w;
    w.ChooseSize(QStringLiteral("10"));
    w.ClickPitch(QStringLiteral("1,5"));
    w.OpenDetails();
    QCOMPARE(ReportLines().value(0), QStringLiteral("M10-6H/6g"));
    // Beside the main window where the screen has room for it; the test platform's screen
    // (800 x 600) has none, and there it stays inside the screen and off the title bar.
    const QRect available = w->screen()->availableGeometry();
    const QRect frame = Form3->frameGeometry(), main = w->frameGeometry();
    if (available.right() - main.right() > frame.width())
        QVERIFY2(frame.left() > main.right(), qPrintable(QStringLiteral("details at x %1, main window up to %2")
                                                             .arg(frame.left())
                                                             .arg(main.right())));
    else
        QVERIFY(frame.left() >= available.left() && frame.right() <= available.right() &&
                frame.top() >= w->geometry().top());

    // A pitch chosen while the window is closed.
    Form3->close();
    w.ClickPitch(QStringLiteral("1,25"));
    w.OpenDetails();
    QCOMPARE(ReportLines().value(0), QStringLiteral("M10×1,25-6H/6g"));

    // A page switch while it is closed leaves nothing to show.
    Form3->close();
    w.SwitchPage(1);
    w.OpenDetails();
    QCOMPARE(Form3->ReportText(), QStringLiteral("Wybierz rozmiar i skok"));

    // A class chosen for one family does not follow the window to another one's thread.
    w.SwitchPage(0);
    w.ChooseSize(QStringLiteral("10"));
    w.ClickPitch(QStringLiteral("1,5"));
    ChooseClass(Form3->ExternalClass, QStringLiteral("8e"));
    QCOMPARE(ReportLines().value(0), QStringLiteral("M10-6H/8e"));
    Form3->close();
    w.SwitchPage(1);
    w.ChooseSize(QStringLiteral("20"));
    w.ClickPitch(QStringLiteral("4"));
    w.OpenDetails();
    QCOMPARE(ReportLines().value(0), QStringLiteral("Tr 20×4-7H/7e"));
}

QTEST_MAIN(TestDetails)
#include "test_details.moc"
