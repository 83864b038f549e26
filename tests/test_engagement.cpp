// Lengths of engagement and the classes recommended for them, the inch tolerances for a length
// given, and the lead-angle correction of the size over wires: the program's tables are their
// text and hold the standard's values cell for cell, and the details window shows them as the
// user chooses quality, group and length.

#include "support.h"

#include "core/engagement.h"
#include "core/engagementtables.h"
#include "core/threadchecks.h"
#include "core/unified.h"
#include "tools/gendata/engagement.h"
#include "ui/szczegoly.h"

#include <QTest>

#include <cmath>
#include <map>
#include <set>

using support::ReportLines;
using support::Window;
using tolerance::Decimal;

namespace {

// The rows of a reference table of the lengths of engagement.
std::vector<std::map<QString, QString>> Csv(const QString& name)
{
    return support::ReferenceTable(QStringLiteral("engagement/") + name);
}

// Micrometres of a length the reference writes in millimetres.
int Um(const QString& mm)
{
    return static_cast<int>(std::lround(mm.toDouble() * 1000));
}

QString Comma(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Text(const std::optional<Decimal>& value)
{
    return value ? tolerance::Format(*value, QLatin1Char('.')) : QStringLiteral("-");
}

// A class picked with the keyboard on the closed box, which announces the user's choice.
void ChooseClass(QComboBox* box, const QString& cls)
{
    support::ChooseItem(box, box->findData(cls), QStringLiteral("class ") + cls);
}

// One key on the closed box to any of its three items, Home, End or one step, so that no item
// between is chosen on the way (each takes its own classes).
void PickDirectly(QComboBox* box, int target)
{
    box->setFocus();
    if (box->currentIndex() == target)
        return;
    const Qt::Key key = target == 0                   ? Qt::Key_Home
                        : target == box->count() - 1  ? Qt::Key_End
                        : box->currentIndex() < target ? Qt::Key_Down
                                                       : Qt::Key_Up;
    QTest::keyClick(box, key);
    QCOMPARE(box->currentIndex(), target);
}

void ChooseGroup(const QString& group)
{
    PickDirectly(Form3->EngagementGroup, static_cast<int>(engagement::GroupTexts().indexOf(group)));
}

void ChooseQuality(const QString& quality)
{
    PickDirectly(Form3->Quality, static_cast<int>(engagement::QualityTexts().indexOf(quality)));
}

QString LineStarting(const QString& start)
{
    for (const QString& line : ReportLines())
        if (line.startsWith(start))
            return line;
    return {};
}

// The classes a box marks as recommended, written as the box shows them.
QStringList Marked(const QComboBox* box)
{
    QStringList marked;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i, Qt::FontRole).value<QFont>().bold())
            marked.append(box->itemText(i));
    return marked;
}

void TypeLength(const QString& text)
{
    QLineEdit* field = Form3->EngagementLength;
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

const char* const kQualities[] = {"fine", "medium", "coarse"};

// a / b to a whole number, half to even; b > 0, a >= 0.
long long HalfEven(long long a, long long b)
{
    const long long q = a / b;
    const long long r = a % b;
    return q + (2 * r > b || (2 * r == b && q % 2 != 0) ? 1 : 0);
}

// ASME B1.1 for a length of engagement, worked in whole units apart from the program: T in
// millionths of an inch, each class's factor in thousandths, limits in ten-thousandths. The
// allowance takes T of the series' own length `own`, the tolerances T of `LE`.
QString InchOracle(double D, double tpi, double own, double LE)
{
    const double P = 1 / tpi;
    auto tolerance = [&](double length) {
        return std::llround(0.0015 * std::cbrt(D) * 1e6) + std::llround(0.0015 * std::sqrt(length) * 1e6) +
               std::llround(0.015 * std::pow(P, 2.0 / 3.0) * 1e6);
    };
    const long long T = tolerance(LE), Town = tolerance(own);
    const long long E = std::llround((D - 0.649519 * P) * 1e4);
    auto times = [](long long thousandths, long long t) { return HalfEven(thousandths * t, 100000); };
    auto text = [](long long tenThousandths) { return QString::number(tenThousandths / 1e4, 'f', 4); };
    QStringList limits;
    const std::pair<long long, long long> screws[] = {{1500, 300}, {1000, 300}, {750, 0}}; // Td2, es
    for (const auto& [td2, es] : screws)
        limits.append(text(E - times(es, Town)) + '/' + text(E - times(es, Town) - times(td2, T)));
    for (long long td2 : {1950, 1300, 975})
        limits.append(text(E + times(td2, T)));
    return limits.join(' ');
}

} // namespace

