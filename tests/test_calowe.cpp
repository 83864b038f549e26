// The inch page driven as a user drives it: designations and threads from "calowe.dan", the
// list rules of the constant-pitch series, results in inches and millimetres, free sizes, the
// unit buttons, and a file changed under the list. What the families share is in
// test_families.

#include "support.h"

#include "core/proc.h"
#include "families/calowe.h"

#include <QTest>

using support::Window;

namespace {

// Index that SwitchPage takes for the inch page. The window opens on another page, so a test has
// to switch here before it reads sizes or threads of this family.
constexpr int kPage = 2;

// The constant-pitch series in the order of their flags in a record, and the 26 threads per
// inch of a free size, as the standard gives them.
constexpr int kConstantSeries[] = {4, 6, 8, 12, 16, 20, 28, 32};
// Compared as a whole with the list box, so order counts: threads per inch fall from 80 to 4,
// which means the pitch grows from 1/80 to 1/4 inch. The texts use the decimal comma, as in "4,5".
const QStringList kFreeSizeThreads = {"80", "72", "64", "56", "48", "44", "40", "36", "32", "28", "24", "20", "18",
                                      "16", "14", "13", "12", "11", "10", "9",  "8",  "7",  "6",  "5",  "4,5", "4"};

// One record of the inch file; `constant` names the constant-pitch series by threads per inch.
// The filler bytes after the name are set so that reading them would show.
QByteArray InchRecord(const QString& name, int series, double diameter, double unc, double unf, double unef,
                      const QList<int>& constant = {}, support::Where where = {})
{
    // A thread count of 0 in unc, unf or unef means that the size has no thread of that grade.
    calowe::TInchRecord r;
    r.SizeName = name;
    r.Series = static_cast<std::uint8_t>(series);
    r.Diameter = diameter;
    r.UncTpi = unc;
    r.UnfTpi = unf;
    r.UnefTpi = unef;
    // The position of the flag comes from kConstantSeries: 16 threads per inch is entry 4, so
    // UnFlags[4] becomes 5. A number that is not in the table sets no flag and raises no error, so
    // a mistyped test row would simply list fewer threads.
    for (int tpi : constant)
        for (std::size_t i = 0; i < std::size(kConstantSeries); ++i)
            if (kConstantSeries[i] == tpi)
                r.UnFlags[i] = static_cast<std::uint8_t>(i + 1); // any byte but 0 sets the flag
    // The buffer has the full record size from the start, since records follow each other in the
    // file with nothing between them. Bytes that Encode leaves alone keep the 'x'.
    QByteArray bytes(static_cast<int>(calowe::kRecordSize), 'x');
    // The caller's position is passed on so that a failure can be reported against the test that
    // asked for the record.
    if (!calowe::Encode(r, reinterpret_cast<std::uint8_t*>(bytes.data())))
        support::Fail(QStringLiteral("cannot encode %1").arg(name), where);
    return bytes;
}

// The state of the two unit buttons, which always go together.
QString UnitButtons(const Window& w)
{
    // A third answer, "mixed", is returned when the buttons disagree. It equals neither expected
    // text, so a test that looks for "enabled" or "disabled" fails instead of trusting one button.
    const bool inches = w->RadioButton3->isEnabled();
    if (inches != w->RadioButton4->isEnabled())
        return QStringLiteral("mixed");
    return inches ? QStringLiteral("enabled") : QStringLiteral("disabled");
}

// Results of the worked free size 0,25 with 20 threads per inch; Label9 is set per case.
const QStringList kQuarterInches = {"0,25 [in]",          "0,2175 [in]",       "0,1959 [in]",
                                    "0,0433 [in]",        "0,03013 [in^2]",    "7,22557E-0005 [in^4]",
                                    "0,000737779 [in^3]", "0,00147556 [in^3]", "",
                                    "0,05 [in]"};
// These come from the unrounded inch values, not from the inch texts above: 0,1959 times 25,4
// would round to 4,976, while 4,975 is expected. The pitch is exact, 0,05 times 25,4 = 1,27.
const QStringList kQuarterMillimetres = {"6,35 [mm]",      "5,525 [mm]",     "4,975 [mm]",     "1,1 [mm]",
                                         "19,44 [mm^2]",   "30,0751 [mm^4]", "12,0901 [mm^3]", "24,1801 [mm^3]",
                                         "",               "1,27 [mm]"};

} // namespace

