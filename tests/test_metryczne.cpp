// The metric page driven as a user drives it: sizes from "metryczne.dan", pitches, results and
// the failures that a user can meet.

#include "support.h"

#include "core/proc.h"
#include "families/metryczne.h"

#include <QLineEdit>
#include <QTest>

using support::Window;

namespace {

// One record of the metric file.
QByteArray MetricRecord(double diameter, int series, double coarse, std::initializer_list<int> fineBytes = {})
{
    // Builds one record as raw file bytes, so a test can join several with + and write them out as
    // a whole data file.
    metryczne::TMetricRecord r;
    r.Diameter = diameter;
    r.Series = static_cast<std::uint8_t>(series);
    r.CoarsePitch = coarse;
    // fineBytes holds positions in FineFlags, not pitches. Position 9 is the one listed as "0,5"
    // in spareBytesAreIgnored.
    for (int i : fineBytes)
        r.FineFlags[static_cast<std::size_t>(i)] = 1;
    // The buffer must have the full record size before Encode writes through the raw pointer,
    // because Encode is given no length.
    QByteArray bytes(static_cast<int>(metryczne::kRecordSize), '\0');
    metryczne::Encode(r, reinterpret_cast<std::uint8_t*>(bytes.data()));
    return bytes;
}

// The 25 pitches of a free size, written out from the standard's list.
const QStringList kFreeSizePitches = {"0,2", "0,25", "0,3", "0,35", "0,4", "0,45", "0,5", "0,6", "0,7",
                                      "0,75", "0,8", "1", "1,25", "1,5", "1,75", "2", "2,5", "3",
                                      "3,5", "4", "4,5", "5", "5,5", "6", "8"};

} // namespace

// Qt Test runs the private slots in declaration order and feeds each slot the rows of the slot
// with the same name plus _data. The tests read program-wide objects such as proc::CurrentThread
// and MetricFile, which outlive a single window.
class TestMetric : public QObject {
    Q_OBJECT
private slots:
    // Qt calls this before every test function and again before every data row. Checks such as P
    // being 0 in noCoarsePitch need this fresh start.
    void init() { support::ResetCore(); }

    void startUp();
    void workedExamples_data();
    void workedExamples();
    void coarsePitchListedFirst();
    void noCoarsePitch();
    void seriesFilter();
    void seriesFilterWithNoMatch();
    void spareBytesAreIgnored();
    void missingFile();
    void sizeNoLongerInFile();
    void freeSize_data();
    void freeSize();
    void freeSizeRejectsMalformedText_data();
    void freeSizeRejectsMalformedText();
    void freeSizeWithNothingTyped();
    void freeSizeToggle();
    void keyboardChoosesSizeAndPitch();
};

void TestMetric::startUp()
{
    // The order of these three objects matters. The window reads metryczne.dan while it is being
    // built, so the directory must exist first, and the recorder must already be there to catch a
    // box raised during construction. Destruction runs in reverse, so the window goes before the
    // things it uses.
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    QVERIFY(boxes.Texts().isEmpty());
    QCOMPARE(w->PageControl1->ActivePageIndex(), 0);
    QCOMPARE(w.Sizes().size(), 106);
    QCOMPARE(w.Sizes().first(), QStringLiteral("1"));
    QCOMPARE(w.Sizes().last(), QStringLiteral("300"));
    QVERIFY(w.Sizes().contains(QStringLiteral("1,1")));
    // No size is preselected, which is why the pitch list and all ten results start empty.
    QCOMPARE(w->ComboBox1->Text(), QString());
    QVERIFY(w.Pitches().isEmpty());
    QCOMPARE(w.Results(), QStringList(10, QString()));
    QVERIFY(w->StaticText20->isVisible());
    QCOMPARE(w->StaticText1->text(), QStringLiteral("x"));
    QCOMPARE(w.Standards(), QStringList({"PN-ISO 68-1:2000",
                                         "Gwinty ISO ogólnego przeznaczenia\nZarys nominalny Gwinty metryczne",
                                         "PN-ISO 261:2001",
                                         "Gwinty metryczne ISO ogólnego przeznaczenia\nUkład ogólny"}));
    QVERIFY(!w->CheckBox1->isChecked() && !w->CheckBox2->isChecked() && !w->CheckBox3->isChecked());
    QVERIFY(w->CheckBox1->isEnabled() && w->CheckBox2->isEnabled());
    QVERIFY(!w->Image1->Picture().isNull());
}

