// The tolerance arithmetic: the program's tables are their text tables and hold the standards'
// values cell for cell, the formulas reproduce the tables where the standard says they do, and
// the worked examples come out to the last digit.

#include "support_core.h"

#include "core/iso228.h"
#include "core/iso2903.h"
#include "core/iso965.h"
#include "core/limittables.h"
#include "core/proc.h"
#include "core/threadchecks.h"
#include "core/unified.h"
#include "families/trapezowe.h"
#include "tools/gendata/limits.h"

#include <QTest>

#include <map>

using tolerance::Decimal;

namespace {

QString ReferenceDir()
{
    return QStringLiteral(TARNEX_SOURCE_DIR "/tests/reference/limits");
}

// The rows of a reference table, header dropped, fields by the header's names.
std::vector<std::map<QString, QString>> Csv(const QString& name)
{
    const QStringList lines = QString::fromUtf8(support::ReadFile(ReferenceDir() + "/" + name))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::vector<std::map<QString, QString>> rows;
    if (lines.isEmpty())
        return rows;
    const QStringList header = lines[0].trimmed().split(QLatin1Char(','));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].trimmed().split(QLatin1Char(','));
        std::map<QString, QString> row;
        for (qsizetype f = 0; f < header.size() && f < fields.size(); ++f)
            row[header[f]] = fields[f];
        rows.push_back(row);
    }
    return rows;
}

QString Text(const std::optional<Decimal>& value)
{
    return value ? tolerance::Format(*value, QLatin1Char('.')) : QStringLiteral("-");
}

QString Pair(const tolerance::Bounds& b)
{
    return Text(b.max) + QLatin1Char('/') + Text(b.min);
}

// The cells of the program's tables that are not "-", keyed as the reference files key them.
using Cells = std::map<QString, int>;

QString Key(const QString& table, const QString& grade, double over, double upto, double pitch)
{
    const QString range = over == 0 && upto == 0 ? QStringLiteral(",") : QStringLiteral("%1,%2").arg(over).arg(upto);
    return QStringLiteral("%1,%2,%3,%4").arg(table, grade, range).arg(pitch);
}

template <std::size_t N>
void AddPitchRows(Cells& cells, std::span<const limittables::PitchRow<N>> rows,
                  const std::array<std::pair<const char*, const char*>, N>& columns)
{
    for (const auto& row : rows)
        for (std::size_t c = 0; c < N; ++c)
            if (row.values[c] != limittables::kNone)
                cells[Key(QLatin1String(columns[c].first), QLatin1String(columns[c].second), 0, 0, row.pitch)] =
                    row.values[c];
}

template <std::size_t N>
void AddRangeRows(Cells& cells, std::span<const limittables::RangeRow<N>> rows, const char* table,
                  const std::array<const char*, N>& grades)
{
    for (const auto& row : rows)
        for (std::size_t c = 0; c < N; ++c)
            if (row.values[c] != limittables::kNone)
                cells[Key(QLatin1String(table), QLatin1String(grades[c]), row.over, row.upto, row.pitch)] =
                    row.values[c];
}

Cells ReferenceCells(const QString& name)
{
    Cells cells;
    for (const auto& r : Csv(name)) {
        const double over = r.at("d_over_mm").isEmpty() ? 0 : r.at("d_over_mm").toDouble();
        const double upto = r.at("d_upto_mm").isEmpty() ? 0 : r.at("d_upto_mm").toDouble();
        cells[Key(r.at("table"), r.at("position_or_grade"), over, upto, r.at("pitch_mm").toDouble())] =
            r.at("value_um").toInt();
    }
    return cells;
}

// The first differing cell, to name it in a failure.
QString FirstDifference(const Cells& ours, const Cells& theirs)
{
    for (const auto& [key, value] : theirs) {
        const auto found = ours.find(key);
        if (found == ours.end())
            return key + QStringLiteral(" missing");
        if (found->second != value)
            return key + QStringLiteral(": %1, reference %2").arg(found->second).arg(value);
    }
    for (const auto& [key, value] : ours)
        if (!theirs.count(key))
            return key + QStringLiteral(" is not in the reference");
    return {};
}

} // namespace

