// The installation-tube page driven as a user drives it: sizes from "rur_instalac.dan", the
// table values and the computed pitch and height of a chosen size, and the failures a user can
// meet. What the families share is in test_families.

#include "support.h"

#include "core/bytes.h"
#include "core/proc.h"
#include "families/rurki_instalacyjne.h"

#include <QTest>

using support::Window;

namespace {

const QString kFile = QStringLiteral("rur_instalac.dan");
const QString kMm = QStringLiteral(" [mm]");

struct Tube {
    double tpi, d, d1, d2, r;
};

// One record laid out byte by byte at the offsets of the file format, independent of the
// family's own Encode, so that a shifted or swapped field in the family shows.
QByteArray TubeRecord(const QByteArray& name, Tube v, int lengthByte = -1)
{
    QByteArray bytes(48, '\0');
    auto* r = reinterpret_cast<std::uint8_t*>(bytes.data());
    r[0] = static_cast<std::uint8_t>(lengthByte < 0 ? name.size() : lengthByte);
    for (qsizetype i = 0; i < name.size() && i < 7; ++i)
        r[1 + i] = static_cast<std::uint8_t>(name[i]);
    bytes::PutDouble(r, 8, v.tpi);
    bytes::PutDouble(r, 16, v.d);
    bytes::PutDouble(r, 24, v.d1);
    bytes::PutDouble(r, 32, v.d2);
    bytes::PutDouble(r, 40, v.r);
    return bytes;
}

// The example size: every shown value differs, so a field read into the wrong label shows.
constexpr Tube kExample = {16, 22.5, 20.5, 21.5, 0.25};
constexpr Tube kPg9 = {18, 15.2, 13.86, 14.53, 0.151};

QString Mm(double value, int precision)
{
    return proc::FormatGeneral(value, precision, precision) + kMm;
}

} // namespace

class TestTube : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetCore(); }

    void sizesOfTheStandard_data();
    void sizesOfTheStandard();
    void workedExample();
    void designations_data();
    void designations();
    void typedTextWithFreeSizeLeftOn();
    void fileGoneAfterListing();
};

void TestTube::sizesOfTheStandard_data()
{
    // PN-E-02502: threads per inch, pitch, d, d2, d1 and R as the standard's table gives them.
    QTest::addColumn<double>("tpi");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("d2");
    QTest::addColumn<double>("d1");
    QTest::addColumn<double>("r");
    QTest::newRow("Pg 7") << 20.0 << 1.2700 << 12.50 << 11.89 << 11.28 << 0.136;
    QTest::newRow("Pg 9") << 18.0 << 1.4111 << 15.20 << 14.53 << 13.86 << 0.151;
    QTest::newRow("Pg 11") << 18.0 << 1.4111 << 18.60 << 17.93 << 17.26 << 0.151;
    QTest::newRow("Pg 13,5") << 18.0 << 1.4111 << 20.40 << 19.73 << 19.06 << 0.151;
    QTest::newRow("Pg 16") << 18.0 << 1.4111 << 22.50 << 21.83 << 21.16 << 0.151;
    QTest::newRow("Pg 21") << 16.0 << 1.5875 << 28.30 << 27.54 << 26.78 << 0.170;
    QTest::newRow("Pg 29") << 16.0 << 1.5875 << 37.00 << 36.24 << 35.48 << 0.170;
    QTest::newRow("Pg 36") << 16.0 << 1.5875 << 47.00 << 46.24 << 45.48 << 0.170;
    QTest::newRow("Pg 42") << 16.0 << 1.5875 << 54.00 << 53.24 << 52.48 << 0.170;
    QTest::newRow("Pg 48") << 16.0 << 1.5875 << 59.30 << 58.54 << 57.78 << 0.170;
}