void TestMetric::workedExamples_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QStringList>("results"); // Label1 to Label10, the series in Label9

    // The row can be checked by hand from the ISO profile: 10 - 0.6495 * 1.5 = 9.0257, 10 - 1.0825
    // * 1.5 = 8.3762 and 0.8660 * 1.5 = 1.299. The area is that of a circle of 8.3762, about 55.1,
    // and the last modulus is twice the one before it.
    QTest::newRow("10 x 1,5") << "10" << "1,5"
                              << QStringList{"10 [mm]",        "9,0257 [mm]",    "8,3762 [mm]",    "1,299 [mm]",
                                             "55,1 [mm^2]",    "241,634 [mm^4]", "57,6954 [mm^3]", "115,391 [mm^3]",
                                             "1",              "1,5 [mm]"};
    // The pitch line needs its three digits.
    QTest::newRow("8 x 1,25") << "8" << "1,25"
                              << QStringList{"8 [mm]",         "7,1881 [mm]",    "6,6468 [mm]",    "1,0825 [mm]",
                                             "34,7 [mm^2]",    "95,8141 [mm^4]", "28,83 [mm^3]",   "57,66 [mm^3]",
                                             "1",              "1,25 [mm]"};
    // Here the area, second moment and moduli change to centimetres while the lengths stay in
    // millimetres. With the 70 row below, this brackets the change of unit but does not fix its
    // exact point.
    QTest::newRow("80 x 6") << "80" << "6"
                            << QStringList{"80 [mm]",         "76,103 [mm]",    "73,505 [mm]",    "5,1962 [mm]",
                                           "42,43 [cm^2]",    "143,296 [cm^4]", "38,9895 [cm^3]", "77,9789 [cm^3]",
                                           "1",               "6 [mm]"};
    // 70 stays in millimetres; the second moment needs the scientific form.
    QTest::newRow("70 x 1,5") << "70" << "1,5"
                              << QStringList{"70 [mm]",        "69,026 [mm]",    "68,376 [mm]",    "1,299 [mm]",
                                             "3672 [mm^2]",    "1,07298E0006 [mm^4]", "31384,5 [mm^3]",
                                             "62768,9 [mm^3]", "3",              "1,5 [mm]"};
    // 100 and more are written with six digits.
    QTest::newRow("110 x 6") << "110" << "6"
                             << QStringList{"110 [mm]",        "106,103 [mm]",   "103,505 [mm]",   "5,1962 [mm]",
                                            "84,14 [cm^2]",    "563,394 [cm^4]", "108,863 [cm^3]", "217,727 [cm^3]",
                                            "1",               "6 [mm]"};
}

void TestMetric::workedExamples()
{
    // The names and types fetched here must match the columns added in workedExamples_data, or the
    // test aborts at run time.
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(QStringList, results);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    // The size comes first because choosing it fills the pitch list that the next call clicks in.
    w.ChooseSize(size);
    w.ClickPitch(pitch);
    QVERIFY(boxes.Texts().isEmpty());
    QCOMPARE(w.Results(), results);
}

