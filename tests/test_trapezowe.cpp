// The trapezoidal page driven as a user drives it: sizes and pitches from "trapezowe.dan", the
// normal-pitch marker, screw and nut results, free sizes, and a file changed under the list.
// What the families share is in test_families.

#include "support.h"

#include "core/proc.h"
#include "families/trapezowe.h"

#include <QTest>

using support::Window;

namespace {

// A typical test builds a WorkDir and a Window on the stack, opens page kPage, picks or types a
// size, then clicks a pitch, because a result needs both. Where a test needs its own slots, series
// or pitches, records from TrapezoidalRecord replace "trapezowe.dan"; otherwise the file found in
// the WorkDir is used. Outcomes are read back from the window's labels, from MarkerRow and from
// the global proc::CurrentThread, which holds the stored choice. That global outlives any one
// Window, so init has to run between tests.
constexpr int kPage = 1;

// One record of the trapezoidal file; the filler bytes are set so that reading them would show.
QByteArray TrapezoidalRecord(int diameter, int series, double p1, double p2, double p3, double normal)
{
    trapezowe::TTrapezoidalRecord r;
    // The casts keep 16 and 8 bits, so a diameter must lie in 0 to 65535 and a series in 0 to 255
    // to reach the record unchanged.
    r.Diameter = static_cast<std::uint16_t>(diameter);
    r.Series = static_cast<std::uint8_t>(series);
    r.Pitch1 = p1;
    r.Pitch2 = p2;
    r.Pitch3 = p3;
    r.NormalPitch = normal;
    // Encode gets a bare pointer and no length, so the array must have its full kRecordSize bytes
    // before the call. Joining such arrays with + gives a file of several records.
    QByteArray bytes(static_cast<int>(trapezowe::kRecordSize), '\x7f');
    trapezowe::Encode(r, reinterpret_cast<std::uint8_t*>(bytes.data()));
    return bytes;
}

// The marker's row beside the pitch list, as the list draws its rows: the marker stands as
// far below the list's top as the row is below the first row. -100 when it stands beside no
// row's top. A slot past the last item (an empty slot) counts in steps of the first row.
int MarkerRow(const Window& w)
{
    const TListBox* list = w->ListBox1;
    // An empty list has no first row to measure from.
    if (list->count() == 0)
        return -100;
    const QRect first = list->visualItemRect(list->item(0));
    const int offset = w->StaticText20->y() - list->y();
    // The height test comes first so that the remainder never divides by zero. With rows 16 pixels
    // high, a marker 32 pixels down is beside row 2, while one 20 pixels down gives -100.
    if (first.height() <= 0 || offset % first.height() != 0)
        return -100;
    const int row = offset / first.height();
    // A row that exists must also be drawn at that offset, since its place need not be a multiple
    // of the first row's height. Past the last item nothing is drawn to compare with.
    if (row < list->count() && list->visualItemRect(list->item(row)).top() - first.top() != offset)
        return -100;
    return row;
}

// The 22 pitches of a free size, written out from the standard's list.
const QStringList kFreeSizePitches = {"1,5", "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "12",
                                      "14",  "16", "18", "20", "22", "24", "28", "32", "36", "40", "44"};

} // namespace

class TestTrapezoidal : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and before each row of a data-driven one, so no
    // row starts from the thread its predecessor stored.
    void init() { support::ResetCore(); }

    void sizesOfTheStandard();
    void pitchesOfTr40();
    void workedExamples_data();
    void workedExamples();
    void screwNutSwitch();
    void markerBySlot_data();
    void markerBySlot();
    void crestClearance_data();
    void crestClearance();
    void seriesFilter();
    void sizesArePickOnlyAlsoInFreeSizeMode();
    void freeSize_data();
    void freeSize();
    void freeSizeRejectsMalformedText_data();
    void freeSizeRejectsMalformedText();
    void switchBeforeAPitch();
    void sizeNoLongerInFile();
};

void TestTrapezoidal::sizesOfTheStandard()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    // Filling the size list on entering the page must not raise a message box.
    QVERIFY(boxes.Texts().isEmpty());
    const QStringList sizes = w.Sizes();
    QCOMPARE(sizes.size(), 65);
    QCOMPARE(sizes.first(), QStringLiteral("8"));
    QCOMPARE(sizes.last(), QStringLiteral("300"));
    QVERIFY(sizes.contains(QStringLiteral("105")) && sizes.contains(QStringLiteral("55")));
    QVERIFY(!w->ComboBox1->isEditable());
    // The filter shortens the list from 65 sizes to 28. Size 105 is in the full list and must drop
    // out, so the count alone does not decide.
    w.Click(w->CheckBox1);
    QCOMPARE(w.Sizes().size(), 28);
    QVERIFY(!w.Sizes().contains(QStringLiteral("105")));
}

