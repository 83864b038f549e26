// What the families share, held in one table: each data file is its text table, a bad
// table row is named by its line, a file that cannot be read leaves the page's size list empty
// and the page usable once the file is back, equal sizes take the first record, and no threads
// per inch fail as a division. Each family's own cases stay in its own test.

#include "support.h"

#include "core/proc.h"
#include "families/calowe.h"
#include "families/metryczne.h"
#include "families/npt.h"
#include "families/rurki_instalacyjne.h"
#include "families/rurowe_G.h"
#include "families/rurowe_R.h"
#include "families/table.h"
#include "families/trapezowe.h"
#include "tools/gendata/builders.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

using support::Window;

namespace {

QByteArray Metric(double diameter, double coarse)
{
    metryczne::TMetricRecord r;
    r.Diameter = diameter;
    r.Series = 1;
    r.CoarsePitch = coarse;
    return support::RecordBytes(metryczne::kRecordSize, [&](std::uint8_t* b) { metryczne::Encode(r, b); });
}

QByteArray Trapezoidal(int diameter, double pitch)
{
    trapezowe::TTrapezoidalRecord r;
    r.Diameter = static_cast<std::uint16_t>(diameter);
    r.Series = 1;
    r.Pitch1 = pitch;
    r.NormalPitch = pitch;
    return support::RecordBytes(trapezowe::kRecordSize, [&](std::uint8_t* b) { trapezowe::Encode(r, b); });
}

// What these tests need of a family beyond its descriptor, in page order. `sample` gives a record
// of the size `size`; its variants differ in what the page shows for it.
struct Facts {
    const char* file;
    const char* standard; // Label11 on the page
    int recordSize;
    int records; // in data/
    const char* size;
    QByteArray (*sample)(int variant);
};

const Facts kFamilies[] = {
    {"metryczne.dan", "PN-ISO 68-1:2000", 40, 106, "8", [](int v) { return Metric(8, 1 + 0.25 * v); }},
    {"trapezowe.dan", "PN-ISO 2901:1995", 48, 65, "20", [](int v) { return Trapezoidal(20, 2 + v); }},
    {"calowe.dan", "PN-ISO 725:1997", 56, 71, "1/4", [](int v) { return support::InchRecordBytes(QStringLiteral("1/4"), 0.25, 20 + v); }},
    {"rurowe_G.dan", "PN-ISO 228-1:1995", 24, 24, "G 1", [](int v) { return support::PipeGRecordBytes(QStringLiteral("G 1"), 33.249 + v, 11); }},
    {"rur_instalac.dan", "PN-E-02502:1970", 48, 10, "Pg 9",
     [](int v) { return support::TubeRecordBytes(QStringLiteral("Pg 9"), 18, 15.2 + v, 13.86, 14.53, 0.151); }},
    {"rurowe_R.dan", "PN-EN 10226-1", 56, 15, "1/2", [](int v) { return support::TaperRRecordBytes(QStringLiteral("1/2"), 20.955 + v, 14); }},
    {"npt.dan", "ASME B1.20.1", 32, 24, "1/2", [](int v) { return support::NptRecordBytes(QStringLiteral("1/2"), 0.84 + v, 14); }},
};

// One family as these tests see it: its descriptor, its page and the test's own facts.
struct Family {
    const family::Descriptor* descriptor;
    int page;
    const Facts* facts;

    // Expected values are the test's own, not the descriptor's.
    QString File() const { return QString::fromLatin1(facts->file); }
    QString Standard() const { return QString::fromUtf8(facts->standard); } // Label11
};

Family FamilyOfPage(int page)
{
    return {family::All()[static_cast<std::size_t>(page)], page, &kFamilies[page]};
}

// The family whose data file is `file` by the test's own facts; the first one if none is.
Family FamilyOf(const QString& file)
{
    for (int page = 0; page < static_cast<int>(family::All().size()); ++page)
        if (FamilyOfPage(page).File() == file)
            return FamilyOfPage(page);
    return FamilyOfPage(0);
}

std::vector<Family> AllFamilies()
{
    std::vector<Family> all;
    for (int page = 0; page < static_cast<int>(family::All().size()); ++page)
        all.push_back(FamilyOfPage(page));
    return all;
}

// What the page shows for the size list's item `index`: the pitch list where the page has one
// (its first pitch clicked), and the results.
QStringList ShownFor(const Window& w, const Family& family, int index)
{
    w->ComboBox1->setCurrentIndex(index);
    emit w->ComboBox1->activated(index);
    QStringList shown = w.Pitches();
    if (family.descriptor->page.pitchList && !shown.isEmpty())
        w.ClickPitchRow(0);
    return shown + w.Results();
}

} // namespace

