// The taper pipe threads of ISO 7-1 and ASME B1.20.1 without a window: the data files are their
// text tables and, with the standards' units, give every cell of the standards' tables; the
// drills are the charts'; the worked examples come out to the last digit.

#include "support_core.h"

#include "core/b1201.h"
#include "core/iso7.h"
#include "core/limittables.h"
#include "core/taper.h"
#include "families/npt.h"
#include "families/rurowe_R.h"
#include "families/szukaj.h"
#include "core/oznaczenie.h"
#include "core/proc.h"
#include "tools/gendata/builders.h"

#include <QTest>

#include <cmath>
#include <map>

using tolerance::Decimal;

namespace {

using CsvRow = std::map<QString, QString>;

// Cells stay as text, since the number of printed decimals counts when they are read. Looking a
// column up with `at` throws if the table has no such heading, so a renamed column cannot pass
// unnoticed.
std::vector<CsvRow> Csv(const char* name)
{
    return support::ReferenceTable(QStringLiteral("taper/") + QLatin1String(name));
}

// A printed number as the exact decimal it writes.
Decimal Printed(const QString& text)
{
    // The digits after the point give the scale and the digits without the point give the units:
    // "0.160" has its point at index 1 of 5 characters, so 3 decimals and 160 units. Going through
    // a double would lose the exactness that the comparisons below rely on.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
    QString digits = text;
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    // The conversion also fails on an empty cell, so a column that may be blank has to be tested
    // for that before it is compared as a number.
    const qlonglong units = digits.toLongLong(&ok);
    if (!ok)
        qFatal("not a number: %s", qPrintable(text));
    return {units, decimals};
}

// Writes with a decimal point, as the reference tables do; the program's own result rows and
// reports use a comma.
QString Text(Decimal value)
{
    return tolerance::Format(value, QLatin1Char('.'));
}

// Equal as numbers, whatever decimals each writes: the table's "0.160" is the program's 0.1600.
bool Same(Decimal ours, const QString& printed)
{
    // The difference of two decimals is exact, so zero units means the same number with no
    // tolerance needed.
    return (ours - Printed(printed)).units == 0;
}

// The records of a data file, after checking that it is its text table built again.
template <typename Record, std::size_t N>
std::vector<Record> Records(const char* table, const char* file, QByteArray (*build)(const QString&),
                            const namedsizes::Layout<Record, N>& layout)
{
    // Made signed once so that the offsets below can be compared with the byte array's size, which
    // is signed as well.
    const qsizetype size = qsizetype(layout.recordSize);
    const QByteArray built = build(QString::fromUtf8(support::ReadFile(support::TablesDir() + "/" + table)));
    const QByteArray bytes = support::ReadFile(support::DataDir() + "/" + file);
    if (built != bytes)
        support::Fail(QStringLiteral("data/%1 differs from tools/tables/%2").arg(file, table), {});
    std::vector<Record> records;
    // Only whole records are decoded, and they come from the data file's bytes, not from the
    // freshly built ones. The order of the file is kept, which lets the tests pair record i with
    // table row i.
    for (qsizetype at = 0; at + size <= bytes.size(); at += size)
        records.push_back(layout.Decode(reinterpret_cast<const std::uint8_t*>(bytes.constData()) + at));
    return records;
}

// Record 4 of this file is size 1/2, which the worked example checks before it relies on that
// index.
std::vector<rurowe_R::TTaperRecord> IsoRecords()
{
    return Records("rurowe_R.txt", "rurowe_R.dan", gendata::BuildTaperR, rurowe_R::kLayout);
}

std::vector<npt::TNptRecord> NptRecords()
{
    return Records("npt.txt", "npt.dan", gendata::BuildNpt, npt::kLayout);
}

// Each column of a row against the program's value, every mismatch named.
class Columns {
public:
    // The size name is used only to say where a mismatch is. The row is kept by reference, so a
    // temporary must not be passed; the tests pass an element of a table that lives through the
    // whole loop.
    Columns(const CsvRow& row, const QString& size) : row_(row), size_(size) {}
    void Number(const char* column, Decimal ours)
    {
        if (!Same(ours, row_.at(QLatin1String(column))))
            Mismatch(column, Text(ours));
    }
    // The reference converted its printed inch values to millimetres in binary floating point,
    // which splits exact ties either way; elsewhere its figure is ours.
    void Millimetres(const char* column, const b1201::Length& ours)
    {
        // The inch value times 25.4, kept unrounded, decides which rule applies. 0.1025 in gives
        // 2.6035 mm, which lies halfway between 2.603 and 2.604.
        const QString printed = row_.at(QLatin1String(column));
        const Decimal exact = tolerance::Times(ours.in, {254, 1});
        const Decimal off = Printed(printed) - exact;
        // A tie has 5 as its fourth decimal and nothing after it. Scaling to four decimals and
        // back must return the same number: 2.60350 does, while 2.60354 comes back as 2.60350 and
        // is no tie.
        const bool tie = exact.decimals > 3 && tolerance::Rescale(exact, 4).units % 10 == 5 &&
                         tolerance::Rescale(tolerance::Rescale(exact, 4), exact.decimals) == exact;
        // On a tie the printed figure must lie exactly 0.0005 mm away on either side, which is 5
        // units at four decimals; both 2.603 and 2.604 pass for 2.6035. Otherwise the program's
        // rounded millimetres must equal the printed ones.
        if (tie ? std::abs(tolerance::Rescale(off, 4).units) != 5 : !Same(ours.mm, printed))
            Mismatch(column, Text(ours.mm));
    }
    // Compares the spelling and not the value, for size names, whole counts and turns such as "1
    // 1/4".
    void Word(const char* column, const QString& ours)
    {
        if (ours != row_.at(QLatin1String(column)))
            Mismatch(column, ours);
    }

private:
    void Mismatch(const char* column, const QString& ours)
    {
        support::Fail(QStringLiteral("%1 %2: %3 in the program, %4 in the table")
                          .arg(size_, QLatin1String(column), ours, row_.at(QLatin1String(column))),
                      {});
    }
    const CsvRow& row_;
    QString size_;
};

// An inch drill's designation in inches: a fraction, or one of the letter drills the charts use.
double InchDrill(const QString& name)
{
    // A letter outside this list would fall through to the fraction code and count as 0, so a
    // chart row with a new letter drill needs its diameter added here.
    const std::map<QString, double> letters{{QStringLiteral("C"), 0.2420}, {QStringLiteral("Q"), 0.3320},
                                            {QStringLiteral("R"), 0.3390}};
    if (letters.count(name) != 0)
        return letters.at(name);
    double inches = 0;
    // The blank separates whole inches from the fraction and the parts are summed: "1 1/2" gives 1
    // + 0.5 = 1.5, and "23/32" gives 0.71875, which is 18.26 mm once rounded to 0.01 mm.
    for (const QString& part : name.split(QLatin1Char(' '))) {
        const QStringList fraction = part.split(QLatin1Char('/'));
        inches += fraction.size() == 2 ? fraction[0].toDouble() / fraction[1].toDouble() : part.toDouble();
    }
    return inches;
}

} // namespace

