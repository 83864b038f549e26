// The families' catalogues without a window: the sizes and pitch items against the text tables
// the data files are made from, every listed thread computed with its rows, and the errors.

#include "support_core.h"

#include "core/proc.h"
#include "families/table.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

const family::Descriptor& Family(const char* id)
{
    for (const family::Descriptor* f : family::All())
        if (qstrcmp(f->id, id) == 0)
            return *f;
    qFatal("no family %s", id);
}

// The rows of a text table: its fields split at '|' where it has them, else at blanks; comments
// and blank lines dropped.
QList<QStringList> TableRows(const QString& name)
{
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(support::ReadFile(support::TablesDir() + "/" + name));
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        QStringList fields;
        if (line.contains(QLatin1Char('|')))
            for (const QString& f : line.split(QLatin1Char('|')))
                fields.append(f.trimmed());
        else
            fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        rows.append(fields);
    }
    return rows;
}

QString Comma(QString number)
{
    return number.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The number a result row starts with.
double RowValue(const QString& row)
{
    return Comma(row.section(QLatin1Char(' '), 0, 0)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetNumbers(); }

    void sizesAndPitchesAsTabulated_data();
    void sizesAndPitchesAsTabulated();
    void inchItemsStandForTheirThreads();
    void everyListedThread_data();
    void everyListedThread();
    void choicesWithoutAThread();
    void buildListsTheFamilies();
    void fieldsNotComputedKeepTheirValues();
};

void TestCatalogue::sizesAndPitchesAsTabulated_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("firstPitch"); // column of the first listed pitch
    QTest::newRow("metric") << "metric" << "metryczne.txt" << 2;
    QTest::newRow("trapezoidal") << "trapezoidal" << "trapezowe.txt" << 3;
}

// The metric and trapezoidal tables list diameter, series and the pitches as the list shows
// them (the metric coarse pitch first, "-" where there is none).
void TestCatalogue::sizesAndPitchesAsTabulated()
{
    QFETCH(QString, id);
    QFETCH(QString, table);
    QFETCH(int, firstPitch);
    support::WorkDir dir;
    const family::Descriptor& f = Family(qPrintable(id));
    f.file->Assign(QString::fromLatin1(f.fileName));
    const QList<QStringList> rows = TableRows(table);
    QStringList sizes, firstSeries;
    for (const QStringList& row : rows) {
        sizes.append(Comma(row[0]));
        if (row[1] == QLatin1String("1"))
            firstSeries.append(Comma(row[0]));
    }
    QCOMPARE(f.catalogue.Sizes(false), sizes);
    QCOMPARE(f.catalogue.Sizes(true), firstSeries);
    for (const QStringList& row : rows) {
        QStringList pitches;
        for (qsizetype i = firstPitch; i < row.size(); ++i)
            pitches.append(Comma(row[i]));
        const family::PitchList list = f.catalogue.Pitches(Comma(row[0]), false);
        QCOMPARE(list.Texts(), pitches);
        QCOMPARE(int(*list.series), row[1].toInt());
        for (const family::Pitch& p : list.items)
            QCOMPARE(p.value, p.text == QLatin1String("-") ? 0.0 : Comma(p.text).replace(',', '.').toDouble());
    }
}

void TestCatalogue::inchItemsStandForTheirThreads()
{
    support::WorkDir dir;
    const family::Descriptor& f = Family("inch");
    f.file->Assign(QString::fromLatin1(f.fileName));
    const family::PitchList list = f.catalogue.Pitches(QStringLiteral("1/4"), false);
    QCOMPARE(list.Texts(), (QStringList{"20 UNC", "28 UNF", "32 UNEF"}));
    QCOMPARE(list.items[1].value, 28.0);
    QCOMPARE(list.items[2].series, QStringLiteral("UNEF"));
    QCOMPARE(*list.diameter, 0.25);
    // 1 1/2 has its 6-UN and 12-UN series beside the graded ones: the items keep the series.
    const family::PitchList big = f.catalogue.Pitches(QStringLiteral("1 1/2"), false);
    for (const family::Pitch& p : big.items)
        QCOMPARE(p.text, QString::number(p.value) + QLatin1Char(' ') + p.series);
    // Free-size mode: bare threads per inch, no series.
    const family::PitchList free = f.catalogue.Pitches(QString(), true);
    QCOMPARE(free.items.last().text, QStringLiteral("4"));
    QCOMPARE(free.items.at(free.items.size() - 2).value, 4.5);
    QVERIFY(free.items.first().series.isEmpty());
}

void TestCatalogue::everyListedThread_data()
{
    QTest::addColumn<QString>("id");
    for (const family::Descriptor* f : family::All())
        QTest::newRow(f->id) << QString::fromLatin1(f->id);
}

