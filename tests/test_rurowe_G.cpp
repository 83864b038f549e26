// The pipe G page driven as a user drives it: sizes from "rurowe_G.dan", the results of a chosen
// size against the standard, and the failures a user can meet. What the families share is
// in test_families.

#include "support.h"

#include "core/bytes.h"
#include "core/fpu.h"
#include "core/proc.h"
#include "core/zamiana.h"
#include "families/rurowe_G.h"

#include <QTest>

#include <cmath>

using support::Window;

namespace {

const QString kFile = QStringLiteral("rurowe_G.dan");
const QString kMm = QStringLiteral(" [mm]");

// One record laid out byte by byte at the offsets of the file format, independent of the
// family's own Encode, so that a shifted field in the family shows. The seven bytes after the
// threads per inch are filled with junk: they must not be read.
QByteArray PipeRecord(const QByteArray& name, double diameter, int tpi, int lengthByte = -1)
{
    QByteArray bytes(24, '\0');
    auto* r = reinterpret_cast<std::uint8_t*>(bytes.data());
    r[0] = static_cast<std::uint8_t>(lengthByte < 0 ? name.size() : lengthByte);
    for (qsizetype i = 0; i < name.size() && i < 7; ++i)
        r[1 + i] = static_cast<std::uint8_t>(name[i]);
    bytes::PutDouble(r, 8, diameter);
    r[16] = static_cast<std::uint8_t>(tpi);
    for (int i = 17; i < 24; ++i)
        r[i] = 0xA5;
    return bytes;
}

QString Mm(double value, int precision)
{
    return proc::FormatGeneral(value, precision, precision) + kMm;
}

// True when a result label showing four significant digits agrees with a value that the
// standard prints to 0.001 mm: each is a rounding of the true value, so they may differ by half
// a unit of the shown last digit plus half of the printed one. Comparing the texts alone would
// fail where the printed value ends in a 5 exactly at the shown precision (G 2: 58.135 printed,
// 58.1354 computed, shown 58,14) or where the standard rounds the thread depth before
// subtracting (G 1/4: d1 printed 11.445, computed 11.44497).
bool AgreesWithPrinted(const QString& label, double printed)
{
    if (!label.endsWith(kMm))
        return false;
    const double shown = zamiana::CommaStrToFloat(label.chopped(kMm.size()));
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(printed))) - 3);
    return std::fabs(shown - printed) <= unit / 2 + 0.0005 + 1e-9;
}

} // namespace

class TestPipeG : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetCore(); }

    void sizesOfTheStandard();
    void resultsAgreeWithTheStandard_data();
    void resultsAgreeWithTheStandard();
    void workedExample();
    void designations_data();
    void designations();
    void typedTextWithFreeSizeLeftOn();
    void fileGoneAfterListing();
};

void TestPipeG::sizesOfTheStandard()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(3);
    QVERIFY(boxes.Texts().isEmpty());
    const QStringList expected = {"G 1/16", "G 1/8",   "G 1/4",   "G 3/8",   "G 1/2",   "G 5/8",
                                  "G 3/4",  "G 7/8",   "G 1",     "G 1 1/8", "G 1 1/4", "G 1 1/2",
                                  "G 1 3/4", "G 2",    "G 2 1/4", "G 2 1/2", "G 2 3/4", "G 3",
                                  "G 3 1/2", "G 4",    "G 4 1/2", "G 5",     "G 5 1/2", "G 6"};
    QCOMPARE(w.Sizes(), expected);
    QCOMPARE(w->ComboBox1->Text(), QString());
    QCOMPARE(w.Results(), QStringList(10, QString()));
    QVERIFY(!PipeGFile.IsOpen());
}