// Qt Test finds the private slots by name and runs them in the order declared. A slot ending in
// `_data` is no test itself: it fills the rows for the slot of the same name, which then runs once
// for each row and fetches the columns by name.
class TestTaper : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no row
    // depends on what the one before it did.
    void init() { support::ResetNumbers(); }

    void isoTableIsTheStandard();
    void nptTableIsTheStandard();
    void drillsAreTheCharts();
    void workedExampleIso();
    void workedExampleNpt();
    void reports_data();
    void reports();
    void everySizeHasItsValues_data();
    void everySizeHasItsValues();
    void readsDesignations_data();
    void readsDesignations();
    void taperAndTurns_data();
    void taperAndTurns();
    void tableErrorsNameTheLine_data();
    void tableErrorsNameTheLine();
};

// Records and table rows are paired by position, so both must list the sizes in the same order;
// the size name is compared first in each row and shows any shift.
void TestTaper::isoTableIsTheStandard()
{
    const auto records = IsoRecords();
    const auto table = Csv("iso7_1.csv");
    // A failed QCOMPARE leaves the function, so the loop below cannot index past the shorter of
    // the two lists.
    QCOMPARE(records.size(), table.size());
    QCOMPARE(table.size(), std::size_t(15));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const rurowe_R::TTaperRecord& r = records[i];
        const iso7::Size size = rurowe_R::SizeOf(r);
        // The thread form's values follow from the diameter and the threads per inch alone,
        // whereas the lengths below also need the gauge length and the turns held in the size.
        const iso7::Basic b = iso7::BasicValues(size.d, size.tpi, iso7::Form::Taper);
        const iso7::Lengths l = iso7::LengthsOf(size);
        Columns c(table[i], r.SizeName);
        c.Word("size_name", r.SizeName);
        c.Word("tpi", QString::number(r.Tpi));
        c.Number("pitch_mm", b.P);
        c.Number("thread_height_mm", b.h);
        c.Number("fundamental_height_mm", b.H);
        c.Number("crest_root_radius_mm", b.r);
        c.Number("gauge_major_diameter_mm", b.d);
        c.Number("gauge_pitch_diameter_mm", b.d2);
        c.Number("gauge_minor_diameter_mm", b.d1);
        c.Number("gauge_length_mm", l.a);
        c.Number("gauge_length_tol_mm", l.T1);
        // Tolerances and the fitting allowance are held as whole quarters of a turn. For 1/2 the
        // plane tolerance of 1 1/4 turns is 5 quarters, and 1.25 x 1.814 = 2.2675 mm appears in
        // the table as 2.3. The turns and the millimetres are therefore both checked.
        c.Word("gauge_length_tol_turns", taper::TurnsText(size.gaugeTol));
        c.Number("gauge_length_max_mm", l.aMax);
        c.Number("gauge_length_min_mm", l.aMin);
        c.Number("internal_gauge_plane_tol_mm", l.T2);
        c.Word("internal_gauge_plane_tol_turns", taper::TurnsText(size.planeTol));
        c.Number("fitting_allowance_mm", l.fitting);
        c.Word("fitting_allowance_turns", taper::TurnsText(size.fitting));
        c.Number("useful_thread_min_basic_mm", l.usefulBasic);
        c.Number("useful_thread_min_at_max_gauge_mm", l.usefulMax);
        c.Number("useful_thread_min_at_min_gauge_mm", l.usefulMin);
        // This tolerance and the useful lengths below come straight from the record, so they are
        // rounded to the table's decimals before the exact comparison.
        c.Number("rp_diameter_tol_mm", tolerance::Round(size.rpTol, 3));
        c.Number("internal_useful_min_no_runout_mm", tolerance::Round(size.usefulT, 1));
        // Not every size has a length with run-out. An empty cell must go with a stored length of
        // 0; passing it on as a number would end the run in `Printed`.
        const QString runout = table[i].at(QStringLiteral("internal_useful_min_with_runout_mm"));
        if (runout.isEmpty())
            QCOMPARE(size.usefulL, 0.0);
        else
            c.Number("internal_useful_min_with_runout_mm", tolerance::Round(size.usefulL, 1));
        // The parallel form of Rp changes H and r only.
        const iso7::Basic parallel = iso7::BasicValues(size.d, size.tpi, iso7::Form::Parallel);
        QCOMPARE(parallel.h, b.h);
        QCOMPARE(parallel.d1, b.d1);
    }
}