class TestLimits : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetNumbers(); }

    void tablesAreTheirText();
    void metricTablesHoldTheStandard();
    void trapezoidalTablesHoldTheStandard();
    void pipeAndDrillTablesHoldTheCharts();
    void formulasMissTheTablesWhereTheStandardSays();
    void roundingRules_data();
    void roundingRules();
    void metricWorkedExample();
    void trapezoidalWorkedExample();
    void inchLimits_data();
    void inchLimits();
    void pipeWorkedExample();
    void metricClassesFollowThePitch_data();
    void metricClassesFollowThePitch();
    void formulasStandInForMissingCells();
    void outsideTheStandardsNothingIsOffered();
    void trapezoidalBasicValuesAgreeWithTheWindow();
};

void TestLimits::tablesAreTheirText()
{
    QStringList texts;
    for (const char* name : gendata::kLimitTables)
        texts.append(QString::fromUtf8(support::ReadFile(support::TablesDir() + "/" + QLatin1String(name))));
    const QByteArray built = gendata::BuildLimitSource(texts);
    QVERIFY2(built == support::ReadFile(QStringLiteral(TARNEX_SOURCE_DIR "/") + QLatin1String(gendata::kLimitSource)),
             "core/limittables.inc differs from its tables: run the regenerate-tables target");

    // A misplaced row is named by table and line.
    texts[0].replace(QStringLiteral("\n0.25        -      -    -18     18"), QStringLiteral("\n0.1 - - -18 18"));
    try {
        gendata::BuildLimitSource(texts);
        QFAIL("a pitch out of order was accepted");
    } catch (const std::runtime_error& failure) {
        QVERIFY2(QString::fromUtf8(failure.what()).startsWith(QStringLiteral("tol_metryczne.txt: line ")),
                 failure.what());
    }
}

void TestLimits::metricTablesHoldTheStandard()
{
    Cells ours;
    AddPitchRows<4>(ours, limittables::kMetricDeviations,
                    {{{"fundamental_deviation_es", "e"},
                      {"fundamental_deviation_es", "f"},
                      {"fundamental_deviation_es", "g"},
                      {"fundamental_deviation_EI", "G"}}});
    AddPitchRows<3>(ours, limittables::kMetricTd,
                    {{{"Td_major_external", "4"}, {"Td_major_external", "6"}, {"Td_major_external", "8"}}});
    AddPitchRows<5>(ours, limittables::kMetricTD1,
                    {{{"TD1_minor_internal", "4"},
                      {"TD1_minor_internal", "5"},
                      {"TD1_minor_internal", "6"},
                      {"TD1_minor_internal", "7"},
                      {"TD1_minor_internal", "8"}}});
    AddRangeRows<7>(ours, limittables::kMetricTd2, "Td2_pitch_external", {"3", "4", "5", "6", "7", "8", "9"});
    AddRangeRows<5>(ours, limittables::kMetricTD2, "TD2_pitch_internal", {"4", "5", "6", "7", "8"});
    const Cells reference = ReferenceCells(QStringLiteral("metric_iso965.csv"));
    QCOMPARE(reference.size(), std::size_t(755));
    QVERIFY2(ours == reference, qPrintable(FirstDifference(ours, reference)));
}

void TestLimits::trapezoidalTablesHoldTheStandard()
{
    Cells ours;
    AddPitchRows<3>(ours, limittables::kTrapezoidalPitch,
                    {{{"fundamental_deviation_es", "e"}, {"Td_major_external", "4"}, {"TD1_minor_internal", "4"}}});
    AddRangeRows<2>(ours, limittables::kTrapezoidalTd2, "Td2_pitch_external", {"7", "8"});
    AddRangeRows<2>(ours, limittables::kTrapezoidalTD2, "TD2_pitch_internal", {"7", "8"});
    const Cells reference = ReferenceCells(QStringLiteral("trapezoidal_iso2903.csv"));
    QCOMPARE(reference.size(), std::size_t(246));
    QVERIFY2(ours == reference, qPrintable(FirstDifference(ours, reference)));
}