// Each slot builds its own work directory and window, so no slot depends on another. A slot whose
// name ends in _data fills the table for the slot of the same name, which then runs once per row.
class TestInch : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row. Tests read the
    // global proc::CurrentThread, which would otherwise carry over from the row before.
    void init() { support::ResetCore(); }

    void sizesOfTheStandard();
    void threadsOfTheStandard_data();
    void threadsOfTheStandard();
    void listRules_data();
    void listRules();
    void workedExamples_data();
    void workedExamples();
    void exactNames_data();
    void exactNames();
    void longNameIsCutToItsField();
    void seriesFilter();
    void unitButtons();
    void centimetresAbove70Inches_data();
    void centimetresAbove70Inches();
    void freeSizeListNeedsNoFile();
    void freeSizeRejectsMalformedText();
    void sizeNoLongerInFile();
};

void TestInch::sizesOfTheStandard()
{
    // The directory is declared before the window in every test, so it is destroyed after it and
    // the window never outlives its data files.
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    QVERIFY(boxes.Texts().isEmpty());
    const QStringList sizes = w.Sizes();
    QCOMPARE(sizes.size(), 71);
    QCOMPARE(sizes.mid(0, 3), QStringList({"Nr 0", "Nr 1", "Nr 2"}));
    // Entries 0 to 9 are the numbered sizes and the fractions start at entry 10, so this pair of
    // checks pins the border between the two groups.
    QCOMPARE(sizes.at(9), QStringLiteral("Nr 12"));
    QCOMPARE(sizes.at(10), QStringLiteral("1/4"));
    QVERIFY(sizes.contains(QStringLiteral("1 1/2")) && sizes.contains(QStringLiteral("1 11/16")));
    QCOMPARE(sizes.last(), QStringLiteral("6"));
    QVERIFY(!w->ComboBox1->isEditable());
    QVERIFY(!w->StaticText20->isVisible());
    w.Click(w->CheckBox1);
    // The box leaves only sizes of series 1, here 41 of the 71; seriesFilter shows the same rule
    // on a small file.
    QCOMPARE(w.Sizes().size(), 41);
    QVERIFY(!w.Sizes().contains(QStringLiteral("Nr 1")) && !w.Sizes().contains(QStringLiteral("11/16")));
}

void TestInch::threadsOfTheStandard_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("threads");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<int>("series");
    // A constant-pitch thread equal to a graded one is listed once, under the graded name.
    QTest::newRow("1/4") << "1/4" << QStringList{"20 UNC", "28 UNF", "32 UNEF"} << 0.25 << 1;
    // Graded threads come first, in the order UNC, UNF, UNEF, then the constant series by rising
    // threads per inch. That is why 8 UN stands after 18 UNEF, and 12 appears only as 12 UNF.
    QTest::newRow("1 1/2") << "1 1/2"
                           << QStringList{"6 UNC", "12 UNF", "18 UNEF", "8 UN", "16 UN", "20 UN", "28 UN"} << 1.5 << 1;
    QTest::newRow("Nr 12") << "Nr 12" << QStringList{"24 UNC", "28 UNF", "32 UNEF"} << 0.216 << 2;
    QTest::newRow("2") << "2" << QStringList{"4,5 UNC", "6 UN", "8 UN", "12 UN", "16 UN", "20 UN"} << 2.0 << 1;
    // A size without any graded thread: the list starts directly with the constant series.
    QTest::newRow("2 7/8") << "2 7/8" << QStringList{"4 UN", "6 UN", "8 UN", "12 UN", "16 UN", "20 UN"} << 2.875
                           << 2;
}

void TestInch::threadsOfTheStandard()
{
    QFETCH(QString, size);
    QFETCH(QStringList, threads);
    QFETCH(double, diameter);
    QFETCH(int, series);
    support::WorkDir dir;
    Window w;
    w.SwitchPage(kPage);
    w.ChooseSize(size);
    QCOMPARE(w.Pitches(), threads);
    // Choosing a size fills the thread list but selects nothing in it. The diameter and series
    // checked next are therefore stored by the size alone, before any thread is clicked.
    QCOMPARE(w->ListBox1->ItemIndex(), -1);
    QCOMPARE(proc::CurrentThread.d, diameter);
    QCOMPARE(int(proc::CurrentThread.Series), series);
}