// Works like the ISO test, with rows and records paired by position, but in inches first; the
// millimetre columns at the end are checked under the looser rule for ties.
void TestTaper::nptTableIsTheStandard()
{
    const auto records = NptRecords();
    const auto table = Csv("npt_b1_20_1.csv");
    QCOMPARE(records.size(), table.size());
    QCOMPARE(table.size(), std::size_t(24));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const npt::TNptRecord& r = records[i];
        // Diameter, threads per inch and L1 are all that the calculation is given; the other
        // lengths and diameters compared below are derived from them.
        const b1201::Basic b = b1201::BasicValues(r.Diameter, r.Tpi, r.L1);
        Columns c(table[i], r.SizeName);
        c.Word("size_name", r.SizeName);
        c.Word("tpi", QString::number(r.Tpi));
        c.Number("pitch_in", b.p.in);
        c.Number("pipe_od_D_in", b.D.in);
        c.Number("E0_in", b.E0.in);
        c.Number("L1_in", b.L1.in);
        c.Number("L1_turns", b.L1Turns);
        c.Number("E1_in", b.E1.in);
        c.Number("L2_in", b.L2.in);
        c.Number("L2_turns", b.L2Turns);
        c.Number("E2_in", b.E2.in);
        c.Number("L3_in", b.L3.in);
        // L3 is a whole number of turns, unlike L1 and L2, and so is compared as text. It is not
        // the same for every size: 1/2 has 3.
        c.Word("L3_turns", QString::number(b.L3Turns));
        c.Number("E3_in", b.E3.in);
        c.Number("V_in", b.V.in);
        c.Number("L4_in", b.L4.in);
        c.Number("L5_in", b.L5.in);
        c.Number("E5_in", b.E5.in);
        c.Number("thread_height_h_in", b.h.in);
        c.Number("K0_in", b.K0.in);
        // The tolerance of one turn is no field of the record, so the column is held against a
        // constant. The next two columns follow from it: for 14 threads per inch, 1/14 = 0.07143
        // in along the axis and a sixteenth of that, 0.00446 in, on the diameter.
        c.Word("gauge_tol_turns", QStringLiteral("1"));
        c.Number("gauge_tol_axial_in", b.tolAxial.in);
        c.Number("gauge_tol_diam_in", b.tolDiameter.in);
        c.Millimetres("pipe_od_D_mm", b.D);
        c.Millimetres("E0_mm", b.E0);
        c.Millimetres("E1_mm", b.E1);
        c.Millimetres("L1_mm", b.L1);
        c.Millimetres("L2_mm", b.L2);
        c.Millimetres("L3_mm", b.L3);
    }
}

// Checks the program's built-in drill rows against the chart, then against limits worked out from
// the thread data. The values are kept by size name because one size can occur in several rows,
// under Rp and Rc or under NPT and its alternative.
void TestTaper::drillsAreTheCharts()
{
    std::map<QString, iso7::Basic> iso;
    std::map<QString, iso7::Size> isoSizes;
    for (const rurowe_R::TTaperRecord& r : IsoRecords()) {
        isoSizes[r.SizeName] = rurowe_R::SizeOf(r);
        // The parallel form serves the Rc rows too: the two forms share the minor diameter, as the
        // ISO table test verifies, and a hole limit is that diameter less a length over 16.
        iso[r.SizeName] = iso7::BasicValues(r.Diameter, r.Tpi, iso7::Form::Parallel);
    }
    std::map<QString, b1201::Basic> inch;
    for (const npt::TNptRecord& r : NptRecords())
        inch[r.SizeName] = b1201::BasicValues(r.Diameter, r.Tpi, r.L1);

    const auto table = Csv("tap_drills_taper.csv");
    // The built-in rows and the chart must have the same length and order, since both are read
    // with the same index below.
    QCOMPARE(limittables::kTaperDrills.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const CsvRow& csv = table[i];
        const limittables::TaperDrillRow& row = limittables::kTaperDrills[i];
        const QString family = csv.at(QStringLiteral("family"));
        const QString size = QString::fromLatin1(row.size);
        const QString name = family + QLatin1Char(' ') + size;
        QCOMPARE(size, csv.at(QStringLiteral("size_name")));
        QCOMPARE(row.drill, csv.at(QStringLiteral("drill_mm")).toDouble());
        const QString basis = csv.at(QStringLiteral("basis"));
        if (family == QLatin1String("Rp")) {
            QCOMPARE(row.thread, "Rp");
            QCOMPARE(row.basis, limittables::TaperDrillBasis::Chart);
            // Inside the Rp nut's minor limits, which are the chart's check.
            const tolerance::NutLimits rp = iso7::Rp(iso.at(size), isoSizes.at(size).rpTol);
            QVERIFY2(Same(*rp.D1.min, csv.at(QStringLiteral("check_min_mm"))), qPrintable(name));
            QVERIFY2(Same(*rp.D1.max, csv.at(QStringLiteral("check_max_mm"))), qPrintable(name));
            // Both ends count as inside, so a drill exactly on a limit passes. The Rc drills
            // further down must stay strictly below theirs.
            QVERIFY2(rp.D1.min->Value() <= row.drill && row.drill <= rp.D1.max->Value(), qPrintable(name));
        } else if (family == QLatin1String("Rc")) {
            QCOMPARE(row.thread, "Rc");
            // The wording of the basis column selects the length. With run-out the longer l
            // applies and gives the smaller hole: for 1/2 it is 17.83725 mm, against 18.06225 mm
            // for the full length t.
            const bool runout = basis.contains(QLatin1String("with run-out"));
            QCOMPARE(row.basis, runout ? limittables::TaperDrillBasis::RunOut : limittables::TaperDrillBasis::Full);
            const iso7::Size& s = isoSizes.at(size);
            const Decimal limit = iso7::HoleLimit(iso.at(size), runout ? s.usefulL : s.usefulT);
            // The chart's check is the same limit to 0.001 mm (its ties rounded up); the drill
            // stays below it.
            const Decimal off = Printed(csv.at(QStringLiteral("check_max_mm"))) - limit;
            // At five decimals 50 units are 0.0005 mm, half of the chart's last digit. A printed
            // 18.062 for a limit of 18.06225 is 25 units off and passes.
            QVERIFY2(std::abs(tolerance::Rescale(off, 5).units) <= 50, qPrintable(name));
            QVERIFY2(row.drill < limit.Value(), qPrintable(name));
        } else {
            QCOMPARE(row.thread, "NPT");
            const QString designation = QString::fromLatin1(row.inch);
            // A designation of one character is taken for a letter drill, so "C" must read "C
            // (letter drill)" in the chart, while "23/32" must read "23/32 in".
            QCOMPARE(csv.at(QStringLiteral("drill_designation")),
                     designation + (designation.size() == 1 ? QStringLiteral(" (letter drill)") : QStringLiteral(" in")));
            // The millimetres are the inch drill's, to 0.01 mm.
            QCOMPARE(std::round(InchDrill(designation) * 25.4 * 100) / 100, row.drill);
            // The alternative drills are deliberately larger, so these rows leave before the check
            // of closeness to the minor diameter, which is meant for direct tapping.
            if (family == QLatin1String("NPT-alt")) {
                QCOMPARE(row.basis, limittables::TaperDrillBasis::Larger);
                continue;
            }
            QCOMPARE(row.basis, basis.startsWith(QLatin1String("ASME B94.9")) ? limittables::TaperDrillBasis::B94_9
                                                                             : limittables::TaperDrillBasis::Chart);
            // A drill for direct tapping lies close to the minor diameter at the small end.
            QVERIFY2(std::fabs(InchDrill(designation) - inch.at(size).K0.in.Value()) < 0.017L, qPrintable(name));
        }
    }
}