void TestLimits::pipeAndDrillTablesHoldTheCharts()
{
    const auto pipe = Csv(QStringLiteral("pipe_g_iso228.csv"));
    QCOMPARE(pipe.size(), limittables::kPipeG.size());
    for (std::size_t i = 0; i < pipe.size(); ++i) {
        const auto& r = pipe[i];
        const limittables::PipeGRow& row = limittables::kPipeG[i];
        QCOMPARE(QString::fromLatin1(row.name), QStringLiteral("G ") + r.at("size"));
        QCOMPARE(row.tpi, r.at("tpi").toInt());
        QCOMPARE(int(row.TD2), r.at("TD2_internal_pitch_um").toInt());
        QCOMPARE(int(row.Td2A), r.at("Td2_external_pitch_classA_um").toInt());
        QCOMPARE(int(row.Td2B), r.at("Td2_external_pitch_classB_um").toInt());
        QCOMPARE(int(row.Td), r.at("Td_external_major_um").toInt());
        QCOMPARE(int(row.TD1), r.at("TD1_internal_minor_um").toInt());
        QCOMPARE(row.drill, r.at("tap_drill_mm").isEmpty() ? 0.0 : r.at("tap_drill_mm").toDouble());
    }

    std::size_t metric = 0;
    std::size_t inch = 0;
    for (const auto& r : Csv(QStringLiteral("tap_drills.csv"))) {
        const QString family = r.at("family");
        const double drill = r.at("drill_mm").toDouble();
        if (family.startsWith(QLatin1String("metric"))) {
            const limittables::MetricDrillRow& row = limittables::kMetricDrills[metric++];
            QCOMPARE(row.diameter, r.at("major_diameter").toDouble());
            QCOMPARE(row.pitch, r.at("pitch_mm_or_tpi").toDouble());
            QCOMPARE(row.drill, drill);
            QCOMPARE(row.coarse, family == QLatin1String("metric_coarse"));
            QCOMPARE(tapdrill::Metric(row.diameter, row.pitch), std::optional<double>(drill));
            continue;
        }
        // The reference writes numbered sizes by their number (and their major-diameter column
        // then holds the number too) and mixed fractions with a hyphen; the size list writes
        // "Nr 1" and "1 1/8".
        const int tpi = r.at("pitch_mm_or_tpi").toInt();
        QString size = r.at("size");
        if (!size.contains(QLatin1Char('/')) && tpi >= 24)
            size.prepend(QStringLiteral("Nr "));
        size.replace(QLatin1Char('-'), QLatin1Char(' '));
        const limittables::InchDrillRow& row = limittables::kInchDrills[inch++];
        QCOMPARE(QString::fromLatin1(row.size), size);
        QCOMPARE(QString::fromLatin1(row.series), family);
        QCOMPARE(row.tpi, tpi);
        QCOMPARE(row.drill, drill);
        QCOMPARE(QString::fromLatin1(row.name), r.at("drill_designation"));
    }
    QCOMPARE(metric, limittables::kMetricDrills.size());
    QCOMPARE(inch, limittables::kInchDrills.size());
    QCOMPARE(metric + inch, std::size_t(39 + 51 + 23 + 24));
}