class TestEngagement : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetCore(); }

    void tablesAreTheirText();
    void lengthsHoldTheStandard();
    void recommendedClassesHoldTheStandard();
    void formulaGivesItsReferenceValues();
    void inchTolerancesForALength_data();
    void inchTolerancesForALength();
    void wireCorrection_data();
    void wireCorrection();

    void everyCellThroughTheWindow_data();
    void everyCellThroughTheWindow();
    void recommendedClassesMarked();
    void classesFollowQualityAndGroup_data();
    void classesFollowQualityAndGroup();
    void inchLengthInTheWindow();
    void metricLengthInTheWindow_data();
    void metricLengthInTheWindow();
    void inchLengthBounds_data();
    void inchLengthBounds();
    void wireWorkedValuesInTheWindow_data();
    void wireWorkedValuesInTheWindow();
};

void TestEngagement::tablesAreTheirText()
{
    QString text = QString::fromUtf8(
        support::ReadFile(support::TablesDir() + "/" + QLatin1String(gendata::kEngagementTable)));
    QVERIFY2(gendata::BuildEngagementSource(text) ==
                 support::ReadFile(QStringLiteral(TARNEX_SOURCE_DIR "/") + QLatin1String(gendata::kEngagementSource)),
             "core/engagementtables.inc differs from its table: run the regenerate-tables target");

    // A transposed row, an empty group N and a second class for one position are named by line.
    const std::pair<const char*, const char*> faults[] = {{"\n0.99  1.4   0.25 ", "\n0.99  1.4   0.1 "},
                                                          {"0.6   1.7\n", "1.7   0.6\n"},
                                                          {"medium     N      6f     1", "medium     N      5g     1"}};
    for (const auto& [from, to] : faults) {
        QString broken = text;
        QVERIFY2(broken.contains(QLatin1String(from)), from);
        broken.replace(QLatin1String(from), QLatin1String(to));
        try {
            gendata::BuildEngagementSource(broken);
            QFAIL(qPrintable(QStringLiteral("accepted: ") + QLatin1String(to)));
        } catch (const std::runtime_error& failure) {
            QVERIFY2(QString::fromUtf8(failure.what()).startsWith(QStringLiteral("skrecenie_metryczne.txt: line ")),
                     failure.what());
        }
    }
}

void TestEngagement::lengthsHoldTheStandard()
{
    const auto reference = Csv(QStringLiteral("engagement_iso965.csv"));
    QCOMPARE(reference.size(), std::size_t(47));
    QCOMPARE(engagementtables::kLengths.size(), reference.size());
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const auto& r = reference[i];
        const engagementtables::LengthRow& row = engagementtables::kLengths[i];
        const QString cell = r.at("d_over_mm") + "-" + r.at("d_upto_mm") + " P" + r.at("pitch_mm");
        QVERIFY2(row.over == r.at("d_over_mm").toDouble() && row.upto == r.at("d_upto_mm").toDouble() &&
                     row.pitch == r.at("pitch_mm").toDouble(),
                 qPrintable(cell));
        // N starts where S ends and ends where L starts: the file gives both columns.
        QCOMPARE(row.sUpto, Um(r.at("S_upto_mm")));
        QCOMPARE(row.sUpto, Um(r.at("N_over_mm")));
        QCOMPARE(row.lOver, Um(r.at("N_upto_mm")));
        QCOMPARE(row.lOver, Um(r.at("L_over_mm")));
    }
}

void TestEngagement::recommendedClassesHoldTheStandard()
{
    const QStringList groups = engagement::GroupTexts();
    std::set<QString> theirs;
    for (const auto& r : Csv(QStringLiteral("recommended_classes_iso965.csv"))) {
        const bool third = r.at("choice").startsWith(QLatin1String("third"));
        // The side is the position's case.
        QCOMPARE(r.at("tolerance_class").at(1).isLower(), r.at("thread") == QLatin1String("external"));
        theirs.insert(r.at("quality") + ' ' + r.at("engagement_group") + ' ' + r.at("tolerance_class") +
                      (third ? " 3" : " 1"));
    }
    std::set<QString> ours;
    for (const engagementtables::ClassRow& row : engagementtables::kClasses)
        ours.insert(QLatin1String(kQualities[int(row.quality)]) + ' ' + groups[int(row.group)] + ' ' +
                    QLatin1String(row.cls) + (row.third ? " 3" : " 1"));
    QCOMPARE(theirs.size(), std::size_t(31));
    QCOMPARE(ours, theirs);
}