void TestTaper::workedExampleIso()
{
    // R 1/2, Rp 1/2 and Rc 1/2 as the reference works them out.
    const auto records = IsoRecords();
    // The example reads its record by position; this stops the test with a clear message if the
    // file's order changes.
    QCOMPARE(records[4].SizeName, QStringLiteral("1/2"));
    const iso7::Size size = rurowe_R::SizeOf(records[4]);
    const iso7::Basic b = iso7::BasicValues(size.d, size.tpi, iso7::Form::Taper);
    QCOMPARE(Text(b.P), QStringLiteral("1.814"));
    QCOMPARE(Text(b.h), QStringLiteral("1.162"));
    QCOMPARE(Text(b.H), QStringLiteral("1.742"));
    QCOMPARE(Text(b.r), QStringLiteral("0.249"));
    // The thread height 1.162 is taken off once for the pitch diameter and twice for the minor
    // one: 20.955 - 1.162 = 19.793 and 19.793 - 1.162 = 18.631.
    QCOMPARE(Text(b.d) + " " + Text(b.d2) + " " + Text(b.d1), QStringLiteral("20.955 19.793 18.631"));
    const iso7::Lengths l = iso7::LengthsOf(size);
    QCOMPARE(Text(l.a) + " ± " + Text(l.T1), QStringLiteral("8.2 ± 1.8"));
    QCOMPARE(Text(l.aMax) + " " + Text(l.aMin), QStringLiteral("10.0 6.4"));
    QCOMPARE(Text(l.fitting), QStringLiteral("5.0"));
    // The fitting allowance is added to each of the three gauge lengths: 8.2 + 5.0, 10.0 + 5.0 and
    // 6.4 + 5.0.
    QCOMPARE(Text(l.usefulBasic) + " " + Text(l.usefulMax) + " " + Text(l.usefulMin), QStringLiteral("13.2 15.0 11.4"));
    QCOMPARE(Text(l.T2), QStringLiteral("2.3"));
    // The small end lies one gauge length before the gauge plane, so each diameter loses 8.2/16 =
    // 0.5125 there: 20.955 becomes 20.4425. `Trimmed` with 3 keeps further digits that are not
    // zero, so the exact result is compared and not a rounded one.
    const iso7::Diameters small = iso7::SmallEnd(b, l);
    QCOMPARE(Text(taper::Trimmed(small.d, 3)) + " " + Text(taper::Trimmed(small.d2, 3)) + " " +
                 Text(taper::Trimmed(small.d1, 3)),
             QStringLiteral("20.4425 19.2805 18.1185"));
    // Beyond the gauge plane the cone goes on for the fitting allowance: 20.955 + 5.0/16 =
    // 21.2675.
    QCOMPARE(Text(taper::Trimmed(iso7::UsefulEnd(b, l).d, 3)), QStringLiteral("21.2675"));
    QCOMPARE(Text(iso7::PlaneBehindFace(b)), QStringLiteral("0.9070"));
    // A measurement anywhere from the small end to the end of the useful thread; for the nut
    // from the depth t = 9.1 to the face, P/2 before the gauge plane (18.631 + 0.907/16).
    const iso7::Span screw = iso7::ScrewMajorAlong(b, l);
    QCOMPARE(Text(taper::Trimmed(screw.min, 3)) + " " + Text(taper::Trimmed(screw.max, 3)),
             QStringLiteral("20.4425 21.2675"));
    const iso7::Span nut = iso7::NutMinorAlong(b, size.usefulT);
    QCOMPARE(Text(taper::Trimmed(nut.min, 3)) + " " + Text(taper::Trimmed(nut.max, 3)),
             QStringLiteral("18.06225 18.6876875"));

    const iso7::Basic parallel = iso7::BasicValues(size.d, size.tpi, iso7::Form::Parallel);
    QCOMPARE(Text(parallel.H) + " " + Text(parallel.r), QStringLiteral("1.742 0.249"));
    const tolerance::NutLimits rp = iso7::Rp(parallel, size.rpTol);
    // The Rp tolerance of 0.142 is applied both ways to all three diameters, for example 18.631 -
    // 0.142 = 18.489 and 18.631 + 0.142 = 18.773.
    QCOMPARE(Text(*rp.D.min) + " " + Text(*rp.D.max), QStringLiteral("20.813 21.097"));
    QCOMPARE(Text(*rp.D2.min) + " " + Text(*rp.D2.max), QStringLiteral("19.651 19.935"));
    QCOMPARE(Text(*rp.D1.min) + " " + Text(*rp.D1.max), QStringLiteral("18.489 18.773"));

    // Rc: a straight hole below D1 - l/16 (l = 12.7) or D1 - t/16 (t = 9.1).
    QCOMPARE(Text(taper::Trimmed(iso7::HoleLimit(b, size.usefulL), 3)), QStringLiteral("17.83725"));
    QCOMPARE(Text(taper::Trimmed(iso7::HoleLimit(b, size.usefulT), 3)), QStringLiteral("18.06225"));
}