class TestFamilies : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetCore(); }

    void fileIsTheTable_data();
    void fileIsTheTable();
    void tableErrorsNameTheLine_data();
    void tableErrorsNameTheLine();
    void unreadableFile_data();
    void unreadableFile();
    void equalSizesTakeTheFirst_data();
    void equalSizesTakeTheFirst();
    void noThreadsPerInch_data();
    void noThreadsPerInch();
};

void TestFamilies::fileIsTheTable_data()
{
    QTest::addColumn<QString>("file");
    // Every file the generator makes, and no other.
    QCOMPARE(std::size(kFamilies), family::All().size());
    QCOMPARE(std::size(gendata::kDataFiles), std::size(kFamilies));
    for (const gendata::DataFile& file : gendata::kDataFiles)
        QTest::newRow(file.output) << QString::fromLatin1(file.output);
}

void TestFamilies::fileIsTheTable()
{
    QFETCH(QString, file);
    const Family family = FamilyOf(file);
    QCOMPARE(family.File(), file);
    // The window binds the page's data file by the descriptor's name.
    QCOMPARE(QString::fromLatin1(family.descriptor->fileName), file);
    const support::Regenerated built = support::RegenerateDataFile(file);
    QCOMPARE(built.built.size(), family.facts->records * family.facts->recordSize);
    QVERIFY2(built.matches, qPrintable(built.message));
}

void TestFamilies::tableErrorsNameTheLine_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");
    struct Row {
        const char* file;
        const char* name;
        QString table;
        QString message;
    };
    const QString metric = QStringLiteral("# sizes\n10 1 1.5 1.25\n");
    const QString trapezoidal = QStringLiteral("# comment\n20 1 4 4 2\n");
    const QString inch = QStringLiteral("Nr 0 | 1 | 0.06 | - | 80 | - | -\n");
    const QString pipe = QStringLiteral("# comment\nG 1/2 | 20.955 | 14\n");
    const QString tube = QStringLiteral("# comment\nPg 9 | 18 | 15.20 | 13.86 | 14.53 | 0.151\n");
    const QString trapezoidalFields = QStringLiteral("line 3: needs diameter, series, normal pitch and one to three pitches");
    const Row rows[] = {
        {"metryczne.dan", "pitch outside the 13", metric + "12 1 1.75 1.1\n", "line 3: 1.1 is not one of the 13 fine pitches"},
        {"trapezowe.dan", "no pitch", trapezoidal + "22 2 5", trapezoidalFields},
        {"trapezowe.dan", "four pitches", trapezoidal + "22 2 5 8 5 3 2", trapezoidalFields},
        {"trapezowe.dan", "fractional diameter", trapezoidal + "22.5 2 5 8 5 3",
         "line 3: '22.5' is not a whole number from 1 to 65535"},
        {"trapezowe.dan", "smallest first", trapezoidal + "22 2 5 3 5 8", "line 3: pitches must go from the largest down"},
        {"trapezowe.dan", "zero pitch", trapezoidal + "22 2 5 5 0", "line 3: pitch 0 is not positive"},
        {"trapezowe.dan", "normal pitch missing", trapezoidal + "22 2 6 8 5 3",
         "line 3: normal pitch 6 is not one of the pitches"},
        {"calowe.dan", "no constant-pitch field", inch + "1/4 | 1 | 0.25 | 20 | 28 | 32",
         "line 2: needs designation, series, diameter, UNC, UNF, UNEF and constant pitches"},
        {"calowe.dan", "empty designation", inch + " | 1 | 0.25 | 20 | 28 | 32 | -", "line 2: the designation is empty"},
        {"calowe.dan", "unknown series", inch + "1/4 | 1 | 0.25 | 20 | 28 | 32 | 20 24",
         "line 2: 24 is not one of the constant-pitch series"},
        {"calowe.dan", "series twice", inch + "1/4 | 1 | 0.25 | 20 | 28 | 32 | 20 20",
         "line 2: constant-pitch series 20 is given twice"},
        {"calowe.dan", "zero tpi", inch + "1/4 | 1 | 0.25 | 0 | 28 | 32 | -", "line 2: threads per inch 0 is not positive"},
        {"calowe.dan", "15 characters", inch + "1 1/4 abcdefghi | 1 | 1.25 | 7 | 12 | 18 | -",
         "line 2: designation '1 1/4 abcdefghi' is longer than 14 characters or not in Windows-1250"},
        {"calowe.dan", "outside Windows-1250", inch + QString::fromUtf8("№ 1 | 1 | 1 | 8 | 12 | 20 | -"),
         QString::fromUtf8("line 2: designation '№ 1' is longer than 14 characters or not in Windows-1250")},
        {"rurowe_G.dan", "designation too long", pipe + "G 11 1/2 | 50 | 11\n",
         "line 3: designation 'G 11 1/2' is longer than 7 characters or not in Windows-1250"},
        {"rurowe_G.dan", "no threads per inch", pipe + "G 1 | 33.249 | 0\n", "line 3: '0' is not a whole number from 1 to 255"},
        {"rurowe_G.dan", "fractional threads per inch", pipe + "G 1 | 33.249 | 11.5\n",
         "line 3: '11.5' is not a whole number from 1 to 255"},
        {"rurowe_G.dan", "diameter not a number", pipe + "G 1 | 33,249 | 11\n", "line 3: '33,249' is not a number"},
        {"rurowe_G.dan", "field missing", pipe + "G 1 | 33.249\n",
         "line 3: needs designation, major diameter and threads per inch"},
        {"rurowe_G.dan", "empty designation", pipe + " | 33.249 | 11\n", "line 3: the designation is empty"},
        {"rur_instalac.dan", "designation too long", tube + "Pg 13,55 | 18 | 20.40 | 19.06 | 19.73 | 0.151\n",
         "line 3: designation 'Pg 13,55' is longer than 7 characters or not in Windows-1250"},
        {"rur_instalac.dan", "d2 and d1 swapped", tube + "Pg 11 | 18 | 18.60 | 17.93 | 17.26 | 0.151\n",
         "line 3: diameters must fall from d over d2 to d1"},
        {"rur_instalac.dan", "no threads per inch", tube + "Pg 11 | 0 | 18.60 | 17.26 | 17.93 | 0.151\n",
         "line 3: threads per inch and radius must be positive"},
        {"rur_instalac.dan", "field missing", tube + "Pg 11 | 18 | 18.60 | 17.26 | 17.93\n",
         "line 3: needs designation, threads per inch, d, d1, d2 and R"},
        {"rur_instalac.dan", "number with a comma", tube + "Pg 11 | 18 | 18,60 | 17.26 | 17.93 | 0.151\n",
         "line 3: '18,60' is not a number"},
    };
    for (const Row& row : rows)
        QTest::addRow("%s %s", row.file, row.name) << QString::fromLatin1(row.file) << row.table << row.message;
}