void TestEngagement::formulaGivesItsReferenceValues()
{
    // The reference's formula columns, computed on its own, for every cell of the table.
    for (const auto& r : Csv(QStringLiteral("engagement_iso965.csv"))) {
        const auto f = engagement::MetricFormula(r.at("d_upto_mm").toDouble(), r.at("pitch_mm").toDouble());
        QVERIFY(f && f->formula);
        const QString cell = r.at("d_upto_mm") + " P" + r.at("pitch_mm");
        QVERIFY2(f->sUpto == tolerance::Micrometres(Um(r.at("formula_N_over_mm"))), qPrintable(cell));
        QVERIFY2(f->lOver == tolerance::Micrometres(Um(r.at("formula_N_upto_mm"))), qPrintable(cell));
    }
    // The table rules where it has the cell; the formula stands in for a pitch it lacks, with
    // d the lower limit of the range: 2.24 x 0.5 x 11.2^0.2 = 1.815 -> 1.80, 6.7 x ... = 5.429 -> 5.30.
    QCOMPARE(engagement::Metric(12, 1.5)->formula, false);
    QCOMPARE(Text(engagement::Metric(12, 1.5)->sUpto), QStringLiteral("5.600"));
    const auto free = engagement::Metric(13, 0.5);
    QVERIFY(free && free->formula);
    QCOMPARE(Text(free->sUpto) + ' ' + Text(free->lOver), QStringLiteral("1.800 5.300"));
    // Outside the ranges of ISO 965-1: no lengths.
    QVERIFY(!engagement::Metric(0.99, 0.2));
    QVERIFY(!engagement::Metric(356, 6));
    QVERIFY(engagement::Metric(355, 6));
}

void TestEngagement::inchTolerancesForALength_data()
{
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("tpi");
    QTest::addColumn<bool>("ninePitches"); // the series' own length: 9P, else D
    QTest::addColumn<double>("LE");
    QTest::addColumn<QString>("expected"); // d2 max/min of 1A 2A 3A, D2 max of 1B 2B 3B
    QTest::addColumn<QString>("dMax");     // 2A: D - es
    // T = r6(0.0015 D^(1/3)) + r6(0.0015 sqrt(LE)) + r6(0.015 P^(2/3)); Td2 1.5 1 0.75 T, TD2
    // 1.95 1.3 0.975 T, each to 4 decimals; the allowance es = 0.3 T (3A none) with T of the
    // series' own length whatever LE is given. Worked out in decimals apart, and again below in
    // whole units.
    QTest::newRow("1/4-20 own length (D)") << 0.25 << 20.0 << false << 0.25
                                           << "0.2164/0.2108 0.2164/0.2127 0.2175/0.2147 0.2248 0.2224 0.2211" << "0.2489";
    QTest::newRow("1/4-20 LE 0.5") << 0.25 << 20.0 << false << 0.5
                                   << "0.2164/0.2103 0.2164/0.2124 0.2175/0.2145 0.2254 0.2228 0.2214" << "0.2489";
    QTest::newRow("1/4-20 LE 0.125") << 0.25 << 20.0 << false << 0.125
                                     << "0.2164/0.2111 0.2164/0.2129 0.2175/0.2149 0.2243 0.2221 0.2209" << "0.2489";
    // es 0.3 x 0.004965 = 0.0015 (0.3 x 0.005741 would be 0.0017).
    QTest::newRow("1/2-13 LE 1.5") << 0.5 << 13.0 << false << 1.5
                                   << "0.4485/0.4399 0.4485/0.4428 0.4500/0.4457 0.4612 0.4575 0.4556" << "0.4985";
    // es 0.3 x 0.004965 = 0.0015 (0.3 x 0.005404 would be 0.0016).
    QTest::newRow("1/2-13 LE 1") << 0.5 << 13.0 << false << 1.0
                                 << "0.4485/0.4404 0.4485/0.4431 0.4500/0.4459 0.4605 0.4570 0.4553" << "0.4985";
    // A shorter length: es 0.3 x 0.006750 = 0.0020 (0.3 x 0.006311 would be 0.0019).
    QTest::newRow("1-8 LE 0.5") << 1.0 << 8.0 << false << 0.5
                                << "0.9168/0.9073 0.9168/0.9105 0.9188/0.9141 0.9311 0.9270 0.9250" << "0.9980";
    QTest::newRow("3/8-24 LE 0.75") << 0.375 << 24.0 << false << 0.75
                                    << "0.3468/0.3405 0.3468/0.3426 0.3479/0.3448 0.3561 0.3533 0.3520" << "0.3739";
    // FED-STD-H28/2B 5.4's worked example, 2.500-28 UNS-2A at LE 1 in: T of 9P = 0.002036 +
    // 0.000850 + 0.001627 = 0.004513, es = 0.0014; d2 max = 2.4768 - 0.0014 = 2.4754.
    QTest::newRow("2.500-28 UNS LE 1") << 2.5 << 28.0 << true << 1.0
                                       << "2.4754/2.4677 2.4754/2.4702 2.4768/2.4729 2.4869 2.4835 2.4818" << "2.4986";
}