void TestTaper::workedExampleNpt()
{
    const auto records = NptRecords();
    QCOMPARE(records[4].SizeName, QStringLiteral("1/2"));
    const b1201::Basic b = b1201::BasicValues(records[4].Diameter, records[4].Tpi, records[4].L1);
    // Joins a length's inches and millimetres, so that one comparison covers both roundings.
    const auto both = [](const b1201::Length& v) { return Text(v.in) + " " + Text(v.mm); };
    QCOMPARE(both(b.E0), QStringLiteral("0.75843 19.264"));
    // Turns are the length times the threads per inch, 0.3200 x 14 = 4.48.
    QCOMPARE(both(b.L1) + " " + Text(b.L1Turns), QStringLiteral("0.3200 8.128 4.48"));
    // Diameters move by a sixteenth of the distance along the axis: E1 = 0.75843 + 0.3200/16 =
    // 0.77843, and E3 lies L3 on the other side of E0, 0.75843 - 0.2143/16 = 0.74504.
    QCOMPARE(both(b.E1), QStringLiteral("0.77843 19.772"));
    QCOMPARE(both(b.L2) + " " + Text(b.L2Turns), QStringLiteral("0.5337 13.556 7.47"));
    QCOMPARE(both(b.E2), QStringLiteral("0.79179 20.111"));
    QCOMPARE(both(b.L3) + " " + QString::number(b.L3Turns), QStringLiteral("0.2143 5.443 3"));
    QCOMPARE(Text(b.E3.in), QStringLiteral("0.74504"));
    QCOMPARE(Text(b.L1L3.in), QStringLiteral("0.5343"));
    QCOMPARE(Text(b.V.in) + " " + Text(b.L4.in), QStringLiteral("0.2478 0.7815"));
    QCOMPARE(Text(b.L5.in) + " " + Text(b.E5.in), QStringLiteral("0.3909 0.78286"));
    QCOMPARE(both(b.h) + " " + Text(b.H.in), QStringLiteral("0.05714 1.451 0.06186"));
    // K0 is E0 less one thread height, 0.75843 - 0.05714 = 0.70129, written to four decimals.
    QCOMPARE(both(b.K0), QStringLiteral("0.7013 17.813"));
    // At the hand-tight plane: 21.224 from the unrounded E1 + h (21.2235), not 21.223 from the
    // printed 0.83557.
    const b1201::Plane plane = b1201::HandTight(b);
    QCOMPARE(both(plane.major), QStringLiteral("0.83557 21.224"));
    QCOMPARE(both(plane.minor), QStringLiteral("0.72129 18.321"));
    QCOMPARE(both(b.tolAxial) + " " + Text(b.tolDiameter.in), QStringLiteral("0.07143 1.814 0.00446"));
    // Measured from E0 to E2: the major diameter (E0 + h) 0.8155714 in ... (E2 + h) 0.8489286 in.
    const b1201::Span screw = b1201::ScrewMajorAlong(b);
    QCOMPARE(Text(tolerance::Round(screw.min, 3)) + " " + Text(tolerance::Round(screw.max, 3)),
             QStringLiteral("20.716 21.563"));
    // The nut's minor diameter runs over the same stretch, E0 to E2, one thread height below the
    // pitch line: from 0.7012857 in, which is K0 unrounded, to 0.7346429 in.
    const b1201::Span nut = b1201::NutMinorAlong(b);
    QCOMPARE(Text(tolerance::Round(nut.min, 3)) + " " + Text(tolerance::Round(nut.max, 3)),
             QStringLiteral("17.813 18.660"));
}