void TestLimits::formulasMissTheTablesWhereTheStandardSays()
{
    // ISO 965-1's printed values differ from its own rule in 93 of its 730 cells (EI of G is
    // es of g again and not counted); a fault in the formulas or in R40 moves that number.
    int cells = 0;
    int differ = 0;
    auto count = [&](int table, int formula) {
        ++cells;
        differ += table != formula;
    };
    const char positions[] = {'e', 'f', 'g'};
    for (const auto& row : limittables::kMetricDeviations)
        for (int c = 0; c < 3; ++c)
            if (row.values[c] != limittables::kNone)
                count(-row.values[c], iso965::FormulaDeviation(QLatin1Char(positions[c]), row.pitch));
    const int tdGrades[] = {4, 6, 8};
    for (const auto& row : limittables::kMetricTd)
        for (int c = 0; c < 3; ++c)
            if (row.values[c] != limittables::kNone)
                count(row.values[c], iso965::FormulaTd(tdGrades[c], row.pitch));
    for (const auto& row : limittables::kMetricTD1)
        for (int c = 0; c < 5; ++c)
            if (row.values[c] != limittables::kNone)
                count(row.values[c], iso965::FormulaTD1(4 + c, row.pitch));
    for (const auto& row : limittables::kMetricTd2)
        for (int c = 0; c < 7; ++c)
            if (row.values[c] != limittables::kNone)
                count(row.values[c], iso965::FormulaTd2(3 + c, row.upto, row.pitch));
    for (const auto& row : limittables::kMetricTD2)
        for (int c = 0; c < 5; ++c)
            if (row.values[c] != limittables::kNone)
                count(row.values[c], iso965::FormulaTD2(4 + c, row.upto, row.pitch));
    QCOMPARE(cells, 730);
    QCOMPARE(differ, 93);
}

void TestLimits::roundingRules_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // R40 on a logarithmic scale: 1.03 lies below the geometric mean of 1.00 and 1.06.
    QTest::newRow("r40 below mean") << "r40" << 10.29 << "10";
    QTest::newRow("r40 above mean") << "r40" << 10.31 << "11"; // 10.6 to a whole micrometre
    QTest::newRow("r40 12.5 to even") << "r40" << 12.3 << "12";
    QTest::newRow("r40 33.5 to even") << "r40" << 33.4 << "34";
    QTest::newRow("r40 decade") << "r40" << 98.0 << "100";
    QTest::newRow("r40 hundreds") << "r40" << 1120.0 << "1120";
    QTest::newRow("e at 0.5 mm") << "r40" << 55.5 << "56";
    QTest::newRow("three figures") << "sig3" << 57.9944 << "58.0";
    QTest::newRow("three figures carry") << "sig3" << 99.96 << "100";
    QTest::newRow("three figures large") << "sig3" << 68123.0 << "68100";
    QTest::newRow("four figures small") << "sig4" << 0.0318213 << "0.03182";
    QTest::newRow("inch to mm tie to even") << "mm" << 0.0025 << "0.064";
    QTest::newRow("inch to mm") << "mm" << 0.2489 << "6.322";
}

void TestLimits::roundingRules()
{
    QFETCH(QString, what);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QString got;
    if (what == QLatin1String("r40"))
        got = QString::number(tolerance::RoundR40(value));
    else if (what == QLatin1String("sig3"))
        got = tolerance::Format(tolerance::RoundSignificant(value, 3), QLatin1Char('.'));
    else if (what == QLatin1String("sig4"))
        got = tolerance::Format(tolerance::RoundSignificant(value, 4), QLatin1Char('.'));
    else
        got = tolerance::Format(tolerance::ToMillimetres(tolerance::Round(value, 4)), QLatin1Char('.'));
    QCOMPARE(got, expected);
}