void TestInch::listRules_data()
{
    QTest::addColumn<double>("unc");
    QTest::addColumn<double>("unf");
    QTest::addColumn<double>("unef");
    QTest::addColumn<QList<int>>("constant");
    QTest::addColumn<QStringList>("threads");
    // The 4-UN thread is compared with the coarse one only.
    QTest::newRow("UNC 4 and 4-UN") << 4.0 << 0.0 << 0.0 << QList<int>{4} << QStringList{"4 UNC"};
    QTest::newRow("UNF 4 and 4-UN") << 0.0 << 4.0 << 0.0 << QList<int>{4} << QStringList{"4 UNF", "4 UN"};
    QTest::newRow("UNEF 4 and 4-UN") << 0.0 << 0.0 << 4.0 << QList<int>{4} << QStringList{"4 UNEF", "4 UN"};
    QTest::newRow("UNC 16 and 16-UN") << 16.0 << 0.0 << 0.0 << QList<int>{16} << QStringList{"16 UNC"};
    QTest::newRow("UNF 16 and 16-UN") << 0.0 << 16.0 << 0.0 << QList<int>{16} << QStringList{"16 UNF"};
    QTest::newRow("UNEF 16 and 16-UN") << 0.0 << 0.0 << 16.0 << QList<int>{16} << QStringList{"16 UNEF"};
    // Only the equal thread is dropped: 6 UN gives way to 6 UNEF, while 32 UN has no graded match
    // and stays.
    QTest::newRow("UNEF 6 and 6-UN") << 0.0 << 0.0 << 6.0 << QList<int>{6, 32} << QStringList{"6 UNEF", "32 UN"};
    // All eight flags are set and the graded values are 0, so this row also shows that a 0 is left
    // out rather than listed as "0 UNC".
    QTest::newRow("no graded thread") << 0.0 << 0.0 << 0.0 << QList<int>{4, 6, 8, 12, 16, 20, 28, 32}
                                      << QStringList{"4 UN", "6 UN", "8 UN", "12 UN", "16 UN", "20 UN", "28 UN",
                                                     "32 UN"};
    QTest::newRow("graded only") << 13.0 << 20.0 << 28.0 << QList<int>{} << QStringList{"13 UNC", "20 UNF", "28 UNEF"};
    // The comparison must use the full value. If 12,5 were cut to a whole number it would equal
    // 12, and 12 UN would wrongly vanish from the list.
    QTest::newRow("close but not equal") << 7.5 << 12.5 << 0.0 << QList<int>{8, 12}
                                         << QStringList{"7,5 UNC", "12,5 UNF", "8 UN", "12 UN"};
}

void TestInch::listRules()
{
    QFETCH(double, unc);
    QFETCH(double, unf);
    QFETCH(double, unef);
    QFETCH(QList<int>, constant);
    QFETCH(QStringList, threads);
    support::WorkDir dir;
    // The file is replaced before the page is entered, because the size list is filled on entry
    // and does not follow later changes.
    dir.Write(QStringLiteral("calowe.dan"), InchRecord(QStringLiteral("1"), 1, 1, unc, unf, unef, constant));
    Window w;
    w.SwitchPage(kPage);
    w.ChooseSize(QStringLiteral("1"));
    QCOMPARE(w.Pitches(), threads);
}

void TestInch::workedExamples_data()
{
    QTest::addColumn<bool>("freeSize");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("thread");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QStringList>("inches");
    QTest::addColumn<QStringList>("millimetres");
    // A typed size has no series.
    QTest::newRow("free size 0,25 x 20") << true << "0,25" << "20" << "" << kQuarterInches << kQuarterMillimetres;
    QStringList inches = kQuarterInches;
    QStringList millimetres = kQuarterMillimetres;
    // Entry 8 is the series, which has no unit, so the same text is expected in both lists. The
    // other entries match the free size, since a quarter inch with 20 threads is the same thread
    // either way.
    inches[8] = millimetres[8] = QStringLiteral("1");
    QTest::newRow("1/4 x 20 UNC") << false << "1/4" << "20 UNC" << "1" << inches << millimetres;
}