void TestTaper::reports_data()
{
    // The result rows of a size, each value as the reference's worked examples write it, and
    // lines of its report: all of them where `whole` (the worked reports themselves are in
    // worked_reports.h), else the lines named (sizes without a drill).
    QTest::addColumn<int>("family"); // 0 ISO 7-1, 1 NPT
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("expected");
    // The ten rows are compared by position. For ISO 7-1 they begin with major, pitch and minor
    // diameter, H, the radius and the thread height, and end with the pitch. Choosing Rp or Rc
    // must leave them unchanged, so the next case expects the same list.
    QTest::newRow("R 1/2 with Rp") << 0 << "1/2" << "Rp" << false
        << QStringList{"20,955 [mm]", "19,793 [mm]", "18,631 [mm]", "1,742 [mm]", "0,249 [mm]", "1,162 [mm]",
           "płaszczyzna pomiarowa", "bez przekroju rdzenia", "", "1,814 [mm]"}
        << QStringList{};
    QTest::newRow("R 1/2 with Rc") << 0 << "1/2" << "Rc" << false
        << QStringList{"20,955 [mm]", "19,793 [mm]", "18,631 [mm]", "1,742 [mm]", "0,249 [mm]", "1,162 [mm]",
           "płaszczyzna pomiarowa", "bez przekroju rdzenia", "", "1,814 [mm]"}
        << QStringList{};
    // For NPT the fifth and sixth rows hold E0 and L1 in place of the radius and the height, and
    // the last one is the axial tolerance instead of the pitch. The option converts all the
    // lengths, as the next case shows.
    QTest::newRow("1/2-14 NPT") << 1 << "1/2" << "cale" << false
        << QStringList{"0,83557 [in]", "0,77843 [in]", "0,72129 [in]", "0,06186 [in]", "0,75843 [in]", "0,3200 [in]",
           "płaszczyzna L1", "bez przekroju rdzenia", "", "0,07143 [in]"}
        << QStringList{};
    QTest::newRow("1/2-14 NPT in millimetres") << 1 << "1/2" << "milimetry" << false
        << QStringList{"21,224 [mm]", "19,772 [mm]", "18,321 [mm]", "1,571 [mm]", "19,264 [mm]", "8,128 [mm]",
           "płaszczyzna L1", "bez przekroju rdzenia", "", "1,814 [mm]"}
        << QStringList{};
    // With no drill in the chart the report gives the limit itself: 160.872 - 29.3/16 = 159.04075.
    QTest::newRow("R 6 with Rc") << 0 << "6" << "Rc" << false
        << QStringList{"163,830 [mm]", "162,351 [mm]", "160,872 [mm]", "2,217 [mm]", "0,317 [mm]", "1,479 [mm]",
           "płaszczyzna pomiarowa", "bez przekroju rdzenia", "", "2,309 [mm]"}
        << QStringList{"R 6", "Rc 6", "d na małym końcu = 162,0425 [mm]", "d na końcu gwintu użytecznego = 164,54875 [mm]",
           "Wiertło < 159,04075 [mm] (D1 - t/16, t = 29,3 [mm])"};
    // L3 is two turns here and not three, which shows in the reamed hole: E3 = 23.7125 - 0.25/16 =
    // 23.696875, and less the height of 0.1 that is 23.596875, written 23,59688.
    QTest::newRow("24 OD NPT") << 1 << "24 OD" << "cale" << false
        << QStringList{"23,96094 [in]", "23,86094 [in]", "23,76094 [in]", "0,10825 [in]", "23,71250 [in]", "2,3750 [in]",
           "płaszczyzna L1", "bez przekroju rdzenia", "", "0,12500 [in]"}
        << QStringList{"24 OD-8 NPT", "W płaszczyźnie L1: d max = 23,96094 [in] = 608,608 [mm]",
           "W płaszczyźnie L1: d1 min = 23,76094 [in] = 603,528 [mm]",
           "Wiertło: brak w tablicach; K0 = 23,6125 [in] = 599,758 [mm]",
           "otwór rozwiercany: E3 - h = 23,59688 [in] = 599,361 [mm]"};
}

// Follows the program's own path: a size and an option go into the family's catalogue, which gives
// the result rows and a thread, and the report is then made from that thread.
void TestTaper::reports()
{
    QFETCH(int, family);
    QFETCH(QString, size);
    QFETCH(QString, option);
    QFETCH(bool, whole);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, expected);
    support::WorkDir dir;
    const family::Descriptor& f = family == 0 ? rurowe_R::Family : npt::Family;
    // The family is bound to its data file before its catalogue is asked for a size.
    f.file->Assign(QString::fromLatin1(f.fileName));
    proc::ThreadValues values;
    family::Choice choice;
    choice.size = size;
    choice.option = option;
    const family::Computed computed = f.catalogue.Thread(values, choice);
    QVERIFY(!computed.error);
    // Blank rows are compared as well, so a value that moves to another row is found.
    QCOMPARE(QStringList(computed.rows.begin(), computed.rows.end()), rows);
    const details::Report report = f.details.ReportOf(computed.thread, {}, {});
    const QStringList lines = report.designation + report.lines;
    if (whole)
        QCOMPARE(lines, expected);
    // Here the order does not matter and other lines may stand between; an empty list of expected
    // lines adds no check.
    for (const QString& line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line));
    // No classes to choose and no limits for the zones: the tolerances are axial.
    QVERIFY(report.limits.Empty());
    QVERIFY(!f.details.ClassesOf);
}

void TestTaper::everySizeHasItsValues_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("option");
    QTest::newRow("R with Rp") << 0 << "Rp";
    QTest::newRow("R with Rc") << 0 << "Rc";
    QTest::newRow("NPT in inches") << 1 << "cale";
    QTest::newRow("NPT in millimetres") << 1 << "milimetry";
}

// Every size, as the window and the sheet take it: no row or value left empty, none that is not
// a number.
void TestTaper::everySizeHasItsValues()
{
    QFETCH(int, family);
    QFETCH(QString, option);
    support::WorkDir dir;
    const family::Descriptor& f = family == 0 ? rurowe_R::Family : npt::Family;
    f.file->Assign(QString::fromLatin1(f.fileName));
    // Matches what a missing value leaves behind: "nan" or "inf", an equals sign followed by a
    // bare unit, by nothing or by two blanks, and dots standing before a unit.
    static const QRegularExpression bad(QStringLiteral("nan|inf|= \\[|= $|=  |\\.\\.\\. \\["),
                                        QRegularExpression::CaseInsensitiveOption);
    // Digits, an optional decimal comma with more digits, and a unit. "20,955 [mm]" passes; a
    // minus sign, a decimal point or an empty row does not.
    static const QRegularExpression value(QStringLiteral("^[0-9]+(,[0-9]+)? \\[(mm|in)\\]$"));
    const QStringList sizes = f.catalogue.Sizes(false);
    QCOMPARE(sizes.size(), family == 0 ? 15 : 24);
    for (const QString& size : sizes) {
        proc::ThreadValues values;
        const family::Computed c = f.catalogue.Thread(values, {size, std::nullopt, false, option});
        QVERIFY2(!c.error, qPrintable(size));
        // Rows 6 to 8 are left out because they hold words or nothing, such as the name of the
        // plane.
        for (int row : {0, 1, 2, 3, 4, 5, 9})
            QVERIFY2(value.match(c.rows[row]).hasMatch(), qPrintable(size + QStringLiteral(": ") + c.rows[row]));
        const details::Report report = f.details.ReportOf(c.thread, {}, {});
        // `value(0)` gives an empty string for an empty list, so a report without a designation
        // fails the test instead of reading out of range.
        QCOMPARE(report.designation.value(0).isEmpty(), false);
        for (const QString& line : report.designation + report.lines)
            QVERIFY2(!line.isEmpty() && !bad.match(line).hasMatch(), qPrintable(size + QStringLiteral(": ") + line));
    }
}