void TestEngagement::inchTolerancesForALength()
{
    QFETCH(double, D);
    QFETCH(double, tpi);
    QFETCH(bool, ninePitches);
    QFETCH(double, LE);
    QFETCH(QString, expected);
    QFETCH(QString, dMax);
    const auto series = ninePitches ? unified::Engagement::NinePitches : unified::Engagement::Diameter;
    QStringList got;
    for (const QString& cls : unified::ScrewClasses()) {
        const auto s = unified::Screw(D, tpi, series, static_cast<long double>(LE), cls);
        QVERIFY(s);
        got.append(Text(s->d2.max) + '/' + Text(s->d2.min));
    }
    for (const QString& cls : unified::NutClasses()) {
        const auto n = unified::Nut(D, tpi, static_cast<long double>(LE), cls);
        QVERIFY(n);
        got.append(Text(n->D2.max));
    }
    QCOMPARE(got.join(' '), expected);
    QCOMPARE(Text(unified::Screw(D, tpi, series, static_cast<long double>(LE), QStringLiteral("2A"))->d.max), dMax);
    // The values written out are the ones the standard's formula gives, worked apart here.
    QCOMPARE(InchOracle(D, tpi, ninePitches ? 9 / tpi : D, LE), expected);
}

void TestEngagement::wireCorrection_data()
{
    QTest::addColumn<double>("d2");
    QTest::addColumn<double>("P");
    QTest::addColumn<double>("lead");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("correction");
    for (const auto& r : Csv(QStringLiteral("three_wire_examples.csv"))) {
        if (r.at("case").startsWith(QLatin1String("CHECK")))
            continue; // a published iterative case, not the first-order term
        QTest::newRow(qPrintable(r.at("case")))
            << r.at("d2").toDouble() << r.at("pitch").toDouble() << r.at("lead").toDouble()
            << 2 * r.at("half_angle_deg").toDouble() << r.at("corr_first_order").toDouble();
    }
}

void TestEngagement::wireCorrection()
{
    QFETCH(double, d2);
    QFETCH(double, P);
    QFETCH(double, lead);
    QFETCH(double, angle);
    QFETCH(double, correction);
    const long double c = wires::LeadAngleCorrection(d2, P, lead, angle);
    // The reference gives the term to a millionth of the unit.
    QVERIFY2(std::fabs(double(c) - correction) <= 0.5e-6, qPrintable(QString::number(double(c), 'f', 8)));
}

void TestEngagement::everyCellThroughTheWindow_data()
{
    QTest::addColumn<QString>("size"); // the range's upper limit, which it includes
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QStringList>("expected"); // the lines for S, N and L
    for (const auto& r : Csv(QStringLiteral("engagement_iso965.csv"))) {
        const QString s = Comma(r.at("S_upto_mm"));
        const QString n = Comma(r.at("N_over_mm")) + " ... " + Comma(r.at("N_upto_mm"));
        const QString l = Comma(r.at("L_over_mm"));
        QTest::newRow(qPrintable(r.at("d_over_mm") + "-" + r.at("d_upto_mm") + " P" + r.at("pitch_mm")))
            << Comma(r.at("d_upto_mm")) << Comma(r.at("pitch_mm"))
            << QStringList{"Długość skręcenia S: do " + s + " [mm]", "Długość skręcenia N: " + n + " [mm]",
                           "Długość skręcenia L: ponad " + l + " [mm]"};
    }
    QTest::newRow("13 P0.5 by the formula")
        << "13" << "0,5"
        << QStringList{"Długość skręcenia S: do 1,8 [mm] (wg wzoru)", "Długość skręcenia N: 1,8 ... 5,3 [mm] (wg wzoru)",
                       "Długość skręcenia L: ponad 5,3 [mm] (wg wzoru)"};
}

void TestEngagement::everyCellThroughTheWindow()
{
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(QStringList, expected);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.Click(w->CheckBox2);
    w.TypeSize(size);
    w.ClickPitch(pitch);
    w.OpenDetails();
    QVERIFY(Form3->EngagementGroup->isVisible() && !Form3->EngagementLength->isVisible());
    QStringList got;
    for (const QString group : {"S", "N", "L"}) {
        ChooseGroup(group);
        // One line, right after the basic values.
        const QStringList lines = ReportLines();
        const qsizetype at = lines.indexOf(LineStarting(QStringLiteral("Długość skręcenia")));
        QVERIFY(at > 0 && lines.at(at - 1).startsWith(QLatin1String("H1 = ")));
        got.append(lines.at(at));
    }
    QCOMPARE(got, expected);
    QVERIFY(boxes.Texts().isEmpty());
}

