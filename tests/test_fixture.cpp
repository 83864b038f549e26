// The tests' own family (tests/fixture), appended to the families' table, through the windows
// as a user meets a new family: its page among the others, found by its designation and by a
// measurement, and its sheet, with nothing outside its unit and its data file made for it.

#include "support.h"

#include "families/szukaj.h"
#include "families/table.h"
#include "fixture/probne.h"
#include "ui/commandpdf.h"
#include "ui/szczegoly.h"
#include "ui/znajdz.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using support::Window;

class TestFixture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { support::ResetCore(); }

    void pageAmongTheOthers();
    void foundByDesignation();
    void foundByMeasurement();
    void sheetWritten();

private:
    int page_ = -1;
};

void TestFixture::initTestCase()
{
    if (!support::FixtureFamily())
        family::AppendForTests(&probne::Family);
    const auto all = family::All();
    page_ = static_cast<int>(std::find(all.begin(), all.end(), &probne::Family) - all.begin());
    QVERIFY(page_ < static_cast<int>(all.size()));
}

namespace {

QString PdfText(const QString& file)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    return run.waitForFinished(30000) ? QString::fromUtf8(run.readAllStandardOutput()) : QString();
}

// Types into the find window's field and presses Return.
void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// Its long caption takes a third row of tabs: the page area, the controls in it and below it and
// the window move one row lower, so no tab covers a control; its size shows the profile.
void TestFixture::pageAmongTheOthers()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    TPageControl* pages = w->PageControl1;
    QCOMPARE(pages->Page(page_)->Caption(), QStringLiteral("Gwinty próbne stożkowe"));
    QVERIFY(pages->RowCount() > 2);
    const int row = pages->PageRect().top() / pages->RowCount();
    QCOMPARE(w->height(), 366 + (pages->RowCount() - 2) * row);
    const QRect tabs = QRect(pages->mapTo(w.get(), QPoint(0, 0)), QSize(pages->width(), pages->PageRect().top()));
    for (QWidget* control : w->findChildren<QWidget*>()) {
        if (control->parentWidget() != w.get() || control == pages || control->isHidden())
            continue;
        QVERIFY2(!control->geometry().intersects(tabs), qPrintable(control->objectName()));
    }
    // The same distance as on the layout's two rows between the tabs and the size box.
    QCOMPARE(w->ComboBox1->y() - tabs.bottom(), 112 - (40 + 2 * row - 1));

    w.SwitchPage(page_);
    QCOMPARE(w->PageControl1->ActivePageIndex(), page_);
    QCOMPARE(w.Sizes(), (QStringList{"F 10", "F 20"}));
    QCOMPARE(w.Standards(), (QStringList{"PN-0000", "Gwinty próbne\nDo testów", "", ""}));
    w.ChooseSize(QStringLiteral("F 20"));
    // 12 threads per inch: P = 2,1167 mm, d2 = d − 0,64 P, d1 = d − 1,28 P, H = 0,6 P, R = 0,1 P.
    QCOMPARE(w.Results(), (QStringList{"20 [mm]", "18,65 [mm]", "17,29 [mm]", "1,27 [mm]", "0,2117 [mm]", "", "", "",
                                       "", "2,12 [mm]"}));
    QCOMPARE(boxes.Texts(), QStringList());
}

void TestFixture::foundByDesignation()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(Form4 && Form4->isVisible());
    Type(Form4->DesignationEdit, QStringLiteral("f10"));
    QCOMPARE(Form4->DesignationMessage->text(), QString());
    QCOMPARE(w->PageControl1->ActivePageIndex(), page_);
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("F 10"));
    QCOMPARE(w.Results().first(), QStringLiteral("10 [mm]"));
    // A size it lacks is refused by name.
    Type(Form4->DesignationEdit, QStringLiteral("F 30"));
    QCOMPARE(Form4->DesignationMessage->text(), QStringLiteral("Nie rozpoznano oznaczenia: F 30"));
    QCOMPARE(boxes.Texts(), QStringList());
}

// A screw of 9,9 mm at 20 threads per inch lies within F 10's limits (9,8 … 9,98 mm); its row,
// activated with Return, shows the thread.
void TestFixture::foundByMeasurement()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w->FindThreadButton->click();
    QVERIFY(Form4 && Form4->isVisible());
    Form4->MeasuredPitch->setText(QStringLiteral("20"));
    Form4->PitchInTpi->setChecked(true);
    Type(Form4->MeasuredDiameter, QStringLiteral("9,9"));
    QTreeWidget* list = Form4->Candidates;
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows.append(list->topLevelItem(i)->text(0));
    QVERIFY2(rows.contains(QStringLiteral("F 10")), qPrintable(rows.join(QStringLiteral(", "))));
    QVERIFY(!rows.contains(QStringLiteral("F 20")));
    list->setCurrentItem(list->topLevelItem(static_cast<int>(rows.indexOf(QStringLiteral("F 10")))));
    list->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(w->PageControl1->ActivePageIndex(), page_);
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("F 10"));
    QCOMPARE(boxes.Texts(), QStringList());
}

// The details window's sheet and the command line's, the same page for the same thread.
void TestFixture::sheetWritten()
{
    support::WorkDir dir;
    szukaj::BindFiles();
    QTemporaryDir out;
    const QString alone = out.filePath(QStringLiteral("wiersz.pdf"));
    QCOMPARE(commandpdf::WriteSheet(alone, QStringLiteral("F 20")).failure, 0);
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(page_);
    w.ChooseSize(QStringLiteral("F 20"));
    w.OpenDetails();
    QCOMPARE(Form3->ReportText(), QStringLiteral("F 20\nd = 20,000 [mm]\nP = 2,117 [mm]"));
    const QString fromWindow = out.filePath(QStringLiteral("okno.pdf"));
    QVERIFY(Form3->SavePdf(fromWindow));
    const QString text = PdfText(fromWindow);
    for (const char* part : {"F 20", "PN-0000", "d2 = ", "18,65 [mm]", "P = 2,117 [mm]"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    QCOMPARE(PdfText(alone).section(QLatin1Char('\n'), 0, -3), text.section(QLatin1Char('\n'), 0, -3));
    QCOMPARE(boxes.Texts(), QStringList());
}

QTEST_MAIN(TestFixture)
#include "test_fixture.moc"