void TestTaper::readsDesignations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family"); // its id
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("option"); // the page's option chosen; empty: kept as it is
    QTest::addColumn<bool>("leftHand");
    QTest::addColumn<QString>("refusal"); // the part named; empty: found
    // These are the ids of the family descriptors, not the letters written in a designation: R, Rp
    // and Rc all belong to the first.
    const char *const R = "pipe_R", *const N = "npt";
    // clang-format off
    QTest::newRow("R1/2")              << "R1/2"              << R << "1/2"   << ""   << false << "";
    QTest::newRow("R 1/2")             << "R 1/2"             << R << "1/2"   << ""   << false << "";
    // Qt takes the narrow literal as UTF-8, so this file must be saved in that encoding for the
    // fraction sign to arrive as one character.
    QTest::newRow("R½")                << "R½"                << R << "1/2"   << ""   << false << "";
    QTest::newRow("R 1½")              << "R 1½"              << R << "1 1/2" << ""   << false << "";
    QTest::newRow("R 1 1/4")           << "R 1 1/4"           << R << "1 1/4" << ""   << false << "";
    QTest::newRow("Rp1/2")             << "Rp1/2"             << R << "1/2"   << "Rp" << false << "";
    QTest::newRow("Rc 1/2")            << "Rc 1/2"            << R << "1/2"   << "Rc" << false << "";
    QTest::newRow("RC 3/8")            << "RC 3/8"            << R << "3/8"   << "Rc" << false << "";
    QTest::newRow("BSPT 1/2")          << "BSPT 1/2"          << R << "1/2"   << ""   << false << "";
    QTest::newRow("PT 1/2")            << "PT 1/2"            << R << "1/2"   << ""   << false << "";
    // The older letters carry an option too: PS selects Rp, while PT and BSPT leave the page's
    // option alone.
    QTest::newRow("PS 1/2")            << "PS 1/2"            << R << "1/2"   << "Rp" << false << "";
    QTest::newRow("EN 10226-1 Rp 1/2") << "EN 10226-1 Rp 1/2" << R << "1/2"   << "Rp" << false << "";
    QTest::newRow("PN-EN 10226-2")     << "PN-EN 10226-2 Rc 2" << R << "2"    << "Rc" << false << "";
    QTest::newRow("DIN 2999 R 1/2")    << "DIN 2999 R 1/2"    << R << "1/2"   << ""   << false << "";
    QTest::newRow("left hand")         << "Rc 1/2 LH"         << R << "1/2"   << "Rc" << true  << "";
    // A refused text expects no size, and the message must quote the thread designation. In the
    // next case the standard's number is recognised and so left out of the quoted part.
    QTest::newRow("size not listed")   << "R 5/8"             << R << ""      << ""   << false << "R 5/8";
    QTest::newRow("standard alone")    << "DIN 2999 G 1/2"    << R << ""      << ""   << false << "G 1/2";
    // The inch screw threads' forms begin the same: the NPT family reads the whole text.
    QTest::newRow("1/2-14 NPT")        << "1/2-14 NPT"        << N << "1/2"   << ""   << false << "";
    QTest::newRow("1/2 NPT")           << "1/2 NPT"           << N << "1/2"   << ""   << false << "";
    QTest::newRow("NPT 1/2")           << "NPT 1/2"           << N << "1/2"   << ""   << false << "";
    QTest::newRow("inch mark")         << "3/4\"-14 NPT"      << N << "3/4"   << ""   << false << "";
    QTest::newRow("11.5 threads")      << "1-11.5 NPT"        << N << "1"     << ""   << false << "";
    QTest::newRow("11,5 threads")      << "1 1/4-11,5 NPT"    << N << "1 1/4" << ""   << false << "";
    QTest::newRow("outside diameter")  << "14 OD-8 NPT"       << N << "14 OD" << ""   << false << "";
    // The size is found without its "OD", since the number and the thread count already fit one
    // entry of the list.
    QTest::newRow("24 without OD")     << "24-8 NPT"          << N << "24 OD" << ""   << false << "";
    QTest::newRow("NPT left hand")     << "1/2-14 NPT-LH"     << N << "1/2"   << ""   << true  << "";
    QTest::newRow("short, left hand")  << "NPT 3/8-LH"        << N << "3/8"   << ""   << true  << "";
    // The size exists, but with 14 threads per inch; a count that contradicts the table is refused
    // and not ignored.
    QTest::newRow("wrong count")       << "1/2-18 NPT"        << N << ""      << ""   << false << "1/2-18 NPT";
    QTest::newRow("size not in NPT")   << "5/8 NPT"           << N << ""      << ""   << false << "5/8 NPT";
    // clang-format on
}