void TestInch::workedExamples()
{
    QFETCH(bool, freeSize);
    QFETCH(QString, size);
    QFETCH(QString, thread);
    QFETCH(QStringList, inches);
    QFETCH(QStringList, millimetres);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    if (freeSize) {
        w.ChooseSize(QStringLiteral("Nr 12")); // stores series 2, which a free size must not show
        // Free-size mode makes the size box editable, so this click has to come before TypeSize.
        w.Click(w->CheckBox2);
        w.TypeSize(size);
    } else {
        w.ChooseSize(size);
    }
    w.ClickPitch(thread);
    QVERIFY(boxes.Texts().isEmpty());
    QVERIFY(w->RadioButton3->isChecked());
    QCOMPARE(w.Results(), inches);
    QCOMPARE(UnitButtons(w), QStringLiteral("enabled"));

    w.Click(w->RadioButton4);
    QVERIFY(w->RadioButton4->isChecked());
    QCOMPARE(w.Results(), millimetres);
    // Going to millimetres and back must give the first texts again. Values converted in place
    // would pick up the factors or rounding on the way and fail here.
    w.Click(w->RadioButton3);
    QCOMPARE(w.Results(), inches);
    QVERIFY(boxes.Texts().isEmpty());
}

void TestInch::exactNames_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("threads");
    QTest::newRow("trailing blank") << "1/4 " << QStringList{"10 UNC"};
    QTest::newRow("without the blank") << "1/4" << QStringList{"20 UNC"};
    QTest::newRow("lower case") << "nr 1" << QStringList{"30 UNC"};
    // Two records carry this name. The lookup stops at the first, with 40 threads, and the second,
    // with 50, is not reached by its name.
    QTest::newRow("upper case, the first of two") << "Nr 1" << QStringList{"40 UNC"};
    QTest::newRow("Windows-1250 letter") << QString::fromUtf8("Śr 1") << QStringList{"60 UNC"};
}

void TestInch::exactNames()
{
    QFETCH(QString, size);
    QFETCH(QStringList, threads);
    support::WorkDir dir;
    // Each record has its own UNC value, from 10 to 60, so the single thread listed tells which
    // record was read. The names differ only by a blank, by case or not at all, to catch a lookup
    // that trims or ignores case.
    dir.Write(QStringLiteral("calowe.dan"), InchRecord(QStringLiteral("1/4 "), 1, 0.25, 10, 0, 0) +
                                                InchRecord(QStringLiteral("1/4"), 1, 0.25, 20, 0, 0) +
                                                InchRecord(QStringLiteral("nr 1"), 1, 0.073, 30, 0, 0) +
                                                InchRecord(QStringLiteral("Nr 1"), 1, 0.073, 40, 0, 0) +
                                                InchRecord(QStringLiteral("Nr 1"), 2, 0.073, 50, 0, 0) +
                                                InchRecord(QString::fromUtf8("Śr 1"), 1, 0.073, 60, 0, 0));
    Window w;
    w.SwitchPage(kPage);
    // Names are shown as stored, in file order, with the trailing blank kept and the duplicate not
    // merged.
    QCOMPARE(w.Sizes(), QStringList({"1/4 ", "1/4", "nr 1", "Nr 1", "Nr 1", QString::fromUtf8("Śr 1")}));
    w.ChooseSize(size);
    QCOMPARE(w.Pitches(), threads);
}

void TestInch::longNameIsCutToItsField()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    // The name fills all 14 characters of its field, so no filler separates it from the diameter.
    QByteArray record = InchRecord(QStringLiteral("ABCDEFGHIJKLMN"), 1, 0.25, 20, 0, 0);
    record[1] = char(200); // a length byte beyond the field; the diameter follows the 14 characters
    dir.Write(QStringLiteral("calowe.dan"), record);
    Window w;
    w.SwitchPage(kPage);
    // The length of 200 is limited to 14 both here and in the lookup below. Were it taken as
    // given, bytes of the diameter would show up as part of the name.
    QCOMPARE(w.Sizes(), QStringList({"ABCDEFGHIJKLMN"}));
    w.ChooseSize(QStringLiteral("ABCDEFGHIJKLMN"));
    QCOMPARE(w.Pitches(), QStringList({"20 UNC"}));
    QCOMPARE(proc::CurrentThread.d, 0.25);
    QVERIFY(boxes.Texts().isEmpty());
}