void TestEngagement::recommendedClassesMarked()
{
    support::WorkDir dir;
    Window w;
    w.ChooseSize(QStringLiteral("10"));
    w.ClickPitch(QStringLiteral("1,5"));
    w.OpenDetails();
    // What the boxes must mark, from the reference, third choices in parentheses.
    std::map<QString, QStringList> expected;
    for (const auto& r : Csv(QStringLiteral("recommended_classes_iso965.csv"))) {
        const QString cls = r.at("tolerance_class");
        const bool third = r.at("choice").startsWith(QLatin1String("third"));
        expected[r.at("quality") + ' ' + r.at("engagement_group") + (cls[1].isLower() ? " screw" : " nut")].append(
            third ? '(' + cls + ')' : cls);
    }
    for (int q = 0; q < 3; ++q) {
        ChooseQuality(engagement::QualityTexts()[q]);
        for (const QString group : {"S", "N", "L"}) {
            ChooseGroup(group);
            const QString cell = QLatin1String(kQualities[q]) + ' ' + group;
            QStringList screw = expected[cell + " screw"];
            QStringList nut = expected[cell + " nut"];
            QStringList markedScrew = Marked(Form3->ExternalClass);
            QStringList markedNut = Marked(Form3->InternalClass);
            for (QStringList* list : {&screw, &nut, &markedScrew, &markedNut})
                list->sort();
            QVERIFY2(markedScrew == screw, qPrintable(cell + ": " + markedScrew.join(' ')));
            QVERIFY2(markedNut == nut, qPrintable(cell + ": " + markedNut.join(' ')));
            // Every class is still offered.
            QCOMPARE(Form3->ExternalClass->count(), 18);
            QCOMPARE(Form3->InternalClass->count(), 9);
        }
    }
}

void TestEngagement::classesFollowQualityAndGroup_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("screw"); // chosen first
    QTest::addColumn<QString>("nut");
    // quality, group, then the designation after each step
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("M20x2 medium S") << "20" << "2" << "6g" << "6H"
                                    << QStringList{"średnia", "S", "M20×2-5H/5g6g-S"};
    QTest::newRow("M6 medium L") << "6" << "1" << "6g" << "6H" << QStringList{"średnia", "L", "M6-7H/7g6g-L"};
    QTest::newRow("g and H through the cells")
        << "10" << "1,5" << "6g" << "6H"
        << QStringList{"średnia", "L", "M10-7H/7g6g-L", "dokładna", "L", "M10-6H/5g4g-L",
                       // fine S has no g: the screw stays, the nut takes 4H.
                       "dokładna", "S", "M10-4H/5g4g-S", "zgrubna", "N", "M10-7H/8g",
                       // coarse S recommends nothing: both stay.
                       "zgrubna", "S", "M10-7H/8g-S", "średnia", "N", "M10-6H/6g"};
    QTest::newRow("e and G, then their defaults")
        << "10" << "1,5" << "6e" << "6G"
        << QStringList{"średnia", "L", "M10-7G/7e6e-L", "zgrubna", "L", "M10-8G/9e8e-L", "zgrubna", "N",
                       "M10-7G/8e", "średnia", "S", "M10-5G/5g6g-S", "dokładna", "S", "M10-4H/5g6g-S"};
    // Below 1.6 mm the screw's default position is h; classes the thread lacks are not taken.
    QTest::newRow("M1 h") << "1" << "0,25" << "6h" << "5H"
                          << QStringList{"dokładna", "N", "M1-5H/4h", "zgrubna", "N", "M1-5H/4h", "średnia", "S",
                                         "M1-5H/5h6h-S"};
    QTest::newRow("M1 lacks the long classes") << "1" << "0,25" << "6g" << "5H"
                                               << QStringList{"średnia", "L", "M1-5H/6g-L"};
    QTest::newRow("M1,4 g falls back to h") << "1,4" << "0,3" << "6g" << "6H"
                                            << QStringList{"dokładna", "L", "M1,4-6H/5g4g-L", "dokładna", "S",
                                                           "M1,4-4H/3h4h-S"};
    QTest::newRow("M1,6 g stays g") << "1,6" << "0,35" << "6g" << "6H"
                                    << QStringList{"dokładna", "L", "M1,6-6H/5g4g-L", "dokładna", "S",
                                                   "M1,6-4H/5g4g-S"};
}