void TestTube::sizesOfTheStandard()
{
    QFETCH(double, tpi);
    QFETCH(double, pitch);
    QFETCH(double, d);
    QFETCH(double, d2);
    QFETCH(double, d1);
    QFETCH(double, r);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(4);
    QCOMPARE(w.Sizes(), QStringList({"Pg 7", "Pg 9", "Pg 11", "Pg 13,5", "Pg 16", "Pg 21", "Pg 29", "Pg 36", "Pg 42",
                                     "Pg 48"}));
    w.ChooseSize(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(boxes.Texts().isEmpty());
    QCOMPARE(proc::CurrentThread.n, tpi);
    const double P = double(25.4L / tpi);
    QCOMPARE(w.Results(), QStringList({Mm(d, 4), Mm(d2, 4), Mm(d1, 4), Mm(double(0.595875L * P), 4), Mm(r, 4), "", "",
                                       "", "", Mm(pitch, 3)}));
}

void TestTube::workedExample()
{
    // Three records and twenty spare bytes; the example is the last whole record.
    support::WorkDir dir;
    dir.Write(kFile, TubeRecord("Pg 9", kPg9) + TubeRecord("Pg 16", {18, 22.5, 21.16, 21.83, 0.151}) +
                         TubeRecord("Pg 22,5", kExample) + QByteArray(20, '\x07'));
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(4);
    QCOMPARE(w.Sizes(), QStringList({"Pg 9", "Pg 16", "Pg 22,5"}));

    // What another page left in the record stays: this page computes no section.
    proc::ThreadValues& t = proc::CurrentThread;
    t.S = 1;
    t.Ix = 2;
    t.Wx = 3;
    t.W0 = 4;
    t.d3 = 5;
    t.D4 = 6;
    t.Series = 7;
    // Choosing a size does not empty the labels first; the family must.
    for (QLabel* label : {w->Label6, w->Label7, w->Label8, w->Label9})
        label->setText(QStringLiteral("old"));
    w.ChooseSize(QStringLiteral("Pg 22,5"));
    QVERIFY(boxes.Texts().isEmpty());
    QCOMPARE(w.Results(), QStringList({"22,5 [mm]", "21,5 [mm]", "20,5 [mm]", "0,946 [mm]", "0,25 [mm]", "", "", "", "",
                                       "1,59 [mm]"}));
    QCOMPARE(t.P, 1.5875);
    QCOMPARE(t.H, 0.9459515625);
    QCOMPARE(t.d2, 21.5);
    QCOMPARE(t.d1, 20.5);
    QCOMPARE(t.R, 0.25);
    QCOMPARE(t.S, 1.0);
    QCOMPARE(t.Ix, 2.0);
    QCOMPARE(t.Wx, 3.0);
    QCOMPARE(t.W0, 4.0);
    QCOMPARE(t.d3, 5.0);
    QCOMPARE(t.D4, 6.0);
    QCOMPARE(t.Series, std::uint8_t(7));
    QVERIFY(!TubeFile.IsOpen());
}

void TestTube::designations_data()
{
    QTest::addColumn<QByteArray>("decoy"); // a record before it whose name must not match
    QTest::addColumn<QByteArray>("name");  // the bytes of the name field
    QTest::addColumn<int>("lengthByte");
    QTest::addColumn<QString>("listed");
    QTest::newRow("trailing blank") << QByteArray("Pg 9") << QByteArray("Pg 9 ") << 5 << "Pg 9 ";
    // The length byte claims more than the field holds: the doubles behind it are no text.
    QTest::newRow("length above the field") << QByteArray("Pg 13,") << QByteArray("Pg 13,5") << 255 << "Pg 13,5";
    QTest::newRow("case differs") << QByteArray("PG 9") << QByteArray("Pg 9") << 4 << "Pg 9";
}

void TestTube::designations()
{
    QFETCH(QByteArray, decoy);
    QFETCH(QByteArray, name);
    QFETCH(int, lengthByte);
    QFETCH(QString, listed);
    support::WorkDir dir;
    dir.Write(kFile, TubeRecord(decoy, kPg9) + TubeRecord(name, kExample, lengthByte) + TubeRecord("Pg 48", kPg9));
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(4);
    QCOMPARE(w.Sizes(), QStringList({QString::fromLatin1(decoy), listed, "Pg 48"}));
    w.ChooseSize(listed);
    QVERIFY(boxes.Texts().isEmpty());
    QCOMPARE(w->Label1->text(), QStringLiteral("22,5 [mm]"));
}

void TestTube::typedTextWithFreeSizeLeftOn()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.Click(w->CheckBox2);
    w.SwitchPage(4);
    QVERIFY(w->ComboBox1->isEditable());
    QVERIFY(!w->CheckBox2->isEnabled() && w->CheckBox2->isChecked());
    QCOMPARE(w.Sizes().size(), 10);

    // Every keystroke looks the text up; only the last one completes a size.
    w.TypeSize(QStringLiteral("Pg 13,"));
    QCOMPARE(boxes.Texts(), QStringList(6, QStringLiteral("Read beyond end of file.")));
    QCOMPARE(w.Results(), QStringList(10, QString()));
    QCOMPARE(proc::CurrentThread.d, 0.0);
    QVERIFY(!TubeFile.IsOpen());

    w.TypeSize(QStringLiteral("5"));
    QCOMPARE(boxes.Texts().size(), 6);
    QCOMPARE(w->Label1->text(), QStringLiteral("20,4 [mm]"));
}

void TestTube::fileGoneAfterListing()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(4);
    w.ChooseSize(QStringLiteral("Pg 9"));
    const QStringList results = w.Results();
    const proc::ThreadValues before = proc::CurrentThread;
    dir.Remove(kFile);
    w.ChooseSize(QStringLiteral("Pg 16"));
    QCOMPARE(boxes.Texts(), QStringList({"File not found."}));
    QCOMPARE(w.Results(), results);
    QCOMPARE(proc::CurrentThread.d, before.d);
    QCOMPARE(proc::CurrentThread.d2, before.d2);
}

QTEST_MAIN(TestTube)
#include "test_rurki.moc"