void TestPipeG::resultsAgreeWithTheStandard_data()
{
    // ISO 228-1: major diameter and threads per inch as the file holds them, and the pitch and
    // minor diameters as the standard prints them.
    QTest::addColumn<double>("d");
    QTest::addColumn<int>("tpi");
    QTest::addColumn<double>("d2");
    QTest::addColumn<double>("d1");
    QTest::newRow("G 1/16") << 7.723 << 28 << 7.142 << 6.561;
    QTest::newRow("G 1/8") << 9.728 << 28 << 9.147 << 8.566;
    QTest::newRow("G 1/4") << 13.157 << 19 << 12.301 << 11.445;
    QTest::newRow("G 3/8") << 16.662 << 19 << 15.806 << 14.950;
    QTest::newRow("G 1/2") << 20.955 << 14 << 19.793 << 18.631;
    QTest::newRow("G 5/8") << 22.911 << 14 << 21.749 << 20.587;
    QTest::newRow("G 3/4") << 26.441 << 14 << 25.279 << 24.117;
    QTest::newRow("G 7/8") << 30.201 << 14 << 29.039 << 27.877;
    QTest::newRow("G 1") << 33.249 << 11 << 31.770 << 30.291;
    QTest::newRow("G 1 1/8") << 37.897 << 11 << 36.418 << 34.939;
    QTest::newRow("G 1 1/4") << 41.910 << 11 << 40.431 << 38.952;
    QTest::newRow("G 1 1/2") << 47.803 << 11 << 46.324 << 44.845;
    QTest::newRow("G 1 3/4") << 53.746 << 11 << 52.267 << 50.788;
    QTest::newRow("G 2") << 59.614 << 11 << 58.135 << 56.656;
    QTest::newRow("G 2 1/4") << 65.710 << 11 << 64.231 << 62.752;
    QTest::newRow("G 2 1/2") << 75.184 << 11 << 73.705 << 72.226;
    QTest::newRow("G 2 3/4") << 81.534 << 11 << 80.055 << 78.576;
    QTest::newRow("G 3") << 87.884 << 11 << 86.405 << 84.926;
    QTest::newRow("G 3 1/2") << 100.330 << 11 << 98.851 << 97.372;
    QTest::newRow("G 4") << 113.030 << 11 << 111.551 << 110.072;
    QTest::newRow("G 4 1/2") << 125.730 << 11 << 124.251 << 122.772;
    QTest::newRow("G 5") << 138.430 << 11 << 136.951 << 135.472;
    QTest::newRow("G 5 1/2") << 151.130 << 11 << 149.651 << 148.172;
    QTest::newRow("G 6") << 163.830 << 11 << 162.351 << 160.872;
}