void TestInch::seriesFilter()
{
    support::WorkDir dir;
    // Series 0 to 3 go one below and one above the values 1 and 2. The five bytes "spare" are too
    // few for a record and must not add a fifth size.
    dir.Write(QStringLiteral("calowe.dan"),
              InchRecord(QStringLiteral("a"), 0, 1, 8, 0, 0) + InchRecord(QStringLiteral("b"), 1, 1, 8, 0, 0) +
                  InchRecord(QStringLiteral("c"), 2, 1, 8, 0, 0) + InchRecord(QStringLiteral("d"), 3, 1, 8, 0, 0) +
                  "spare");
    Window w;
    w.SwitchPage(kPage);
    QCOMPARE(w.Sizes(), QStringList({"a", "b", "c", "d"}));
    w.Click(w->CheckBox1);
    // The filter keeps exactly series 1; it is not a test for "not 2", which would let a and d
    // through.
    QCOMPARE(w.Sizes(), QStringList({"b"}));
}

void TestInch::unitButtons()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    QCOMPARE(UnitButtons(w), QStringLiteral("disabled"));
    w.ChooseSize(QStringLiteral("1/4"));
    // No thread yet: the buttons take no click, so nothing is computed from n = 0.
    QCOMPARE(UnitButtons(w), QStringLiteral("disabled"));
    // The button is disabled, so the click must change neither the selection nor the results.
    w.Click(w->RadioButton4);
    QVERIFY(w->RadioButton3->isChecked());
    QCOMPARE(w.Results(), QStringList(10, QString()));
    QVERIFY(boxes.Texts().isEmpty());

    w.ClickPitch(QStringLiteral("20 UNC"));
    QCOMPARE(UnitButtons(w), QStringLiteral("enabled"));
    w.Click(w->RadioButton4);
    // Kept to prove below that choosing another size leaves the old results untouched.
    const QStringList shown = w.Results();
    QCOMPARE(shown.first(), QStringLiteral("6,35 [mm]"));

    // Another size: its diameter with the last size's thread was never chosen, so the buttons
    // wait for a thread again while the last results stay.
    w.ChooseSize(QStringLiteral("1 1/2"));
    QCOMPARE(UnitButtons(w), QStringLiteral("disabled"));
    QCOMPARE(w.Results(), shown);
    w.ClickPitch(QStringLiteral("6 UNC"));
    QCOMPARE(UnitButtons(w), QStringLiteral("enabled"));
    // The unit chosen earlier applies to the new thread without another click: 1,5 times 25,4 is
    // 38,1, and 25,4 / 6 is 4,2333.
    QCOMPARE(w->Label1->text(), QStringLiteral("38,1 [mm]"));
    QCOMPARE(w->Label10->text(), QStringLiteral("4,2333 [mm]"));
    QCOMPARE(proc::CurrentThread.n, 6.0);

    // Entering the page again disables them too.
    w.SwitchPage(0);
    w.SwitchPage(kPage);
    QCOMPARE(UnitButtons(w), QStringLiteral("disabled"));
    // Only the enabled state is reset on entry; the choice of millimetres survives the change of
    // page.
    QVERIFY(w->RadioButton4->isChecked());
}

void TestInch::centimetresAbove70Inches_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("results");
    // d is compared in inches. The section factors are the page's own rounded ones, not powers
    // of 25.4 (which would give 4,97027E0007, 557259 and 1,11452E0006 at 70,5).
    QTest::newRow("70 in millimetres")
        << "70"
        << QStringList{"1778 [mm]", "1774 [mm]", "1771 [mm]", "5,499 [mm]", "2,464E0006 [mm^2]",
                       "4,83023E0011 [mm^4]", "5,45443E0008 [mm^3]", "1,09089E0009 [mm^3]", "", "6,35 [mm]"};
    // The limit is strict: 70 itself keeps millimetres, 70,5 does not. Only areas and section
    // values change to centimetres, so 2,499E0004 cm^2 stands for 2,499E0006 mm^2, while
    // diameters, depth and pitch remain in millimetres.
    QTest::newRow("70,5 in centimetres")
        << "70,5"
        << QStringList{"1791 [mm]", "1787 [mm]", "1784 [mm]", "5,499 [mm]", "2,499E0004 [cm^2]",
                       "4,97025E0007 [cm^4]", "557257 [cm^3]", "1,11451E0006 [cm^3]", "", "6,35 [mm]"};
}