void TestLimits::metricWorkedExample()
{
    QCOMPARE(iso965::Deviation(QLatin1Char('g'), 1.5)->um, -32);
    QCOMPARE(iso965::Td(6, 1.5)->um, 236);
    QCOMPARE(iso965::Td2(6, 10, 1.5)->um, 132);
    QCOMPARE(iso965::TD1(6, 1.5)->um, 300);
    QCOMPARE(iso965::TD2(6, 10, 1.5)->um, 180);
    const auto s = iso965::Screw(10, 1.5, QStringLiteral("6g"));
    const auto n = iso965::Nut(10, 1.5, QStringLiteral("6H"));
    QVERIFY(s && n);
    QCOMPARE(Pair(s->d), QStringLiteral("9.968/9.732"));
    QCOMPARE(Pair(s->d2), QStringLiteral("8.994/8.862"));
    QCOMPARE(Pair(s->d3), QStringLiteral("8.128/7.938"));
    QCOMPARE(Pair(n->D), QStringLiteral("-/10.000"));
    QCOMPARE(Pair(n->D1), QStringLiteral("8.676/8.376"));
    QCOMPARE(Pair(n->D2), QStringLiteral("9.206/9.026"));
    QCOMPARE(s->source, tolerance::Source::Tables);
    QCOMPARE(n->source, tolerance::Source::Tables);
    QCOMPARE(tolerance::Format(tolerance::RoundSignificant(stressarea::Metric(10, 1.5), 3), QLatin1Char(',')),
             QStringLiteral("58,0"));
    QCOMPARE(tapdrill::Metric(10, 1.5), std::optional<double>(8.5));
    QCOMPARE(tolerance::Format(tolerance::Round(wires::BestWire(1.5L, 60), 3), QLatin1Char('.')),
             QStringLiteral("0.866"));
    QCOMPARE(tolerance::Format(tolerance::Round(wires::OverWires(s->d2.max->Value(), 1.5L, 60), 3), QLatin1Char('.')),
             QStringLiteral("10.293"));
    QCOMPARE(tolerance::Format(tolerance::Round(wires::OverWires(s->d2.min->Value(), 1.5L, 60), 3), QLatin1Char('.')),
             QStringLiteral("10.161"));
}

void TestLimits::trapezoidalWorkedExample()
{
    QCOMPARE(iso2903::DeviationE(4)->um, -95);
    QCOMPARE(iso2903::Td(4)->um, 300);
    QCOMPARE(iso2903::Td2(7, 20, 4)->um, 265);
    QCOMPARE(iso2903::TD2(7, 20, 4)->um, 355);
    QCOMPARE(iso2903::TD1(4)->um, 375);
    const auto s = iso2903::Screw(20, 4, QStringLiteral("7e"));
    const auto n = iso2903::Nut(20, 4, QStringLiteral("7H"));
    QVERIFY(s && n);
    QCOMPARE(Pair(s->d), QStringLiteral("20.000/19.700"));
    QCOMPARE(Pair(s->d2), QStringLiteral("17.905/17.640"));
    QCOMPARE(Pair(s->d3), QStringLiteral("15.500/15.074"));
    QCOMPARE(Pair(n->D1), QStringLiteral("16.375/16.000"));
    QCOMPARE(Pair(n->D2), QStringLiteral("18.355/18.000"));
    QCOMPARE(Pair(n->D4), QStringLiteral("-/20.500"));
    QVERIFY(!iso2903::Screw(20, 4, QStringLiteral("9c")));
}

void TestLimits::inchLimits_data()
{
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("tpi");
    QTest::addColumn<QString>("screw"); // d, d2, d3 max
    QTest::addColumn<QString>("nut");   // D min, D1, D2
    QTest::addColumn<QString>("area");
    QTest::newRow("1/4-20 UNC worked example") << 0.25 << 20.0 << "0.2489/0.2408 0.2164/0.2127 0.1894"
                                               << "0.2500 0.207/0.196 0.2224/0.2175" << "0.03182";
    QTest::newRow("1/2-13 UNC as printed") << 0.5 << 13.0 << "0.4985/0.4876 0.4485/0.4435 0.4069"
                                           << "0.5000 0.434/0.417 0.4565/0.4500" << "0.1419";
}

