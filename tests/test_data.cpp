// The metric data file: it holds the standard's general plan, and every size can be found again
// from the text the size list shows. That each data file is its table is test_families' case.

#include "support_core.h"

#include "core/separator.h"
#include "core/zamiana.h"
#include "core/proc.h"
#include "families/metryczne.h"

#include <QTest>

#include <set>

class TestData : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetNumbers(); }

    void metricSizesSurviveTheirText();
    void metricFileHoldsTheStandard();
};

void TestData::metricSizesSurviveTheirText()
{
    const QByteArray file = support::ReadFile(support::DataDir() + "/metryczne.dan");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.constData());
    // The size list shows three digits and the look-up compares exactly, with either separator.
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        separator::Set(sep);
        for (qsizetype at = 0; at + 40 <= file.size(); at += 40) {
            const double d = metryczne::Decode(bytes + at).Diameter;
            const QString text = proc::FormatGeneral(d, 3, 1);
            QVERIFY2(zamiana::CommaStrToFloat(text) == d, qPrintable(text));
        }
    }
}

void TestData::metricFileHoldsTheStandard()
{
    // Spot checks against the general plan: series, coarse pitch and fine pitches.
    const QByteArray file = support::ReadFile(support::DataDir() + "/metryczne.dan");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.constData());
    std::set<double> seen;
    int firstChoice = 0;
    for (qsizetype at = 0; at + 40 <= file.size(); at += 40) {
        const metryczne::TMetricRecord r = metryczne::Decode(bytes + at);
        QVERIFY(seen.insert(r.Diameter).second);
        firstChoice += r.Series == 1;
        QVERIFY(r.Series >= 1 && r.Series <= 3);
        if (r.Diameter == 10) {
            QCOMPARE(r.CoarsePitch, 1.5);
            QCOMPARE(r.FineFlags[6], std::uint8_t(1)); // 1,25
            QCOMPARE(r.FineFlags[7], std::uint8_t(1)); // 1
            QCOMPARE(r.FineFlags[8], std::uint8_t(1)); // 0,75
        }
        if (r.Diameter == 5.5)
            QCOMPARE(r.CoarsePitch, 0.0);
    }
    QCOMPARE(seen.size(), std::size_t(106));
    QCOMPARE(*seen.begin(), 1.0);
    QCOMPARE(*seen.rbegin(), 300.0);
    QCOMPARE(firstChoice, 34);
}

QTEST_GUILESS_MAIN(TestData)
#include "test_data.moc"