void TestMetric::coarsePitchListedFirst()
{
    support::WorkDir dir;
    Window w;
    w.ChooseSize(QStringLiteral("12"));
    // The coarse pitch takes the first row and the fine pitches follow in falling order.
    QCOMPARE(w.Pitches(), QStringList({"1,75", "1,5", "1,25", "1"}));
    // The caption is level with the top of the list, so it marks the first row, where the coarse
    // pitch stands.
    QCOMPARE(w->StaticText20->y(), w->ListBox1->y());
    QVERIFY(w->StaticText20->isVisible());
    // Filling the list selects nothing; results wait until a pitch is picked.
    QCOMPARE(w->ListBox1->ItemIndex(), -1);
    // The series reaches the shared record as soon as a size is chosen, before any pitch is
    // clicked. The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(proc::CurrentThread.Series, std::uint8_t(1));

    // Another size keeps the last results and replaces the pitches.
    w.ClickPitch(QStringLiteral("1,5"));
    const QStringList results = w.Results();
    w.ChooseSize(QStringLiteral("14"));
    // Until the next pitch click the labels still describe 12 x 1,5, while the shared record
    // already carries the series of 14.
    QCOMPARE(w.Results(), results);
    QCOMPARE(w.Pitches(), QStringList({"2", "1,5", "1,25", "1"}));
    QCOMPARE(proc::CurrentThread.Series, std::uint8_t(2));
}

void TestMetric::noCoarsePitch()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.ChooseSize(QStringLiteral("5,5"));
    // A size without a coarse pitch still gets a first row, shown as "-", so the fine pitches
    // always start at the second one.
    QCOMPARE(w.Pitches(), QStringList({"-", "0,5"}));
    w.ClickPitch(QStringLiteral("-"));
    QCOMPARE(boxes.Texts(), QStringList({"Nieprawidłowy skok"}));
    QCOMPARE(w.Results(), QStringList(10, QString()));
    // The placeholder is refused before a pitch is stored, so P keeps its reset value.
    QCOMPARE(proc::CurrentThread.P, 0.0);
}

void TestMetric::seriesFilter()
{
    support::WorkDir dir;
    Window w;
    w.Click(w->CheckBox1);
    QVERIFY(w->CheckBox1->isChecked());
    const QStringList sizes = w.Sizes();
    QVERIFY(sizes.contains(QStringLiteral("1")) && sizes.contains(QStringLiteral("10")));
    // 1,1 and 5,5 are dropped because the filter keeps only sizes of series 1.
    QVERIFY(!sizes.contains(QStringLiteral("1,1")) && !sizes.contains(QStringLiteral("5,5")));
    QCOMPARE(sizes.size(), 34);
    w.Click(w->CheckBox1);
    QCOMPARE(w.Sizes().size(), 106);
}

void TestMetric::seriesFilterWithNoMatch()
{
    support::WorkDir dir;
    // Neither series 2 nor series 0 passes the filter, yet both records are listed while it is
    // off. The filtered list may therefore be empty, and that is not an error.
    dir.Write(QStringLiteral("metryczne.dan"), MetricRecord(7, 2, 1, {8}) + MetricRecord(9, 0, 1.25, {7}));
    Window w;
    QCOMPARE(w.Sizes(), QStringList({"7", "9"}));
    w.Click(w->CheckBox1);
    QVERIFY(w.Sizes().isEmpty());
}

void TestMetric::spareBytesAreIgnored()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    // The five trailing bytes are too few for a fourth record, so only whole records count.
    dir.Write(QStringLiteral("metryczne.dan"),
              MetricRecord(3, 1, 0.5, {10}) + MetricRecord(4, 1, 0.7, {9}) + MetricRecord(5, 1, 0.8, {9}) + "spare");
    Window w;
    QCOMPARE(w.Sizes(), QStringList({"3", "4", "5"}));
    // This is the last whole record, directly before the leftover bytes, so reading it must not
    // run into them.
    w.ChooseSize(QStringLiteral("5"));
    QCOMPARE(w.Pitches(), QStringList({"0,8", "0,5"}));
    w.ClickPitch(QStringLiteral("0,8"));
    QCOMPARE(w->Label1->text(), QStringLiteral("5 [mm]"));
    QVERIFY(boxes.Texts().isEmpty());
}