void TestFamilies::tableErrorsNameTheLine()
{
    QFETCH(QString, file);
    QFETCH(QString, table);
    QFETCH(QString, message);
    for (const gendata::DataFile& data : gendata::kDataFiles) {
        if (file != QLatin1String(data.output))
            continue;
        try {
            data.build(table);
            QFAIL("the table was accepted");
        } catch (const std::runtime_error& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()), message);
        }
        return;
    }
    QFAIL("no such data file");
}

void TestFamilies::unreadableFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    for (const Family& family : AllFamilies()) {
        const char* file = family.descriptor->fileName;
        QTest::addRow("%s missing", file) << family.File() << "missing" << "File not found.";
        QTest::addRow("%s empty", file) << family.File() << "empty" << "Read beyond end of file.";
        QTest::addRow("%s one byte short", file) << family.File() << "short" << "Read beyond end of file.";
    }
}

// Entering the page with its file missing or without one whole record: one box, an empty size
// list, the previous page's standards (they are written after the list), the file closed, and
// the page working once the file is back.
void TestFamilies::unreadableFile()
{
    QFETCH(QString, file);
    QFETCH(QString, fault);
    QFETCH(QString, message);
    const Family family = FamilyOf(file);
    const int previous = family.page == 0 ? 1 : 0;
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(previous);
    if (fault == QLatin1String("missing"))
        dir.Remove(file);
    else
        dir.Write(file, fault == QLatin1String("empty") ? QByteArray() : family.facts->sample(0).chopped(1));
    boxes.Clear();
    w.SwitchPage(family.page);
    QCOMPARE(boxes.Texts(), QStringList{message});
    QVERIFY(w.Sizes().isEmpty());
    QCOMPARE(w->Label11->text(), FamilyOfPage(previous).Standard());
    QVERIFY(!family.descriptor->file->IsOpen());

    boxes.Clear();
    dir.Remove(file);
    QVERIFY(QFile::copy(support::DataDir() + QLatin1Char('/') + file, dir.Path(file)));
    w.SwitchPage(previous);
    w.SwitchPage(family.page);
    QCOMPARE(w.Sizes().size(), family.facts->records);
    QCOMPARE(w->Label11->text(), family.Standard());
    QVERIFY(boxes.Texts().isEmpty());
}