void TestEngagement::classesFollowQualityAndGroup()
{
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(QString, screw);
    QFETCH(QString, nut);
    QFETCH(QStringList, steps);
    support::WorkDir dir;
    Window w;
    w.ChooseSize(size);
    w.ClickPitch(pitch);
    w.OpenDetails();
    ChooseClass(Form3->ExternalClass, screw);
    ChooseClass(Form3->InternalClass, nut);
    for (qsizetype i = 0; i + 2 < steps.size(); i += 3) {
        ChooseQuality(steps[i]);
        ChooseGroup(steps[i + 1]);
        QCOMPARE(ReportLines().first(), steps[i + 2]);
    }
    // The report of a class taken is the report of that class chosen by hand.
    const QStringList taken = ReportLines();
    ChooseClass(Form3->ExternalClass, Form3->ExternalClass->itemData(0).toString());
    ChooseClass(Form3->ExternalClass, Form3->ExternalClass->itemData(Form3->ExternalClass->count() - 1).toString());
    ChooseClass(Form3->ExternalClass, steps.last().section('/', 1).section('-', 0, 0));
    QCOMPARE(ReportLines(), taken);
}

// ISO 965-1 for P = 2 over 11,2 ... 22,4 mm: S up to 8, N over 8 up to 24, L over 24; medium
// quality recommends 5H/5g6g, 6H/6g and 7H/7g6g (the screw's of S and L a third choice, in
// parentheses).
void TestEngagement::metricLengthInTheWindow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("nut");
    QTest::addColumn<QString>("screw");
    QTest::newRow("S's bound") << "8" << "S" << "5H" << "(5g6g)";
    QTest::newRow("just over S") << "8,001" << "N" << "6H" << "6g";
    QTest::newRow("N's bound") << "24" << "N" << "6H" << "6g";
    QTest::newRow("long") << "30" << "L" << "7H" << "(7g6g)";
}