// Every size with every item and option gives its rows; d2 agrees with the family's formula
// worked here from the tables' own d and P to the digits the row shows.
void TestCatalogue::everyListedThread()
{
    QFETCH(QString, id);
    support::WorkDir dir;
    const family::Descriptor& f = Family(qPrintable(id));
    f.file->Assign(QString::fromLatin1(f.fileName));
    int threads = 0;
    const QStringList sizes = f.catalogue.Sizes(false);
    for (const QString& size : sizes) {
        QList<std::optional<family::Pitch>> pitches;
        if (f.catalogue.Pitches)
            for (const family::Pitch& p : f.catalogue.Pitches(size, false).items)
                pitches.append(p);
        else
            pitches.append(std::nullopt);
        for (const auto& pitch : pitches)
            for (int option = 0; option < (f.page.HasOptions() ? 2 : 1); ++option) {
                const QString name = QString::fromUtf8(f.page.options[option].name);
                const family::Computed c = family::ListedThread(f, size, pitch, name);
                if (pitch && pitch->text == QLatin1String("-")) {
                    QCOMPARE(c.error, proc::InputError::BadPitch);
                    continue;
                }
                QVERIFY2(!c.error, qPrintable(size));
                const proc::ThreadValues& v = c.thread.values;
                long double d2 = 0;
                const long double P = id == "inch" ? 1.0L / v.n : v.P;
                if (id == "metric")
                    d2 = v.d - 0.75L * std::sqrt(3.0L) / 2.0L * P;
                else if (id == "trapezoidal")
                    d2 = v.d - P / 2.0L;
                else if (id == "inch")
                    d2 = v.d - 0.75L * 0.866025404L * P;
                else if (id == "pipe_G")
                    d2 = v.d - 0.640327L * 25.4L / v.n;
                else if (id == "pipe_R") // h from P at 3 decimals, as ISO 7-1 prints both
                    d2 = v.d - std::round(640.327L * std::round(25400.0L / v.n) / 1000.0L) / 1000.0L;
                else
                    d2 = v.d2;
                const double scale = (id == "inch" || id == "npt") && option == 1 ? 25.4 : 1;
                const double shown = RowValue(c.rows[1]);
                QVERIFY2(std::abs(shown - double(d2) * scale) <= 5e-4 * std::max(1.0, shown),
                         qPrintable(size + ": " + c.rows[1]));
                QCOMPARE(c.thread.size, size);
                QVERIFY(!c.rows[0].isEmpty() && !c.rows[9].isEmpty());
                ++threads;
            }
    }
    QVERIFY(threads >= sizes.size());
}

void TestCatalogue::choicesWithoutAThread()
{
    support::WorkDir dir;
    const family::Descriptor& metric = Family("metric");
    const family::Descriptor& trapezoidal = Family("trapezoidal");
    const family::Descriptor& inch = Family("inch");
    inch.file->Assign(QString::fromLatin1(inch.fileName));
    proc::ThreadValues v;
    // A typed size too small for its pitch: the results are emptied before the message.
    family::Computed c = metric.catalogue.Thread(v, {"0,5", family::Pitch{"1,25", 1.25, {}, false}, true, {}});
    QCOMPARE(c.error, proc::InputError::BadDiameter);
    QVERIFY(c.clearFirst);
    // No pitch chosen, or a typed text that is no number: the results stay.
    c = trapezoidal.catalogue.Thread(v, {"40", std::nullopt, false, "nakrętka"});
    QCOMPARE(c.error, proc::InputError::NoPitchChosen);
    QVERIFY(!c.clearFirst);
    c = trapezoidal.catalogue.Thread(v, {"4x", family::Pitch{"7", 7, {}, false}, true, {}});
    QCOMPARE(c.error, proc::InputError::BadDiameter);
    QVERIFY(!c.clearFirst);
    c = inch.catalogue.Thread(v, {"1/0", family::Pitch{"20", 20, {}, false}, true, {}});
    QCOMPARE(c.error, proc::InputError::BadDiameter);
    // A free inch fraction is read as inches; with a pitch that its record lists it is that
    // thread (the first series listing it), with another a special one.
    c = inch.catalogue.Thread(v, {"1 1/4", family::Pitch{"12", 12, {}, false}, true, {}});
    QVERIFY(!c.error);
    QCOMPARE(c.rows[0], QStringLiteral("1,25 [in]"));
    QCOMPARE(c.rows[8], QString());
    QVERIFY(!c.thread.freeSize);
    QCOMPARE(c.thread.size + ' ' + c.thread.series, QStringLiteral("1 1/4 UNF"));
    c = inch.catalogue.Thread(v, {"1 1/4", family::Pitch{"11", 11, {}, false}, true, {}});
    QVERIFY(c.thread.freeSize);
}

// The catalogue writes only the fields of its formulas: what the window's record held in the
// others stays, as the window has always kept it.
void TestCatalogue::fieldsNotComputedKeepTheirValues()
{
    support::WorkDir dir;
    const family::Descriptor& metric = Family("metric");
    proc::ThreadValues v;
    v.n = 42;
    v.R = 7;
    v.Series = 3;
    const family::Computed c = metric.catalogue.Thread(v, {"10", family::Pitch{"1,5", 1.5, {}, true}, false, {}});
    QVERIFY(!c.error);
    QCOMPARE(v.n, 42.0);
    QCOMPARE(v.R, 7.0);
    QCOMPARE(c.rows[8], QStringLiteral("3"));
    QVERIFY(c.thread.coarse);
    QCOMPARE(v.d, 10.0);
    QCOMPARE(v.P, 1.5);
}

// The build's one list of the families (units, data files, pictures) is the families' table.
void TestCatalogue::buildListsTheFamilies()
{
    const QStringList rows = QStringLiteral(TARNEX_FAMILY_ROWS).split(QLatin1Char(','));
    // A test build's fixture family comes after the shipped ones, outside the build's list.
    QCOMPARE(rows.size(), qsizetype(family::All().size()) - (support::FixtureFamily() ? 1 : 0));
    QStringList ids;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList fields = rows[i].split(QLatin1Char(':'));
        const family::Descriptor& f = *family::All()[static_cast<std::size_t>(i)];
        QCOMPARE(fields.size(), 3);
        QVERIFY(QFile::exists(QStringLiteral(TARNEX_SOURCE_DIR "/families/") + fields[0] + QStringLiteral(".cpp")));
        QCOMPARE(fields[1], QString::fromLatin1(f.fileName));
        QCOMPARE(fields[2], QString::fromLatin1(f.page.picture));
        ids.append(QString::fromLatin1(f.id));
    }
    ids.removeDuplicates();
    QCOMPARE(ids.size(), rows.size());
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