void TestLimits::inchLimits()
{
    QFETCH(double, D);
    QFETCH(double, tpi);
    QFETCH(QString, screw);
    QFETCH(QString, nut);
    QFETCH(QString, area);
    QCOMPARE(tolerance::Round(unified::PitchTolerance(D, tpi, unified::Engagement::Diameter), 4).units,
             D == 0.25 ? 37 : 50);
    const auto s = unified::Screw(D, tpi, unified::Engagement::Diameter, QStringLiteral("2A"));
    const auto n = unified::Nut(D, tpi, unified::Engagement::Diameter, QStringLiteral("2B"));
    QVERIFY(s && n);
    QCOMPARE(Pair(s->d) + ' ' + Pair(s->d2) + ' ' + Text(s->d3.max), screw);
    QCOMPARE(Text(n->D.min) + ' ' + Pair(n->D1) + ' ' + Pair(n->D2), nut);
    QCOMPARE(tolerance::Format(tolerance::RoundSignificant(stressarea::Inch(D, tpi), 4), QLatin1Char('.')), area);
}

void TestLimits::pipeWorkedExample()
{
    const auto s = iso228::Screw(QStringLiteral("G 1/2"), 20.955, 14, QStringLiteral("A"));
    const auto n = iso228::Nut(QStringLiteral("G 1/2"), 20.955, 14);
    QVERIFY(s && n);
    QCOMPARE(Pair(s->d), QStringLiteral("20.955/20.671"));
    QCOMPARE(Pair(s->d2), QStringLiteral("19.793/19.651"));
    QCOMPARE(Pair(n->D), QStringLiteral("-/20.955"));
    QCOMPARE(Pair(n->D2), QStringLiteral("19.935/19.793"));
    QCOMPARE(Pair(n->D1), QStringLiteral("19.172/18.631"));
    QCOMPARE(iso228::TapDrill(QStringLiteral("G 1/2")), std::optional<double>(19.0));
    QCOMPARE(iso228::TapDrill(QStringLiteral("G 1 1/2")), std::nullopt);
    // Class B doubles the pitch-diameter tolerance.
    QCOMPARE(Text(iso228::Screw(QStringLiteral("G 1/2"), 20.955, 14, QStringLiteral("B"))->d2.min),
             QStringLiteral("19.509"));

    // ISO 228-1 prints d - d2 = d2 - d1 = 0.581, 0.856, 1.162 and 1.479 mm for 28, 19, 14 and
    // 11 threads per inch (G 1/8, G 3/8: 9.147/8.566, 15.806/14.950; G 6: 162.351/160.872).
    const std::pair<double, const char*> depths[] = {{28, "0.581"}, {19, "0.856"}, {14, "1.162"}, {11, "1.479"}};
    for (const auto& [tpi, h] : depths)
        QCOMPARE(Text(iso228::BasicValues(50, tpi).h), QLatin1String(h));
    QCOMPARE(Text(iso228::BasicValues(163.830, 11).d1), QStringLiteral("160.872"));
}

void TestLimits::metricClassesFollowThePitch_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("P");
    QTest::addColumn<QString>("screw");
    QTest::addColumn<QString>("nut");
    QTest::addColumn<QString>("defaults");
    // e only from 0.5 mm, f from 0.35, grade 8 of Td from 0.8, TD1 grade 6 from 0.3 and 7 from 0.5.
    QTest::newRow("M1 coarse") << 1.0 << 0.25 << "3h4h 4h 4g 5g6g 5h4h 5h6h 6g 6h" << "4H 5H 5G" << "6h 5H";
    // TD1 has grade 4 alone at 0.2: where 6H is not offered the finer class stands in, not the first.
    QTest::newRow("M1x0,2") << 1.0 << 0.2 << "3h4h 4h 4g 5g6g 5h4h 5h6h 6g 6h" << "4H" << "6h 4H";
    QTest::newRow("M2 coarse") << 2.0 << 0.4 << "3h4h 4h 4g 5g6g 5h4h 5h6h 6f 6g 6h 7g6g 7h6h"
                               << "4H 5H 6H 5G 6G" << "6g 6H";
    QTest::newRow("M10 coarse") << 10.0 << 1.5
                                << "3h4h 4h 4g 5g6g 5h4h 5h6h 6e 6f 6g 6h 7e6e 7g6g 7h6h 8e 8g 9e8e 9g8g"
                                << "4H 5H 6H 7H 8H 5G 6G 7G 8G" << "6g 6H";
}