void TestInch::centimetresAbove70Inches()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, results);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    w.Click(w->CheckBox2);
    w.TypeSize(typed);
    // Four threads per inch give a pitch of 0,25 inch, the 6,35 mm that ends both result lists.
    w.ClickPitch(QStringLiteral("4"));
    w.Click(w->RadioButton4);
    QVERIFY(boxes.Texts().isEmpty());
    QCOMPARE(w.Results(), results);
}

void TestInch::freeSizeListNeedsNoFile()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    // Free-size mode is switched on while the start page is showing, so its metric pitches are in
    // the list when the inch page is entered.
    w.Click(w->CheckBox2);
    // With the file gone before the page is entered, an attempt to read it would end in a message
    // and fail the checks on boxes.
    dir.Remove(QStringLiteral("calowe.dan"));
    // Entering the page in free-size mode keeps the metric pitches until the first edit.
    const QStringList metric = w.Pitches();
    w.SwitchPage(kPage);
    QCOMPARE(w.Pitches(), metric);
    w.TypeSize(QStringLiteral("1"));
    QCOMPARE(w.Pitches(), kFreeSizeThreads);
    QVERIFY(boxes.Texts().isEmpty());
    w.ClickPitch(QStringLiteral("4,5"));
    QCOMPARE(proc::CurrentThread.n, 4.5);
    QCOMPARE(proc::CurrentThread.d, 1.0);
    // The pitch is 1 / 4,5 = 0,22222, so the comma in the clicked text was read as a decimal sign
    // and not cut to 4.
    QCOMPARE(w->Label10->text(), QStringLiteral("0,22222 [in]"));
    QVERIFY(boxes.Texts().isEmpty());
}

void TestInch::freeSizeRejectsMalformedText()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    w.Click(w->CheckBox2);
    w.TypeSize(QStringLiteral("0,25x"));
    // A marker value: if the click started the calculation in spite of the bad text, H would be
    // overwritten and the check below would fail.
    proc::CurrentThread.H = 42;
    w.ClickPitch(QStringLiteral("20"));
    // The whole list is compared, so the message must appear exactly once over both the typing and
    // the click.
    QCOMPARE(boxes.Texts(), QStringList({"Nieprawidłowa srednica"}));
    QCOMPARE(w.Results(), QStringList(10, QString()));
    QCOMPARE(proc::CurrentThread.H, 42.0);
    QCOMPARE(UnitButtons(w), QStringLiteral("disabled"));
}

// The size list was filled from a file that has changed since.
void TestInch::sizeNoLongerInFile()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    w.ChooseSize(QStringLiteral("Nr 12"));
    w.ClickPitch(QStringLiteral("24 UNC"));
    // The new file holds one other record and a tail too short for a second. The search for 1/4
    // passes Nr 0 and then runs out of data in the tail.
    dir.Write(QStringLiteral("calowe.dan"), InchRecord(QStringLiteral("Nr 0"), 1, 0.06, 0, 80, 0) + "spare");
    w.ChooseSize(QStringLiteral("1/4"));
    QCOMPARE(boxes.Texts(), QStringList({"Read beyond end of file."}));
    // The threads of Nr 12 must go, or one of them could be clicked under the newly chosen size.
    QVERIFY(w.Pitches().isEmpty());
    // The failed lookup must leave the stored thread whole: diameter and series still belong to Nr
    // 12, not partly to a record that was read during the search.
    QCOMPARE(proc::CurrentThread.d, 0.216);
    QCOMPARE(proc::CurrentThread.Series, std::uint8_t(2));
    QCOMPARE(UnitButtons(w), QStringLiteral("enabled")); // still the chosen Nr 12 thread
    // The file has to be closed on the failing path too, not only after a successful read.
    QVERIFY(!InchFile.IsOpen());
}

// The Q_OBJECT class is defined in this .cpp, so its moc output is included below; without it the
// program would not link.
QTEST_MAIN(TestInch)
#include "test_calowe.moc"