void TestTrapezoidal::pitchesOfTr40()
{
    support::WorkDir dir;
    Window w;
    w.SwitchPage(kPage);
    w.ChooseSize(QStringLiteral("40"));
    // The pitches keep the order of their slots in the record, not ascending order; the normal
    // pitch 7 is in the middle, hence marker row 1.
    QCOMPARE(w.Pitches(), QStringList({"10", "7", "3"}));
    QCOMPARE(MarkerRow(w), 1);
    QVERIFY(w->StaticText20->isVisible());
    // Choosing a size selects no pitch, yet the diameter and series are stored at once.
    QCOMPARE(w->ListBox1->ItemIndex(), -1);
    QCOMPARE(proc::CurrentThread.d, 40.0);
    QCOMPARE(proc::CurrentThread.Series, std::uint8_t(1));

    // The marker stood at row 1 for size 40, so row 0 here proves that it moves with the new size.
    w.ChooseSize(QStringLiteral("8"));
    QCOMPARE(w.Pitches(), QStringList({"1,5"}));
    QCOMPARE(MarkerRow(w), 0);
}

void TestTrapezoidal::workedExamples_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<bool>("nut");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("results"); // Label1 to Label10

    const QStringList screw = {"d = ", "d2 = ", "d1 = "};
    // With P = 4: d2 = 20 - 4/2 = 18 and d1 = 20 - 4 - 0,5 = 15,5. The section is pi/4 * 15,5^2 =
    // 188,7, the second moment pi/64 * 15,5^4 = 2833,33, and dividing that by the radius 7,75
    // gives 365,591; the next value is twice that.
    QTest::newRow("screw Tr 20 x 4") << "20" << "4" << false << screw
                                     << QStringList{"20 [mm]", "18 [mm]", "15,5 [mm]", "7,464 [mm]", "188,7 [mm^2]",
                                                    "2833,33 [mm^4]", "365,591 [mm^3]", "731,181 [mm^3]", "1",
                                                    "4 [mm]"};
    // For the nut the clearance widens the outer diameter, 20 + 0,5 = 20,5, and D1 = 20 - 4 = 16
    // goes without it. The four section values are blank.
    QTest::newRow("nut Tr 20 x 4") << "20" << "4" << true << QStringList{"D = ", "D2 = ", "D1 = "}
                                   << QStringList{"20,5 [mm]", "18 [mm]", "16 [mm]", "7,464 [mm]", "", "", "", "", "1",
                                                  "4 [mm]"};
    // 70 mm already shows centimetre units.
    QTest::newRow("screw Tr 70 x 10") << "70" << "10" << false << screw
                                      << QStringList{"70 [mm]", "65 [mm]", "59 [mm]", "18,66 [mm]", "27,34 [cm^2]",
                                                     "59,481 [cm^4]", "20,163 [cm^3]", "40,3261 [cm^3]", "1",
                                                     "10 [mm]"};
    // Here the ninth result is 2, the series of the size. The diameters follow as 22 - 8/2 = 18
    // and 22 - 8 - 1 = 13.
    QTest::newRow("screw Tr 22 x 8, series 2")
        << "22" << "8" << false << screw
        << QStringList{"22 [mm]", "18 [mm]", "13 [mm]", "14,93 [mm]", "132,7 [mm^2]", "1401,98 [mm^4]",
                       "215,69 [mm^3]", "431,38 [mm^3]", "2", "8 [mm]"};
}

void TestTrapezoidal::workedExamples()
{
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(bool, nut);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, results);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    if (nut)
        w.Click(w->RadioButton2); // before a pitch: "Niewybrano skoku", then the nut is shown
    // Drops the message raised by switching to the nut too early, so that the check below sees
    // only boxes from the size and the pitch.
    boxes.Clear();
    w.ChooseSize(size);
    w.ClickPitch(pitch);
    QVERIFY(boxes.Texts().isEmpty());
    QCOMPARE(w.Results(), results);
    QCOMPARE(QStringList({w->StaticText2->text(), w->StaticText3->text(), w->StaticText4->text()}), captions);
}