void TestLimits::metricClassesFollowThePitch()
{
    QFETCH(double, d);
    QFETCH(double, P);
    QFETCH(QString, screw);
    QFETCH(QString, nut);
    QFETCH(QString, defaults);
    QCOMPARE(iso965::OfferedScrewClasses(d, P).join(' '), screw);
    QCOMPARE(iso965::OfferedNutClasses(d, P).join(' '), nut);
    QCOMPARE(iso965::DefaultScrewClass(d, P) + ' ' + iso965::DefaultNutClass(d, P), defaults);
}

void TestLimits::formulasStandInForMissingCells()
{
    // 13 x 1.5 lies in a range the tables hold at that pitch; 13 x 0.5 does not.
    QCOMPARE(iso965::Screw(13, 1.5, QStringLiteral("6g"))->source, tolerance::Source::Tables);
    const auto s = iso965::Screw(13, 0.5, QStringLiteral("6g"));
    QVERIFY(s);
    QCOMPARE(s->source, tolerance::Source::Formulas);
    QCOMPARE(iso965::Td2(6, 13, 0.5)->um, iso965::FormulaTd2(6, 13, 0.5));
    QCOMPARE(iso965::Td2(6, 13, 0.5)->source, tolerance::Source::Formulas);
    // The deviation still comes from the table: es = -20 at 0.5 mm.
    QCOMPARE(Text(s->d.max), QStringLiteral("12.980"));
    // A fine pitch of 8 mm has no Td or TD1 row: the formulas give them and every class stays.
    QCOMPARE(iso965::Td(6, 8)->source, tolerance::Source::Formulas);
    QCOMPARE(iso965::OfferedScrewClasses(200, 8).size(), iso965::ScrewClasses().size());
    // The trapezoidal tables lack most (range, pitch) cells of free pitches.
    const auto t = iso2903::Screw(40, 3, QStringLiteral("7e"));
    QCOMPARE(t->source, tolerance::Source::Tables);
    QCOMPARE(iso2903::Screw(40, 24, QStringLiteral("8e"))->source, tolerance::Source::Formulas);
}

void TestLimits::outsideTheStandardsNothingIsOffered()
{
    QVERIFY(iso965::OfferedScrewClasses(0.9, 0.2).isEmpty());
    QVERIFY(iso965::OfferedNutClasses(400, 6).isEmpty());
    QVERIFY(iso965::DefaultScrewClass(400, 6).isEmpty());
    QVERIFY(iso965::OfferedScrewClasses(355, 6).size() > 0);
    QVERIFY(!iso2903::Screw(5, 1.5, QStringLiteral("7e")));
    QVERIFY(!iso228::Nut(QStringLiteral("G 7"), 200, 11));
}

void TestLimits::trapezoidalBasicValuesAgreeWithTheWindow()
{
    // The crest clearance is written twice (the main window's formulas and the limits); they
    // must never disagree for a pitch the window offers.
    for (const QString& text : trapezowe::FreeSizePitches()) {
        const double P = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        proc::CurrentThread.d = 100;
        proc::CurrentThread.P = P;
        proc::ComputeTrapezoidal();
        const iso2903::Basic b = iso2903::BasicValues(100, P);
        QCOMPARE(b.d3, tolerance::Round(proc::CurrentThread.d3, 3));
        QCOMPARE(b.D4, tolerance::Round(proc::CurrentThread.D4, 3));
    }
}

QTEST_GUILESS_MAIN(TestLimits)
#include "test_limits.moc"