void TestFamilies::equalSizesTakeTheFirst_data()
{
    QTest::addColumn<QString>("file");
    for (const Family& family : AllFamilies())
        QTest::newRow(family.descriptor->fileName) << family.File();
}

// Two records of one size: either item of the list shows the first record.
void TestFamilies::equalSizesTakeTheFirst()
{
    QFETCH(QString, file);
    const Family family = FamilyOf(file);
    const QString size = QString::fromLatin1(family.facts->size);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    // What each record alone shows; they differ.
    QStringList shown[2];
    for (int variant : {0, 1}) {
        dir.Write(file, family.facts->sample(variant));
        w.SwitchPage(family.page == 0 ? 1 : 0);
        w.SwitchPage(family.page);
        shown[variant] = ShownFor(w, family, 0);
    }
    QVERIFY(shown[0] != shown[1]);

    dir.Write(file, family.facts->sample(0) + family.facts->sample(1));
    w.SwitchPage(family.page == 0 ? 1 : 0);
    w.SwitchPage(family.page);
    QCOMPARE(w.Sizes(), QStringList({size, size}));
    QCOMPARE(ShownFor(w, family, 1), shown[0]);
    QCOMPARE(ShownFor(w, family, 0), shown[0]);
    QVERIFY(boxes.Texts().isEmpty());
}

void TestFamilies::noThreadsPerInch_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("good");
    QTest::addColumn<QByteArray>("zero");
    QTest::addColumn<QString>("size"); // of `zero`
    QTest::addColumn<QList<double>>("taken"); // d, d1, d2, R of `zero`; NaN: kept from before
    const double kept = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("rurowe_G.dan") << 3 << support::PipeGRecordBytes(QStringLiteral("G 20"), 20, 10) << support::PipeGRecordBytes(QStringLiteral("G 0"), 30, 0)
                                  << "G 0" << QList<double>{30, kept, kept, kept};
    // The tube's table values come before the division.
    QTest::newRow("rur_instalac.dan") << 4 << support::TubeRecordBytes(QStringLiteral("Pg 22,5"), 16, 22.5, 20.5, 21.5, 0.25)
                                      << support::TubeRecordBytes(QStringLiteral("Pg 0"), 0, 30, 28, 29, 0.2) << "Pg 0"
                                      << QList<double>{30, 28, 29, 0.2};
    // The taper pages take nothing of the record before the division.
    QTest::newRow("rurowe_R.dan") << 5 << support::TaperRRecordBytes(QStringLiteral("1/2"), 20.955, 14)
                                  << support::TaperRRecordBytes(QStringLiteral("9"), 30, 0)
                                  << "9" << QList<double>{kept, kept, kept, kept};
    QTest::newRow("npt.dan") << 6 << support::NptRecordBytes(QStringLiteral("1/2"), 0.84, 14)
                             << support::NptRecordBytes(QStringLiteral("9"), 9.6, 0) << "9"
                             << QList<double>{kept, kept, kept, kept};
}

// The size with no threads per inch fails as a division by zero; the results of the size before
// stay, and the record was taken before the division failed, so the computed values stay too.
void TestFamilies::noThreadsPerInch()
{
    QFETCH(int, page);
    QFETCH(QByteArray, good);
    QFETCH(QByteArray, zero);
    QFETCH(QString, size);
    QFETCH(QList<double>, taken);
    const Family family = FamilyOfPage(page);
    support::WorkDir dir;
    dir.Write(family.File(), good + zero);
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(page);
    w->ComboBox1->setCurrentIndex(0);
    emit w->ComboBox1->activated(0);
    QVERIFY(boxes.Texts().isEmpty());
    const QStringList results = w.Results();
    const proc::ThreadValues before = proc::CurrentThread;
    w.ChooseSize(size);
    QCOMPARE(boxes.Texts(), QStringList({"Floating point division by zero."}));
    QCOMPARE(w.Results(), results);
    const proc::ThreadValues& t = proc::CurrentThread;
    QCOMPARE(t.n, 0.0);
    QCOMPARE(t.P, before.P);
    QCOMPARE(t.H, before.H);
    const double values[] = {t.d, t.d1, t.d2, t.R};
    const double previous[] = {before.d, before.d1, before.d2, before.R};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(values[i], std::isnan(taken[i]) ? previous[i] : taken[i]);
    QVERIFY(!family.descriptor->file->IsOpen());
}

QTEST_MAIN(TestFamilies)
#include "test_families.moc"