void TestTrapezoidal::screwNutSwitch()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    w.ChooseSize(QStringLiteral("20"));
    w.ClickPitch(QStringLiteral("4"));
    const QStringList screw = w.Results();

    // The pitch is still selected, so the switch recomputes the results without another click in
    // the list.
    w.Click(w->RadioButton2);
    QVERIFY(w->RadioButton2->isChecked());
    QCOMPARE(w.Results(), QStringList({"20,5 [mm]", "18 [mm]", "16 [mm]", "7,464 [mm]", "", "", "", "", "1",
                                       "4 [mm]"}));
    QCOMPARE(w->StaticText2->text(), QStringLiteral("D = "));

    w.Click(w->RadioButton1);
    QCOMPARE(w.Results(), screw);
    QCOMPARE(w->StaticText4->text(), QStringLiteral("d1 = "));
    QVERIFY(boxes.Texts().isEmpty());

    // Another size keeps the results until a pitch is chosen.
    w.ChooseSize(QStringLiteral("40"));
    QCOMPARE(w.Results(), screw);
}

void TestTrapezoidal::markerBySlot_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("pitches");
    QTest::addColumn<int>("row");
    // Each case starts with the marker beside the third row (size 99).
    QTest::newRow("empty slot before the normal pitch") << "10" << QStringList{"2"} << 1;
    // The marker has to climb from row 2 to row 0.
    QTest::newRow("first slot") << "11" << QStringList{"2"} << 0;
    // Pitch 7 is in none of the slots 3, 2 and 1,5, so the marker stays at row 2, where size 99
    // left it.
    QTest::newRow("normal pitch in no slot") << "12" << QStringList{"3", "2", "1,5"} << 2;
    // Both slots hold the normal pitch 3, and the second wins: row 1, not row 0.
    QTest::newRow("equal slots, the last decides") << "13" << QStringList{"3", "3"} << 1;
    QTest::newRow("the same size again") << "99" << QStringList{"3", "2", "1"} << 2;
}

void TestTrapezoidal::markerBySlot()
{
    QFETCH(QString, size);
    QFETCH(QStringList, pitches);
    QFETCH(int, row);
    support::WorkDir dir;
    // Size 10 has slots 0, 2, 0. Zero slots are left out of the list, which shows the single row
    // "2", but the marker goes by slot number and stands at row 1, below that item.
    dir.Write(QStringLiteral("trapezowe.dan"),
              TrapezoidalRecord(99, 3, 3, 2, 1, 1) + TrapezoidalRecord(10, 2, 0, 2, 0, 2) +
                  TrapezoidalRecord(11, 1, 2, 0, 0, 2) + TrapezoidalRecord(12, 2, 3, 2, 1.5, 7) +
                  TrapezoidalRecord(13, 1, 3, 3, 0, 3));
    Window w;
    w.SwitchPage(kPage);
    w.ChooseSize(QStringLiteral("99"));
    // Confirms the starting place; without it the cases that expect row 2 would prove nothing.
    QCOMPARE(MarkerRow(w), 2);
    w.ChooseSize(size);
    QCOMPARE(w.Pitches(), pitches);
    QCOMPARE(MarkerRow(w), row);
}

void TestTrapezoidal::crestClearance_data()
{
    QTest::addColumn<double>("pitch");
    QTest::addColumn<QString>("d3");
    QTest::addColumn<QString>("D4");
    // d = 40; d3 = d - P - 2 ac, D4 = d + 2 ac. Pitches between the ranges take the range above.
    QTest::newRow("P=1") << 1.0 << "38,7 [mm]" << "40,3 [mm]";
    QTest::newRow("P=1.5") << 1.5 << "38,2 [mm]" << "40,3 [mm]";
    // 1,75 lies between 1,5 and 2 and takes the clearance of 2: 40 - 1,75 - 2 * 0,25 = 37,75 and
    // 40 + 0,5 = 40,5.
    QTest::newRow("P=1.75") << 1.75 << "37,75 [mm]" << "40,5 [mm]";
    QTest::newRow("P=2") << 2.0 << "37,5 [mm]" << "40,5 [mm]";
    QTest::newRow("P=5") << 5.0 << "34,5 [mm]" << "40,5 [mm]";
    // Above 5 the clearance is 0,5: 40 - 5,5 - 1 = 33,5.
    QTest::newRow("P=5.5") << 5.5 << "33,5 [mm]" << "41 [mm]";
    QTest::newRow("P=6") << 6.0 << "33 [mm]" << "41 [mm]";
    QTest::newRow("P=12") << 12.0 << "27 [mm]" << "41 [mm]";
    // Above 12 the clearance is 1: 40 - 13 - 2 = 25 and 40 + 2 = 42.
    QTest::newRow("P=13") << 13.0 << "25 [mm]" << "42 [mm]";
    QTest::newRow("P=14") << 14.0 << "24 [mm]" << "42 [mm]";
}

