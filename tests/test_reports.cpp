// Each family's details report without a window: the worked threads through the catalogue and
// the family's report, to the character.

#include "support_core.h"
#include "worked_reports.h"

#include "core/details.h"
#include "families/table.h"

#include <QTest>

class TestReports : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetNumbers(); }

    void workedExamples_data() { worked::AddReports(); }
    void workedExamples();
    void classesWithoutAThread();
    void drillInMillimetres_data();
    void drillInMillimetres();
};

void TestReports::workedExamples()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(bool, millimetres);
    QFETCH(QString, screw);
    QFETCH(QString, nut);
    QFETCH(QStringList, expected);
    support::WorkDir dir;
    const family::Descriptor& f = *family::OfPage(page);
    f.file->Assign(QString::fromLatin1(f.fileName));
    std::optional<family::Pitch> item;
    if (!pitch.isEmpty()) {
        for (const family::Pitch& p : f.catalogue.Pitches(size, false).items)
            if (p.text == pitch)
                item = p;
        QVERIFY2(item, qPrintable(pitch + QStringLiteral(" is not listed")));
    }
    const family::Computed computed = family::ListedThread(f, size, item, QString::fromUtf8(f.page.options[millimetres ? 1 : 0].name));
    QVERIFY(!computed.error);
    const details::Report report = f.details.ReportOf(computed.thread, screw, nut);
    QCOMPARE(report.designation + report.lines, expected);
}

// The pipe-G classes are offered only where the table has the size, and the tubes have none.
void TestReports::classesWithoutAThread()
{
    details::Thread t;
    t.size = QStringLiteral("G 7/9");
    t.values.d = 10;
    t.values.n = 19;
    const family::Descriptor& pipe = *family::OfPage(3);
    QCOMPARE(pipe.details.ClassesOf(t).screw, QStringList());
    t.size = QStringLiteral("G 1");
    t.values.d = 33.249;
    t.values.n = 11;
    QCOMPARE(pipe.details.ClassesOf(t).screw, (QStringList{"A", "B"}));
    QVERIFY(family::OfPage(4)->details.ClassesOf == nullptr);
}

// An inch drill in millimetres, and the drill of the 0,1 mm series nearest to it that lies
// within the nut's minor limits (in inches: 0.2030 in is 5.156 mm, so 5,1 lies below it).
void TestReports::drillInMillimetres_data()
{
    QTest::addColumn<int>("low");  // D1 min, ten-thousandths of an inch
    QTest::addColumn<int>("high"); // D1 max
    QTest::addColumn<QString>("expected");
    QTest::newRow("nearest of three") << 1960 << 2070 << QStringLiteral("Wiertło w mm = 5,105 (wiertło 5,1)");
    QTest::newRow("the nearest lies below D1 min")
        << 2030 << 2070 << QStringLiteral("Wiertło w mm = 5,105 (wiertło 5,2)");
    QTest::newRow("none within")
        << 2010 << 2040 << QStringLiteral("Wiertło w mm = 5,105 (brak wiertła co 0,1 mm w granicach D1)");
}

void TestReports::drillInMillimetres()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, expected);
    details::Writer w(details::Unit::Inches);
    w.DrillInMillimetres({5105, 3}, tolerance::Bounds{tolerance::Decimal{high, 4}, tolerance::Decimal{low, 4}});
    QCOMPARE(w.lines, QStringList{expected});
}

QTEST_GUILESS_MAIN(TestReports)
#include "test_reports.moc"