void TestPipeG::resultsAgreeWithTheStandard()
{
    QFETCH(double, d);
    QFETCH(int, tpi);
    QFETCH(double, d2);
    QFETCH(double, d1);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(3);
    w.ChooseSize(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(boxes.Texts().isEmpty());
    QCOMPARE(proc::CurrentThread.d, d);
    QCOMPARE(proc::CurrentThread.n, double(tpi));
    QCOMPARE(w->Label1->text(), Mm(d, 4));
    QVERIFY2(AgreesWithPrinted(w->Label2->text(), d2), qPrintable(w->Label2->text()));
    QVERIFY2(AgreesWithPrinted(w->Label3->text(), d1), qPrintable(w->Label3->text()));
    QCOMPARE(w->Label10->text(), Mm(25.4 / tpi, 3));
}

void TestPipeG::workedExample()
{
    // Three records and ten spare bytes; the example is the last whole record.
    support::WorkDir dir;
    dir.Write(kFile, PipeRecord("G 1/2", 20.955, 14) + PipeRecord("G 3/4", 26.441, 14) + PipeRecord("G 20", 20, 10) +
                         QByteArray(10, '\x07'));
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(3);
    QCOMPARE(w.Sizes(), QStringList({"G 1/2", "G 3/4", "G 20"}));

    proc::ThreadValues& t = proc::CurrentThread;
    t.d3 = 7;
    t.D4 = 8;
    t.Series = 9;
    // Choosing a size does not empty the labels first; the family must.
    for (QLabel* label : {w->Label6, w->Label7, w->Label8, w->Label9})
        label->setText(QStringLiteral("old"));
    w.ChooseSize(QStringLiteral("G 20"));
    QVERIFY(boxes.Texts().isEmpty());
    QCOMPARE(w.Results(), QStringList({"20 [mm]", "18,37 [mm]", "16,75 [mm]", "2,44 [mm]", "0,3488 [mm]", "", "", "",
                                       "", "2,54 [mm]"}));
    QCOMPARE(t.n, 10.0);
    QCOMPARE(t.P, 2.54);
    QCOMPARE(t.R, double(0.137329L * 2.54L));
    // The core section is computed although the page does not show it.
    QCOMPARE(t.S, double(fpu::kPi * t.d1 * t.d1 / 4.0L));
    QCOMPARE(t.d3, 7.0);
    QCOMPARE(t.D4, 8.0);
    QCOMPARE(t.Series, std::uint8_t(9));
    QVERIFY(!PipeGFile.IsOpen());

    w.ChooseSize(QStringLiteral("G 1/2"));
    QCOMPARE(w->Label1->text(), QStringLiteral("20,95 [mm]")); // 20.955 is held a little below
}

void TestPipeG::designations_data()
{
    QTest::addColumn<QByteArray>("decoy");   // a record before it whose name must not match
    QTest::addColumn<QByteArray>("name");    // the bytes of the name field
    QTest::addColumn<int>("lengthByte");
    QTest::addColumn<QString>("listed");
    QTest::newRow("trailing blank") << QByteArray("G 1") << QByteArray("G 1 ") << 4 << "G 1 ";
    // The length byte claims more than the field holds: the doubles behind it are no text.
    QTest::newRow("length above the field") << QByteArray("G 1 1/") << QByteArray("G 1 1/2") << 200 << "G 1 1/2";
    QTest::newRow("shorter than its bytes") << QByteArray("G") << QByteArray("G 1/2xx") << 5 << "G 1/2";
}

void TestPipeG::designations()
{
    QFETCH(QByteArray, decoy);
    QFETCH(QByteArray, name);
    QFETCH(int, lengthByte);
    QFETCH(QString, listed);
    support::WorkDir dir;
    dir.Write(kFile, PipeRecord(decoy, 1, 11) + PipeRecord(name, 2, 11, lengthByte) + PipeRecord("G 3", 3, 11));
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(3);
    QCOMPARE(w.Sizes(), QStringList({QString::fromLatin1(decoy), listed, "G 3"}));
    w.ChooseSize(listed);
    QVERIFY(boxes.Texts().isEmpty());
    QCOMPARE(w->Label1->text(), QStringLiteral("2 [mm]"));
}

void TestPipeG::typedTextWithFreeSizeLeftOn()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.Click(w->CheckBox2);
    w.SwitchPage(3);
    QVERIFY(w->ComboBox1->isEditable());
    QVERIFY(!w->CheckBox2->isEnabled() && w->CheckBox2->isChecked());
    QCOMPARE(w.Sizes().size(), 24);

    // Every keystroke looks the text up: "G" and "G " are no size, "G 1" is one.
    w.TypeSize(QStringLiteral("G 1"));
    QCOMPARE(boxes.Texts(), QStringList(2, QStringLiteral("Read beyond end of file.")));
    QCOMPARE(w->Label1->text(), QStringLiteral("33,25 [mm]"));
    QVERIFY(!PipeGFile.IsOpen());

    const QStringList results = w.Results();
    const double d = proc::CurrentThread.d;
    w.TypeSize(QStringLiteral("/"));
    QCOMPARE(boxes.Texts().size(), 3);
    QCOMPARE(w.Results(), results);
    QCOMPARE(proc::CurrentThread.d, d);
    QVERIFY(!PipeGFile.IsOpen());

    w.TypeSize(QStringLiteral("2"));
    QCOMPARE(boxes.Texts().size(), 3);
    QCOMPARE(w->Label2->text(), QStringLiteral("19,79 [mm]"));
}

void TestPipeG::fileGoneAfterListing()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(3);
    w.ChooseSize(QStringLiteral("G 1"));
    const QStringList results = w.Results();
    const proc::ThreadValues before = proc::CurrentThread;
    dir.Remove(kFile);
    w.ChooseSize(QStringLiteral("G 2"));
    QCOMPARE(boxes.Texts(), QStringList({"File not found."}));
    QCOMPARE(w.Results(), results);
    QCOMPARE(proc::CurrentThread.d, before.d);
    QCOMPARE(proc::CurrentThread.P, before.P);
}

QTEST_MAIN(TestPipeG)
#include "test_rurowe_G.moc"