void TestMetric::missingFile()
{
    support::WorkDir dir;
    dir.Remove(QStringLiteral("metryczne.dan"));
    support::BoxRecorder boxes;
    Window w;
    QCOMPARE(boxes.Texts(), QStringList({"File not found."}));
    // QCOMPARE leaves the test on a mismatch, so front() is reached only after one box has been
    // confirmed.
    QCOMPARE(boxes.Boxes().front().kind, errorbox::Kind::Exception);
    QVERIFY(w.Sizes().isEmpty());
    // The standards come after the size list, so the failure leaves the layout's captions.
    QCOMPARE(w->Label11->text(), QStringLiteral("Label11"));

    // Once the file is back, entering the page again works.
    QFile::copy(support::DataDir() + "/metryczne.dan", dir.Path(QStringLiteral("metryczne.dan")));
    // Page 0 is already active, so the test has to leave it first; it is entering the page that
    // reads the file again.
    w.SwitchPage(1);
    w.SwitchPage(0);
    QCOMPARE(w.Sizes().size(), 106);
    QCOMPARE(w->Label11->text(), QStringLiteral("PN-ISO 68-1:2000"));
}

void TestMetric::sizeNoLongerInFile()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.ChooseSize(QStringLiteral("10"));
    // The window still lists the sizes from its first read, but the file now holds a single
    // record, so looking up 12 runs past the end.
    dir.Write(QStringLiteral("metryczne.dan"), MetricRecord(3, 1, 0.5, {10}));
    w.ChooseSize(QStringLiteral("12"));
    QCOMPARE(boxes.Texts(), QStringList({"Read beyond end of file."}));
    // The pitches of 10 must not stay on show beside a size that could not be read.
    QVERIFY(w.Pitches().isEmpty());
    QVERIFY(w->StaticText20->isVisible());
    // The file has to be closed on the failure path too, since MetricFile is shared by later
    // reads.
    QVERIFY(!MetricFile.IsOpen());
}

void TestMetric::freeSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QStringList>("results");
    // A small diameter with a large pitch has no thread (its minor diameter would be negative):
    // refused as a wrong diameter, nothing shown.
    QTest::newRow("1 x 8") << "1" << "8" << QStringList(10);
    // The typed text is shown as typed; a blank after it is ignored.
    QTest::newRow("12,5 with a blank") << "12,5 " << "1,5"
                                       << QStringList{"12,5  [mm]", "11,526 [mm]", "10,876 [mm]", "1,299 [mm]",
                                                      "92,91 [mm^2]", "686,877 [mm^4]", "126,308 [mm^3]",
                                                      "252,617 [mm^3]", "", "1,5 [mm]"};
    // A decimal point is accepted as well as a comma. The figures equal those of 10 x 1,5, but the
    // series stays empty because no file record is involved.
    QTest::newRow("point") << "10.0" << "1,5"
                           << QStringList{"10.0 [mm]", "9,0257 [mm]", "8,3762 [mm]", "1,299 [mm]", "55,1 [mm^2]",
                                          "241,634 [mm^4]", "57,6954 [mm^3]", "115,391 [mm^3]", "", "1,5 [mm]"};
}

void TestMetric::freeSize()
{
    QFETCH(QString, typed);
    QFETCH(QString, pitch);
    QFETCH(QStringList, results);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    // A normal-mode look-up stores a series first; free-size results must not show it.
    w.ChooseSize(QStringLiteral("10"));
    w.Click(w->CheckBox2);
    QVERIFY(w->CheckBox2->isChecked());
    QCOMPARE(w.Pitches(), kFreeSizePitches);
    w.TypeSize(typed);
    // Typing a size leaves the list alone: in this mode the pitches do not depend on the diameter.
    QCOMPARE(w.Pitches(), kFreeSizePitches);
    w.ClickPitch(pitch);
    // The expected box is derived from the row itself: an empty first result means that the size
    // is refused.
    QCOMPARE(boxes.Texts(),
             results.first().isEmpty() ? QStringList{QStringLiteral("Nieprawidłowa srednica")} : QStringList());
    QCOMPARE(w.Results(), results);
    QCOMPARE(proc::CurrentThread.Series, std::uint8_t(1)); // the record itself is untouched
}