void TestEngagement::metricLengthInTheWindow()
{
    QFETCH(QString, typed);
    QFETCH(QString, group);
    QFETCH(QString, nut);
    QFETCH(QString, screw);
    support::WorkDir dir;
    Window w;
    w.ChooseSize(QStringLiteral("20"));
    w.ClickPitch(QStringLiteral("2"));
    w.OpenDetails();
    QVERIFY(Form3->MetricLength->isVisible());
    QStringList items;
    for (int i = 0; i < Form3->EngagementGroup->count(); ++i)
        items.append(Form3->EngagementGroup->itemText(i));
    QCOMPARE(items, (QStringList{"S: do 8", "N: ponad 8 do 24", "L: ponad 24"}));
    const QStringList before = ReportLines();
    QCOMPARE(LineStarting("Długość skręcenia = "), QString());
    auto type = [](const QString& text) {
        QLineEdit* field = Form3->MetricLength;
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    type(typed);
    QCOMPARE(Form3->EngagementGroup->currentText().left(1), group);
    QCOMPARE(Form3->InternalClass->currentText(), nut);
    QCOMPARE(Form3->ExternalClass->currentText(), screw);
    const QString line = QStringLiteral("Długość skręcenia = ") + typed + QStringLiteral(" [mm]: grupa ") + group;
    QCOMPARE(LineStarting("Długość skręcenia = "), line);
    // One line more, right after the group's own line.
    const QStringList after = ReportLines();
    const qsizetype at = after.indexOf(line);
    QVERIFY(at > 0 && after[at - 1].startsWith(QStringLiteral("Długość skręcenia ") + group + QLatin1Char(':')));
    // A refused length keeps the last good one.
    type(QStringLiteral("abc"));
    QVERIFY(Form3->MetricLengthError->isVisible());
    QCOMPARE(ReportLines(), after);
    // Choosing another group in its box drops the length's line.
    ChooseGroup(group == QLatin1String("N") ? QStringLiteral("S") : QStringLiteral("N"));
    QCOMPARE(LineStarting("Długość skręcenia = "), QString());
    QCOMPARE(ReportLines().size(), before.size());
}

void TestEngagement::inchLengthInTheWindow()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(2);
    w.ChooseSize(QStringLiteral("1/4"));
    w.ClickPitch(QStringLiteral("20 UNC"));
    w.OpenDetails();
    QVERIFY(Form3->EngagementLength->isVisible() && !Form3->EngagementGroup->isVisible());
    QCOMPARE(Form3->EngagementLength->text(), QStringLiteral("0,2500"));
    const QStringList assumed = ReportLines();
    QCOMPARE(LineStarting("Śruba"), QStringLiteral("Śruba 2A: wg wzorów"));

    // A longer engagement widens every pitch-diameter tolerance (T = 0.004042 for LE 0.5); the
    // allowance stays 0.3 x 0.003731 = 0.0011 of the series' own length.
    TypeLength(QStringLiteral("0,5"));
    QCOMPARE(LineStarting("LE = "), QStringLiteral("LE = 0,5000 [in]"));
    QCOMPARE(LineStarting("Śruba"), QStringLiteral("Śruba 2A (LE = 0,5000 [in]): wg wzorów"));
    QCOMPARE(LineStarting("Nakrętka"), QStringLiteral("Nakrętka 2B (LE = 0,5000 [in]): wg wzorów"));
    QCOMPARE(LineStarting("d2 max"), QStringLiteral("d2 max = 0,2164 [in]"));
    QCOMPARE(LineStarting("d2 min"), QStringLiteral("d2 min = 0,2124 [in]"));
    QCOMPARE(LineStarting("D2 max"), QStringLiteral("D2 max = 0,2228 [in]"));
    QVERIFY(!Form3->EngagementLengthError->isVisible());
    const QStringList longer = ReportLines();

    // Bad text: one line under the field, and the last good length stays.
    for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-1"), QString()}) {
        TypeLength(bad);
        QVERIFY2(Form3->EngagementLengthError->isVisible(), qPrintable(bad));
        QCOMPARE(Form3->EngagementLengthError->text(), QStringLiteral("Nieprawidłowa długość skręcenia"));
        QVERIFY(Form3->EngagementLengthError->y() > Form3->EngagementLength->y());
        QCOMPARE(ReportLines(), longer);
    }

    // The page in millimetres shows the length in millimetres and reads it so.
    w.Click(w->RadioButton4);
    QCOMPARE(Form3->EngagementLength->text(), QStringLiteral("12,700"));
    QVERIFY(!Form3->EngagementLengthError->isVisible());
    QCOMPARE(LineStarting("LE = "), QStringLiteral("LE = 12,700 [mm]"));
    TypeLength(QStringLiteral("3.175"));
    QCOMPARE(LineStarting("Śruba"), QStringLiteral("Śruba 2A (LE = 3,175 [mm]): wg wzorów"));
    // LE 0.125 in: d2 min 0.2129 in.
    QCOMPARE(LineStarting("d2 min"), QStringLiteral("d2 min = 5,408 [mm]"));
    // The series' own length typed again is the default, unmarked.
    TypeLength(QStringLiteral("6,35"));
    QCOMPARE(LineStarting("Śruba"), QStringLiteral("Śruba 2A: wg wzorów"));
    w.Click(w->RadioButton3);
    QCOMPARE(ReportLines(), assumed);

    // A new thread takes its series' length: 9P for UNEF and the finer constant-pitch series.
    TypeLength(QStringLiteral("1"));
    w.ChooseSize(QStringLiteral("1/2"));
    w.ClickPitch(QStringLiteral("13 UNC"));
    QCOMPARE(Form3->EngagementLength->text(), QStringLiteral("0,5000"));
    QCOMPARE(LineStarting("Śruba"), QStringLiteral("Śruba 2A: wg wzorów"));
    w.ClickPitch(QStringLiteral("28 UNEF"));
    QCOMPARE(LineStarting("LE = "), QStringLiteral("LE = 0,3214 [in]"));
    QVERIFY(boxes.Texts().isEmpty());
}

void TestEngagement::inchLengthBounds_data()
{
    QTest::addColumn<bool>("millimetres");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // the LE line once taken; empty: refused
    // 1/4-20 UNC: P = 0,05 in. Class 1A's pitch-diameter tolerance is 1.5 T with
    // T = 0.0015 D^(1/3) + 0.0015 sqrt(LE) + 0.015 P^(2/3): at LE 100 in, 1.5 T = 0.0270 and
    // d2 min = 0.2175 - 0.0011 - 0.0270 > 0; at LE 10 000 in, 1.5 T = 0.2270 > d2, refused.
    QTest::newRow("exponent 1e5") << false << "1e5" << "";
    QTest::newRow("exponent 1e15") << false << "1e15" << "";
    QTest::newRow("exponent with comma") << false << "1,5e2" << "";
    QTest::newRow("tiny exponent") << false << "1e-300" << "";
    QTest::newRow("below one pitch") << false << "0,049" << "";
    QTest::newRow("one pitch") << false << "0,05" << "LE = 0,0500 [in]";
    QTest::newRow("100 in") << false << "100" << "LE = 100,0000 [in]";
    QTest::newRow("10 000 in: d2 min below zero") << false << "10000" << "";
    QTest::newRow("beyond 10 000") << false << "10001" << "";
    QTest::newRow("sign") << false << "+0,5" << "";
    QTest::newRow("one pitch in millimetres") << true << "1,27" << "LE = 1,270 [mm]";
    QTest::newRow("below one pitch in millimetres") << true << "1,2" << "";
}