// Reading and finding are checked apart: `Read` settles which family takes the text, even when
// `Find` then refuses the size.
void TestTaper::readsDesignations()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(QString, size);
    QFETCH(QString, option);
    QFETCH(bool, leftHand);
    QFETCH(QString, refusal);
    support::WorkDir dir;
    szukaj::BindFiles();
    const szukaj::Reading r = szukaj::Read(text);
    QVERIFY2(r.family, "no family takes the text");
    QCOMPARE(QString::fromLatin1(r.family->id), family);
    const szukaj::Found found = szukaj::Find(text);
    // A refusal has no choice to look into, so the test returns before the comparisons that
    // dereference it.
    if (!refusal.isEmpty()) {
        QVERIFY(!found.choice);
        QCOMPARE(found.message, oznaczenie::Refusal(refusal));
        return;
    }
    QVERIFY2(found.choice, qPrintable(found.message));
    QCOMPARE(found.choice->size, size);
    QCOMPARE(found.choice->option, option);
    QCOMPARE(found.choice->leftHand, leftHand);
}

// The result counts quarters: "2 3/4" is 2 x 4 + 3 = 11. Zero can mark the refused texts because
// "0" is itself refused. "1 2/4" is refused too, which leaves one accepted spelling for each
// number.
void TestTaper::taperAndTurns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("quarters"); // 0: not a number of turns
    QTest::newRow("whole") << "1" << 4;
    QTest::newRow("a quarter") << "1/4" << 1;
    QTest::newRow("mixed") << "1 1/4" << 5;
    QTest::newRow("three quarters") << "2 3/4" << 11;
    QTest::newRow("half") << "4 1/2" << 18;
    QTest::newRow("no zero") << "0" << 0;
    QTest::newRow("thirds") << "1 1/3" << 0;
    QTest::newRow("two halves") << "1 2/4" << 0;
    QTest::newRow("decimal") << "1.25" << 0;
    QTest::newRow("two blanks") << "1  1/4" << 0;
}

void TestTaper::taperAndTurns()
{
    QFETCH(QString, text);
    QFETCH(int, quarters);
    // A refused text must give an empty optional and not an optional holding 0, so the expected
    // side is built as an optional as well.
    QCOMPARE(taper::ReadTurns(text), quarters == 0 ? std::nullopt : std::optional<int>(quarters));
    // Writing the number back must return the text that was read, so the table files and the
    // reports spell turns alike.
    if (quarters != 0)
        QCOMPARE(taper::TurnsText(quarters), text);
    // The half angle of 1:16, arctan(1/32) = 1.78991°.
    QCOMPARE(taper::AngleText(taper::HalfAngleSeconds()), QStringLiteral("1°47′24″"));
}

void TestTaper::tableErrorsNameTheLine_data()
{
    QTest::addColumn<int>("builder"); // 0 ISO 7-1, 1 NPT
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");
    const QString iso = QStringLiteral("# comment\n1/2 | 20.955 | 14 | 8.2 | 1 | 1 1/4 | 2 3/4 | 0.142 | 9.1 | 12.7\n");
    const QString inch = QStringLiteral("# comment\n1/2 | 0.840 | 14 | 0.320\n");
    QTest::newRow("iso turns not in quarters") << 0 << iso + "1 | 33.249 | 11 | 10.4 | 1 | 1 1/3 | 2 3/4 | 0.181 | 11.6 | 16.2"
                                               << "line 3: '1 1/3' is not a number of turns in quarters";
    QTest::newRow("iso field missing") << 0 << iso + "1 | 33.249 | 11 | 10.4 | 1 | 1 1/4 | 2 3/4 | 0.181 | 11.6"
                                       << "line 3: needs size, diameter, threads per inch, gauge length, three "
                                          "numbers of turns, the Rp tolerance, t and l";
    QTest::newRow("iso no gauge length") << 0 << iso + "1 | 33.249 | 11 | 0 | 1 | 1 1/4 | 2 3/4 | 0.181 | 11.6 | -"
                                         << "line 3: 0 is not positive";
    QTest::newRow("iso fractional tpi") << 0 << iso + "1 | 33.249 | 11.5 | 10.4 | 1 | 1 1/4 | 2 3/4 | 0.181 | 11.6 | -"
                                        << "line 3: '11.5' is not a whole number from 1 to 255";
    // The name has 8 characters, one more than the record can hold.
    QTest::newRow("iso size too long") << 0 << iso + "1 1/4 OD | 41.910 | 11 | 12.7 | 1 | 1 1/4 | 2 3/4 | 0.181 | 13.4 | -"
                                       << "line 3: size '1 1/4 OD' is longer than 7 characters or not in Windows-1250";
    QTest::newRow("npt field missing") << 1 << inch + "3/4 | 1.050 | 14"
                                       << "line 3: needs size, outside diameter, threads per inch and L1";
    QTest::newRow("npt no tpi") << 1 << inch + "3/4 | 1.050 | 0 | 0.339"
                                << "line 3: diameter, threads per inch and L1 must be positive";
    // The tables are written with a decimal point; a comma is reported and not read as a separator
    // of thousands.
    QTest::newRow("npt comma") << 1 << inch + "3/4 | 1,050 | 14 | 0.339" << "line 3: '1,050' is not a number";
}

// The builder must throw a `std::runtime_error` with the whole message, line number included. If
// it returns, QFAIL ends the test; an exception of another type is not caught here.
void TestTaper::tableErrorsNameTheLine()
{
    QFETCH(int, builder);
    QFETCH(QString, table);
    QFETCH(QString, message);
    try {
        (builder == 0 ? gendata::BuildTaperR : gendata::BuildNpt)(table);
        QFAIL("the table was accepted");
    } catch (const std::runtime_error& failure) {
        QCOMPARE(QString::fromUtf8(failure.what()), message);
    }
}

// This main creates a QCoreApplication, so the tests run without a display. The generated moc file
// has to be included below it because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestTaper)
#include "test_taper.moc"