void TestMetric::freeSizeRejectsMalformedText_data()
{
    QTest::addColumn<QString>("typed");
    // The whole text must form one positive number: trailing letters, a second separator, zero,
    // negative values and a lone blank or sign are all refused. Each text also serves as its row
    // name.
    for (const char* text : {"12a", "2,5,3", "1,2.5", "1,5x", "0", "-4", " ", "abc", "-"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestMetric::freeSizeRejectsMalformedText()
{
    QFETCH(QString, typed);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.Click(w->CheckBox2);
    w.TypeSize(typed);
    // A marker value, set just before the click so that any calculation would overwrite it.
    proc::CurrentThread.H = 42;
    w.ClickPitch(QStringLiteral("1"));
    QCOMPARE(boxes.Texts(), QStringList({"Nieprawidłowa srednica"}));
    QCOMPARE(w.Results(), QStringList(10, QString()));
    QCOMPARE(proc::CurrentThread.H, 42.0); // nothing computed
}

void TestMetric::freeSizeWithNothingTyped()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.Click(w->CheckBox2);
    // An untouched size box takes the same refusal as malformed text.
    w.ClickPitch(QStringLiteral("1"));
    QCOMPARE(boxes.Texts(), QStringList({"Nieprawidłowa srednica"}));
    QCOMPARE(w.Results(), QStringList(10, QString()));
}

void TestMetric::freeSizeToggle()
{
    support::WorkDir dir;
    Window w;
    w.ChooseSize(QStringLiteral("10"));
    w.ClickPitch(QStringLiteral("1,5"));
    // The filter is switched on before free-size mode so that the test can see whether it survives
    // the round trip.
    w.Click(w->CheckBox1);

    w.Click(w->CheckBox2);
    // Changing the mode clears the results, whereas choosing another size keeps them.
    QCOMPARE(w.Results(), QStringList(10, QString()));
    QVERIFY(w->ComboBox1->isEditable());
    QVERIFY(w.Sizes().isEmpty());
    QCOMPARE(w->ComboBox1->Text(), QString());
    // The caption is hidden because the first row of the free-size list is simply the smallest
    // pitch, 0,2, and not a coarse one.
    QVERIFY(!w->StaticText20->isVisible());
    QVERIFY(!w->CheckBox1->isEnabled());
    QVERIFY(w->CheckBox1->isChecked()); // its check mark stays

    w.Click(w->CheckBox2);
    QVERIFY(!w->ComboBox1->isEditable());
    QVERIFY(w->StaticText20->isVisible());
    QVERIFY(w->CheckBox1->isEnabled());
    // The filter is applied again from the check mark that was kept, giving 34 sizes instead of
    // 106.
    QCOMPARE(w.Sizes().size(), 34); // still filtered
    // No size is chosen after the return, so there are no pitches to offer.
    QVERIFY(w.Pitches().isEmpty());
}

void TestMetric::keyboardChoosesSizeAndPitch()
{
    support::WorkDir dir;
    Window w;
    // Down on the closed list picks the next size, as a user does without a pointer.
    w->ComboBox1->setFocus();
    // With nothing chosen yet, the first press lands on the first size.
    QTest::keyClick(w->ComboBox1, Qt::Key_Down);
    QCOMPARE(w->ComboBox1->Text(), QStringLiteral("1"));
    QCOMPARE(w.Pitches(), QStringList({"0,25", "0,2"}));
    w->ListBox1->setFocus();
    // The list starts without a selection, so the first press reaches "0,25" and the second "0,2".
    QTest::keyClick(w->ListBox1, Qt::Key_Down);
    QTest::keyClick(w->ListBox1, Qt::Key_Down);
    QCOMPARE(w->ListBox1->SelectedText(), QStringLiteral("0,2"));
    // Moving the selection by key calculates the results just as a click does.
    QCOMPARE(w->Label10->text(), QStringLiteral("0,2 [mm]"));
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because a Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMetric)
#include "test_metryczne.moc"