// The length is bounded as a measured length is, from one pitch up to where every limit of
// every class stays positive; the rest is refused under the field and the last length stays.
void TestEngagement::inchLengthBounds()
{
    QFETCH(bool, millimetres);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(2);
    w.ChooseSize(QStringLiteral("1/4"));
    w.ClickPitch(QStringLiteral("20 UNC"));
    w.OpenDetails();
    if (millimetres)
        w.Click(w->RadioButton4);
    TypeLength(millimetres ? QStringLiteral("12,7") : QStringLiteral("0,5"));
    const QStringList before = ReportLines();
    TypeLength(typed);
    QCOMPARE(Form3->EngagementLengthError->isVisible(), shown.isEmpty());
    if (shown.isEmpty())
        QCOMPARE(ReportLines(), before);
    else
        QCOMPARE(LineStarting("LE = "), shown);
    QVERIFY(boxes.Texts().isEmpty());
}

void TestEngagement::wireWorkedValuesInTheWindow_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("screw");
    QTest::addColumn<QStringList>("expected"); // M max, M min, corrected, the correction
    // The corrections at the nominal d2: 60 degrees 0.75 w tan^2 B, 30 degrees 1.8025 w tan^2 B.
    auto correction = [](double w, double P, double d2, double k) {
        const double tanB = P / (M_PI * d2);
        return k * w * tanB * tanB;
    };
    const double m10 = correction(0.866025, 1.5, 9.026, 0.75);
    const double unc = correction(0.028868, 0.05, 0.2175, 0.75);
    const double tr = correction(3.623467, 7, 36.5, 1.8025);
    auto mm = [](double v, int decimals) { return Comma(QString::number(v, 'f', decimals)); };
    QTest::newRow("M10x1,5 6g") << 0 << "10" << "1,5" << "6g"
                                << QStringList{"M max = 10,293 [mm]", "M min = 10,161 [mm]",
                                               "M max z poprawką = " + mm(10.29304 + m10, 3) + " [mm]",
                                               "M min z poprawką = " + mm(10.16104 + m10, 3) + " [mm]",
                                               "M bez poprawki na kąt wzniosu linii śrubowej",
                                               "poprawka na kąt wzniosu: +" + mm(m10, 4) + " [mm]"};
    QTest::newRow("1/4-20 UNC 2A") << 2 << "1/4" << "20 UNC" << "2A"
                                   << QStringList{"M max = 0,2597 [in]", "M min = 0,2560 [in]",
                                                  "M max z poprawką = " + mm(0.25970 + unc, 4) + " [in]",
                                                  "M min z poprawką = " + mm(0.25600 + unc, 4) + " [in]",
                                                  "M bez poprawki na kąt wzniosu linii śrubowej",
                                                  "poprawka na kąt wzniosu: +" + mm(unc, 5) + " [in]"};
    QTest::newRow("Tr 40x7 7e") << 1 << "40" << "7" << "7e"
                                << QStringList{"M max = 40,936 [mm]", "M min = 40,581 [mm]",
                                               "M max z poprawką = " + mm(40.93629 + tr, 3) + " [mm]",
                                               "M min z poprawką = " + mm(40.58129 + tr, 3) + " [mm]",
                                               "M bez poprawki na kąt wzniosu linii śrubowej",
                                               "poprawka na kąt wzniosu: +" + mm(tr, 4) + " [mm]"};
}

void TestEngagement::wireWorkedValuesInTheWindow()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(QString, screw);
    QFETCH(QStringList, expected);
    support::WorkDir dir;
    Window w;
    w.SwitchPage(page);
    w.ChooseSize(size);
    w.ClickPitch(pitch);
    w.OpenDetails();
    ChooseClass(Form3->ExternalClass, screw);
    const QStringList lines = ReportLines();
    const qsizetype at = lines.indexOf(expected.first());
    QVERIFY2(at > 0, qPrintable(Form3->ReportText()));
    QCOMPARE(lines.mid(at), expected);
    // The README's corrected values to the digit shown.
    QVERIFY(expected[2].contains(page == 0 ? "10,295" : page == 2 ? "0,2598" : "40,961"));
    QVERIFY(expected[3].contains(page == 0 ? "10,163" : page == 2 ? "0,2561" : "40,606"));
}

QTEST_MAIN(TestEngagement)
#include "test_engagement.moc"
