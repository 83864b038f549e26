// Each family's details report without a window: the worked threads through the catalogue and
// the family's report, to the character.

#include "support_core.h"
#include "worked_reports.h"

#include "families/table.h"

#include <QTest>

class TestReports : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetNumbers(); }

    void workedExamples_data() { worked::AddReports(); }
    void workedExamples();
    void classesWithoutAThread();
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
    const family::Computed computed = family::ListedThread(f, size, item, millimetres ? 1 : 0);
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

QTEST_GUILESS_MAIN(TestReports)
#include "test_reports.moc"