void TestTrapezoidal::crestClearance()
{
    QFETCH(double, pitch);
    QFETCH(QString, d3);
    QFETCH(QString, D4);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    // The pitch under test fills the first slot and the others are zero, so it is row 0 whatever
    // its text.
    dir.Write(QStringLiteral("trapezowe.dan"), TrapezoidalRecord(40, 1, pitch, 0, 0, pitch));
    Window w;
    w.SwitchPage(kPage);
    w.ChooseSize(QStringLiteral("40"));
    w.ClickPitchRow(0);
    QCOMPARE(w->Label3->text(), d3);
    w.Click(w->RadioButton2);
    QCOMPARE(w->Label1->text(), D4);
    QVERIFY(boxes.Texts().isEmpty());
}

void TestTrapezoidal::seriesFilter()
{
    support::WorkDir dir;
    // Series 0 to 3 appear once each. The five bytes of "spare" are an incomplete record at the
    // end and must add no size.
    dir.Write(QStringLiteral("trapezowe.dan"),
              TrapezoidalRecord(10, 0, 2, 0, 0, 2) + TrapezoidalRecord(12, 1, 3, 0, 0, 3) +
                  TrapezoidalRecord(14, 2, 3, 0, 0, 3) + TrapezoidalRecord(16, 3, 4, 0, 0, 4) + "spare");
    Window w;
    w.SwitchPage(kPage);
    QCOMPARE(w.Sizes(), QStringList({"10", "12", "14", "16"}));
    w.Click(w->CheckBox1);
    QCOMPARE(w.Sizes(), QStringList({"12"}));
    QVERIFY(w.Pitches().isEmpty());
}

void TestTrapezoidal::sizesArePickOnlyAlsoInFreeSizeMode()
{
    support::WorkDir dir;
    Window w;
    // Free-size mode is switched on before the page is entered, since the test is about what entry
    // does in that mode.
    w.Click(w->CheckBox2);
    // Entering the page enables the series filter even in free-size mode; its click lists the
    // sizes, to be picked, not typed.
    w.SwitchPage(kPage);
    QVERIFY(w->ComboBox1->isEditable());
    QVERIFY(w->CheckBox1->isEnabled());
    w.Click(w->CheckBox1);
    QVERIFY(!w->ComboBox1->isEditable());
    QCOMPARE(w.Sizes().size(), 28);
    QVERIFY(w.Pitches().isEmpty());
}

void TestTrapezoidal::freeSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QStringList>("results");
    // The typed text is shown as typed, and no series goes with it.
    QTest::newRow("20,50 x 4") << "20,50" << "4"
                               << QStringList{"20,50 [mm]", "18,5 [mm]", "16 [mm]", "7,464 [mm]", "201,1 [mm^2]",
                                              "3216,99 [mm^4]", "402,124 [mm^3]", "804,248 [mm^3]", "", "4 [mm]"};
    QTest::newRow("69,9 x 10 in millimetres")
        << "69,9" << "10"
        << QStringList{"69,9 [mm]", "64,9 [mm]", "58,9 [mm]", "18,66 [mm]", "2725 [mm^2]", "590787 [mm^4]",
                       "20060,7 [mm^3]", "40121,4 [mm^3]", "", "10 [mm]"};
    QTest::newRow("70 x 10 in centimetres")
        << "70" << "10"
        << QStringList{"70 [mm]", "65 [mm]", "59 [mm]", "18,66 [mm]", "27,34 [cm^2]", "59,481 [cm^4]",
                       "20,163 [cm^3]", "40,3261 [cm^3]", "", "10 [mm]"};
}

void TestTrapezoidal::freeSize()
{
    QFETCH(QString, typed);
    QFETCH(QString, pitch);
    QFETCH(QStringList, results);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    w.ChooseSize(QStringLiteral("40")); // stores a series and places the marker
    const int markerTop = w->StaticText20->y();
    w.Click(w->CheckBox2);
    // The fixed list needs no file.
    dir.Remove(QStringLiteral("trapezowe.dan"));
    QCOMPARE(w.Pitches(), kFreeSizePitches);
    w.TypeSize(typed);
    QCOMPARE(w.Pitches(), kFreeSizePitches);
    w.ClickPitch(pitch);
    QVERIFY(boxes.Texts().isEmpty());
    QCOMPARE(w.Results(), results);
    // The series result is blank, but the stored Series is still the 1 of size 40; a free size
    // does not overwrite it, nor does it move the marker.
    QCOMPARE(proc::CurrentThread.Series, std::uint8_t(1));
    QCOMPARE(w->StaticText20->y(), markerTop);
}

void TestTrapezoidal::freeSizeRejectsMalformedText_data()
{
    QTest::addColumn<QString>("typed");
    // A trailing letter, a second comma, zero, a negative number and text with no digits.
    for (const char* text : {"12a", "2,5,3", "0", "-4", "abc"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestTrapezoidal::freeSizeRejectsMalformedText()
{
    QFETCH(QString, typed);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    w.Click(w->CheckBox2);
    w.TypeSize(typed);
    // Set after the typing and before the click, so that a computation started by the pitch would
    // overwrite the 42s.
    proc::CurrentThread.d = 42;
    proc::CurrentThread.H = 42;
    w.ClickPitch(QStringLiteral("4"));
    QCOMPARE(boxes.Texts(), QStringList({"Nieprawidłowa srednica"}));
    QCOMPARE(w.Results(), QStringList(10, QString()));

    // The pitch stays selected; the nut and screw buttons must not compute from the text either.
    w.Click(w->RadioButton2);
    w.Click(w->RadioButton1);
    // One message for the pitch and one for each button.
    QCOMPARE(boxes.Texts(), QStringList(3, QStringLiteral("Nieprawidłowa srednica")));
    QCOMPARE(w.Results(), QStringList(10, QString()));
    QCOMPARE(w->StaticText2->text(), QStringLiteral("d = "));
    QCOMPARE(proc::CurrentThread.d, 42.0);
    QCOMPARE(proc::CurrentThread.H, 42.0);
}

void TestTrapezoidal::switchBeforeAPitch()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    w.ChooseSize(QStringLiteral("20"));
    w.ClickPitch(QStringLiteral("4"));
    const QStringList results = w.Results();
    // A new size leaves no pitch chosen.
    w.ChooseSize(QStringLiteral("36"));
    w.Click(w->RadioButton2);
    QCOMPARE(boxes.Texts(), QStringList({"Niewybrano skoku"}));
    // The stored thread is mixed at this point: d comes from the new size 36, while P is the 4
    // chosen for size 20.
    QCOMPARE(proc::CurrentThread.d, 36.0);
    QCOMPARE(proc::CurrentThread.P, 4.0);
    QCOMPARE(w.Results(), results);
    // A refused switch leaves the screw's caption in place along with its results.
    QCOMPARE(w->StaticText2->text(), QStringLiteral("d = "));
}

// The size list was filled from a file that has changed since.
void TestTrapezoidal::sizeNoLongerInFile()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(kPage);
    QCOMPARE(w->Label11->text(), QStringLiteral("PN-ISO 2901:1995"));
    w.ChooseSize(QStringLiteral("40"));
    const int markerTop = w->StaticText20->y();
    // Size 10 is still offered by the list but is gone from the file. The search passes the record
    // of size 8 and then meets five bytes, too few for a record, so the read fails.
    dir.Write(QStringLiteral("trapezowe.dan"), TrapezoidalRecord(8, 2, 1.5, 0, 0, 1.5) + "spare");
    w.ChooseSize(QStringLiteral("10"));
    QCOMPARE(boxes.Texts(), QStringList({"Read beyond end of file."}));
    QVERIFY(w.Pitches().isEmpty());
    // A failed lookup keeps the series and the marker of size 40, and the file must be closed even
    // so.
    QCOMPARE(proc::CurrentThread.Series, std::uint8_t(1));
    QCOMPARE(w->StaticText20->y(), markerTop);
    QVERIFY(!TrapezoidalFile.IsOpen());
}

QTEST_MAIN(TestTrapezoidal)
#include "test_trapezowe.moc"
