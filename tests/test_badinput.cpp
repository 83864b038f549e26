// Broken input of every kind, driven through the real window: data files that are missing,
// short, padded, oversized or full of odd numbers, pictures that are not pictures, typed sizes
// at the edges of the number format, and handlers run with nothing listed. Each row checks the
// message the user reads and then that the window still does the next good action. The program
// must also run from a read-only copy of data/ exactly as from a writable one, writing nothing;
// the tests of permission bits run as the user nobody where the suite runs as root.

#include "support.h"

#include "core/errors.h"
#include "core/sysfile.h"
#include "families/calowe.h"
#include "families/metryczne.h"
#include "families/rurki_instalacyjne.h"
#include "families/rurowe_G.h"
#include "families/table.h"
#include "families/trapezowe.h"
#include "ui/guard.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using support::Window;

namespace {

// The page has a pitch list (and with it the series filter and free-size mode).
bool HasPitchList(int page)
{
    return family::OfPage(page)->page.pitchList;
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const char* const kFiles[] = {"metryczne.dan",    "trapezowe.dan", "calowe.dan", "rurowe_G.dan",
                              "rur_instalac.dan", "rurowe_R.dan",  "npt.dan"};

QByteArray Metric(double diameter, double coarse)
{
    metryczne::TMetricRecord r;
    r.Diameter = diameter;
    r.Series = 1;
    r.CoarsePitch = coarse;
    r.FineFlags[5] = 1; // 1,5
    return support::RecordBytes(metryczne::kRecordSize, [&](std::uint8_t* b) { metryczne::Encode(r, b); });
}

QByteArray Trapezoidal(int diameter, double p1, double p2, double p3, double normal)
{
    trapezowe::TTrapezoidalRecord r;
    r.Diameter = static_cast<std::uint16_t>(diameter);
    r.Pitch1 = p1;
    r.Pitch2 = p2;
    r.Pitch3 = p3;
    r.NormalPitch = normal;
    r.Series = 1;
    return support::RecordBytes(trapezowe::kRecordSize, [&](std::uint8_t* b) { trapezowe::Encode(r, b); });
}

// A good record of each family, listed as `GoodSize(page)`.
QByteArray GoodRecord(int page)
{
    switch (page) {
    case 0: return Metric(10, 1.5);
    case 1: return Trapezoidal(20, 2, 4, 8, 4);
    case 2: return support::InchRecordBytes(QStringLiteral("1/4"), 0.25, 20);
    case 3: return support::PipeGRecordBytes(QStringLiteral("G 1/2"), 20.955, 14);
    case 4: return support::TubeRecordBytes(QStringLiteral("Pg 9"), 18, 15.2, 13.86, 14.53, 0.2);
    case 5: return support::TaperRRecordBytes(QStringLiteral("1/2"), 20.955, 14);
    default: return support::NptRecordBytes(QStringLiteral("1/2"), 0.84, 14);
    }
}

QString GoodSize(int page)
{
    static const char* const sizes[] = {"10", "20", "1/4", "G 1/2", "Pg 9", "1/2", "1/2"};
    return QString::fromLatin1(sizes[page]);
}

// The next good action: enter the page afresh, choose a size, and (where there is a pitch list)
// click its first pitch. Returns the result labels; no box may appear.
QStringList GoodAction(const Window& w, support::BoxRecorder& boxes, int page, const QString& size)
{
    boxes.Clear();
    w.SwitchPage(page == 0 ? 1 : 0);
    w.SwitchPage(page);
    w.ChooseSize(size);
    if (HasPitchList(page))
        w.ClickPitchRow(0);
    if (!boxes.Texts().isEmpty())
        qWarning("boxes in the good action: %s", qPrintable(boxes.Texts().join(QLatin1Char('|'))));
    return boxes.Texts().isEmpty() ? w.Results() : QStringList();
}

bool Usable(const Window& w, support::BoxRecorder& boxes, const support::WorkDir& dir, int page)
{
    dir.Write(QString::fromLatin1(kFiles[page]), GoodRecord(page) + GoodRecord(page));
    const QStringList results = GoodAction(w, boxes, page, GoodSize(page));
    return !results.isEmpty() && !results.first().isEmpty();
}

QByteArray HashOf(const QString& folder)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            hash.addData(name.toUtf8());
            hash.addData(file.readAll());
        }
    }
    return hash.result().toHex();
}

// Pastes `text` into the editable size combo: one edit, as the user's Ctrl+V makes it.
void Paste(const Window& w, const QString& text)
{
    QLineEdit* editor = w->ComboBox1->lineEdit();
    QApplication::clipboard()->setText(text);
    if (QApplication::clipboard()->text() == text)
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    else
        w.TypeSize(text); // a platform without a clipboard: key by key
}

// Root opens any file whatever its permission bits, so a test of them proves nothing as root:
// there the test function (and data row) runs again as the user nobody, in a copy of this
// program and of data/ that nobody can read. True when it passed; `report` holds its output.
bool PassesAsNobody(const QString& function, QString* report)
{
    const QString runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"), {"/usr/sbin", "/sbin", "/usr/bin"});
    const passwd* nobody = ::getpwnam("nobody");
    if (runuser.isEmpty() || !nobody) {
        *report = QStringLiteral("running as root, without runuser or the user nobody to run %1 as").arg(function);
        return false;
    }
    QTemporaryDir copy;
    const QString data = copy.filePath(QStringLiteral("data"));
    const QString program = copy.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const QString runtime = copy.filePath(QStringLiteral("runtime"));
    bool ready = ::chmod(QFile::encodeName(copy.path()).constData(), 0755) == 0 && QDir().mkdir(data) &&
                 QFile::copy(QCoreApplication::applicationFilePath(), program) && QDir().mkdir(runtime) &&
                 ::chown(QFile::encodeName(runtime).constData(), nobody->pw_uid, nobody->pw_gid) == 0 &&
                 ::chmod(QFile::encodeName(runtime).constData(), 0700) == 0;
    const QDir source(support::DataDir());
    for (const QString& name : source.entryList(QDir::Files))
        ready = ready && QFile::copy(source.filePath(name), data + QLatin1Char('/') + name);
    if (!ready) {
        *report = QStringLiteral("cannot lay out a copy for nobody in %1").arg(copy.path());
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A sanitizer build's leak suppressions go along, wherever the source tree is.
    QString leaks = environment.value(QStringLiteral("LSAN_OPTIONS"));
    static const QRegularExpression suppressions(QStringLiteral("suppressions=([^:]+)"));
    if (const QRegularExpressionMatch found = suppressions.match(leaks); found.hasMatch()) {
        const QString copied = copy.filePath(QStringLiteral("lsan.supp"));
        if (!QFile::copy(found.captured(1), copied)) {
            *report = QStringLiteral("cannot copy %1 for nobody").arg(found.captured(1));
            return false;
        }
        environment.insert(QStringLiteral("LSAN_OPTIONS"), leaks.replace(found.captured(1), copied));
    }
    QProcess run;
    environment.insert(QStringLiteral("TARNEX_TEST_DATA"), data);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(copy.path());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(runuser, {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), program, function});
    const bool finished = run.waitForFinished(240000);
    *report = QStringLiteral("as nobody: ") + QString::fromLocal8Bit(run.readAll());
    return finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { dataHash_ = HashOf(support::DataDir()); }
    void cleanupTestCase() { QCOMPARE(HashOf(support::DataDir()), dataHash_); }
    void init() { support::ResetCore(); }

    void dataFiles_data();
    void dataFiles();
    void manyRecords_data();
    void manyRecords();
    void pictures_data();
    void pictures();
    void typedSizes_data();
    void typedSizes();
    void handlersWithEmptyLists_data();
    void handlersWithEmptyLists();
    void readOnlyData();
    void dataFileNotRegular_data();
    void dataFileNotRegular();
    void startUpRefusesRecordsWithoutMeaning_data();
    void startUpRefusesRecordsWithoutMeaning();

private:
    QByteArray dataHash_;
};

void TestBadInput::dataFiles_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("choose"); // empty: nothing to choose
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QStringList beyond{QStringLiteral("Read beyond end of file.")};
    const QStringList divZero{QStringLiteral("Floating point division by zero.")};

    // Missing, empty and short files of every page are test_families' cases.
    // Spare bytes after the last whole record are never read, also when the last one is chosen.
    for (int page = 0; page < static_cast<int>(std::size(kFiles)); ++page)
        QTest::addRow("%s spare bytes", kFiles[page])
            << page << support::Records(GoodRecord(page), 2, 7) << QStringList{GoodSize(page), GoodSize(page)}
            << GoodSize(page) << none;
    // A length byte beyond its field: the name stops at the field's end.
    {
        QByteArray inch = support::InchRecordBytes(QStringLiteral("abcdefghijklmn"), 1, 8);
        inch[1] = char(255);
        QTest::newRow("calowe.dan length byte 255") << 2 << inch << QStringList{"abcdefghijklmn"} << "abcdefghijklmn" << none;
        QByteArray pipe = support::PipeGRecordBytes(QStringLiteral("G 7/8xx"), 30.201, 14);
        pipe[0] = char(8);
        QTest::newRow("rurowe_G.dan length byte 8") << 3 << pipe << QStringList{"G 7/8xx"} << "G 7/8xx" << none;
    }

    // Odd numbers in the records. A size that cannot be read back is not found again.
    QTest::newRow("metric NaN diameter") << 0 << Metric(kNan, 1) << QStringList{"NAN"} << "NAN" << beyond;
    QTest::newRow("metric infinite diameter") << 0 << Metric(kInf, 1) << QStringList{"INF"} << "INF" << beyond;
    QTest::newRow("metric largest diameter") << 0 << Metric(std::numeric_limits<double>::max(), 1)
                                             << QStringList{"1,8E308"} << "1,8E308"
                                             << QStringList{"Floating point overflow."};
    QTest::newRow("metric zero diameter, NaN pitch") << 0 << Metric(0, kNan) << QStringList{"0"} << "0" << none;
    QTest::newRow("metric negative diameter and pitch") << 0 << Metric(-10, -1) << QStringList{"-10"} << "-10" << none;
    QTest::newRow("trapezoidal NaN and infinite pitches")
        << 1 << Trapezoidal(20, kNan, kInf, -4, kNan) << QStringList{"20"} << "20" << none;
    QTest::newRow("trapezoidal zero diameter") << 1 << Trapezoidal(0, 2, 0, 0, 2) << QStringList{"0"} << "0" << none;
    QTest::newRow("inch NaN diameter") << 2 << support::InchRecordBytes(QStringLiteral("x"), kNan, 20) << QStringList{"x"} << "x" << none;
    QTest::newRow("inch zero tpi") << 2 << support::InchRecordBytes(QStringLiteral("x"), 0.25, 0) << QStringList{"x"} << "x" << none;
    QTest::newRow("inch negative tpi") << 2 << support::InchRecordBytes(QStringLiteral("x"), 0.25, -20) << QStringList{"x"} << "x" << none;
    QTest::newRow("pipe NaN diameter") << 3 << support::PipeGRecordBytes(QStringLiteral("G x"), kNan, 11) << QStringList{"G x"} << "G x" << none;
    QTest::newRow("pipe infinite diameter") << 3 << support::PipeGRecordBytes(QStringLiteral("G x"), -kInf, 11) << QStringList{"G x"} << "G x" << none;
    QTest::newRow("tube zero tpi") << 4 << support::TubeRecordBytes(QStringLiteral("Pg x"), 0, 1, 1, 1, 1) << QStringList{"Pg x"} << "Pg x" << divZero;
    QTest::newRow("tube NaN tpi") << 4 << support::TubeRecordBytes(QStringLiteral("Pg x"), kNan, kNan, kInf, -1, 0) << QStringList{"Pg x"} << "Pg x" << none;
    QTest::newRow("tube infinite tpi") << 4 << support::TubeRecordBytes(QStringLiteral("Pg x"), kInf, 0, 0, 0, 0) << QStringList{"Pg x"} << "Pg x" << none;
}

void TestBadInput::dataFiles()
{
    QFETCH(int, page);
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, listed);
    QFETCH(QString, choose);
    QFETCH(QStringList, messages);
    support::WorkDir dir;
    const QString file = QString::fromLatin1(kFiles[page]);
    support::BoxRecorder boxes;
    Window w;
    dir.Write(file, contents);
    const QByteArray before = dir.Read(file);
    boxes.Clear();
    w.SwitchPage(page == 0 ? 1 : 0);
    boxes.Clear();
    w.SwitchPage(page);
    QCOMPARE(w.Sizes(), listed);
    if (!choose.isEmpty()) {
        w.ChooseSize(choose);
        if (HasPitchList(page) && w->ListBox1->count() > 0)
            w.ClickPitchRow(0);
    }
    QCOMPARE(boxes.Texts(), messages);
    QCOMPARE(dir.Read(file), before);
    QVERIFY(Usable(w, boxes, dir, page));
}

void TestBadInput::manyRecords_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("last"); // the record after 99,999 good ones
    QTest::addColumn<QString>("size");
    QTest::newRow("metryczne.dan") << 0 << Metric(12, 1.75) << "12";
    QTest::newRow("trapezowe.dan") << 1 << Trapezoidal(24, 5, 0, 0, 5) << "24";
    QTest::newRow("calowe.dan") << 2 << support::InchRecordBytes(QStringLiteral("1/2"), 0.5, 13) << "1/2";
    QTest::newRow("rurowe_G.dan") << 3 << support::PipeGRecordBytes(QStringLiteral("G 1"), 33.249, 11) << "G 1";
    QTest::newRow("rur_instalac.dan") << 4 << support::TubeRecordBytes(QStringLiteral("Pg 11"), 18, 18.6, 17.26, 17.93, 0.2) << "Pg 11";
}

// 100,000 records: all listed, and the last one found at the end of a full walk.
void TestBadInput::manyRecords()
{
    QFETCH(int, page);
    QFETCH(QByteArray, last);
    QFETCH(QString, size);
    support::WorkDir dir;
    dir.Write(QString::fromLatin1(kFiles[page]), support::Records(GoodRecord(page), 99999) + last);
    support::BoxRecorder boxes;
    Window w;
    boxes.Clear();
    if (page != 0)
        w.SwitchPage(page);
    QCOMPARE(w->ComboBox1->count(), 100000);
    QCOMPARE(w->ComboBox1->itemText(99999), size);
    w.ChooseSize(size);
    if (HasPitchList(page))
        w.ClickPitchRow(0);
    QVERIFY(boxes.Texts().isEmpty());
    QVERIFY(!w->Label1->text().isEmpty());
}

void TestBadInput::pictures_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("fault");
    // Empty, truncated and foreign contents, and a directory, have their own tests on pages 1
    // and 3; here the faults the others miss, on the remaining pictures.
    QTest::newRow("instalacyjny.bmp missing") << 4 << "instalacyjny.bmp" << "missing";
    QTest::newRow("trapezowy.bmp missing") << 1 << "trapezowy.bmp" << "missing";
    QTest::newRow("instalacyjny.bmp directory") << 4 << "instalacyjny.bmp" << "directory";
    QTest::newRow("metryczny.bmp header only") << 2 << "metryczny.bmp" << "header";
    QTest::newRow("rurowy_walc.bmp cut in half") << 3 << "rurowy_walc.bmp" << "half";
    QTest::newRow("instalacyjny.bmp unreadable") << 4 << "instalacyjny.bmp" << "unreadable";
    // Reading a FIFO once waited for a writer for ever.
    QTest::newRow("trapezowy.bmp FIFO") << 1 << "trapezowy.bmp" << "fifo";
    QTest::newRow("rurowy_walc.bmp a device") << 3 << "rurowy_walc.bmp" << "device";
}

void TestBadInput::pictures()
{
    QFETCH(int, page);
    QFETCH(QString, picture);
    QFETCH(QString, fault);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    const QString path = QDir::cleanPath(dir.Path(picture));
    const QByteArray good = dir.Read(picture);
    QString expected = QStringLiteral("Bitmap image is not valid.");
    if (fault == QLatin1String("missing")) {
        dir.Remove(picture);
        expected = QStringLiteral("Cannot open file \"%1\". %2.").arg(path, support::SystemText(ENOENT));
    } else if (fault == QLatin1String("directory")) {
        dir.Remove(picture);
        QVERIFY(QDir().mkdir(path));
        expected = QStringLiteral("Cannot open file \"%1\". %2.").arg(path, support::SystemText(EISDIR));
    } else if (fault == QLatin1String("header")) {
        dir.Write(picture, good.left(54));
    } else if (fault == QLatin1String("half")) {
        dir.Write(picture, good.left(good.size() / 2));
    } else if (fault == QLatin1String("fifo") || fault == QLatin1String("device")) {
        dir.Remove(picture);
        QVERIFY(fault == QLatin1String("fifo") ? ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0
                                               : QFile::link(QStringLiteral("/dev/zero"), path));
        expected = QStringLiteral("Cannot open file \"%1\". %2.").arg(path, sysfile::ErrorText(sysfile::kNotRegularFile));
    } else {
        if (::geteuid() == 0) {
            QString report;
            QVERIFY2(PassesAsNobody(QStringLiteral("pictures:") + QString::fromLatin1(QTest::currentDataTag()), &report),
                     qPrintable(report));
            return;
        }
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        expected = QStringLiteral("Cannot open file \"%1\". %2.").arg(path, support::SystemText(EACCES));
    }
    const QImage before = w->Image1->Picture();
    boxes.Clear();
    w.SwitchPage(page);
    QCOMPARE(boxes.Texts(), QStringList{expected});
    QCOMPARE(w->Image1->Picture(), before);

    // Once the picture is back, the page works again.
    QDir().rmdir(path);
    QFile::remove(path);
    QVERIFY(QFile::copy(support::DataDir() + QLatin1Char('/') + picture, path));
    boxes.Clear();
    w.SwitchPage(page == 0 ? 1 : 0);
    w.SwitchPage(page);
    QVERIFY(boxes.Texts().isEmpty());
    QVERIFY(!w->Image1->Picture().isNull());
    QVERIFY(w->ComboBox1->count() > 0);
}

void TestBadInput::typedSizes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    const QStringList badDiameter{QString::fromUtf8("Nieprawidłowa srednica")};
    const QStringList overflow{QStringLiteral("Floating point overflow.")};
    struct Row {
        const char* name;
        QString text;
        QStringList messages;
    };
    // On the metric and trapezoidal pages every edit already reads the size (and fails as the
    // click does); the inch page reads it only for the click.
    const Row rows[] = {
        {"1e400", QStringLiteral("1e400"), overflow},
        {"-0", QStringLiteral("-0"), badDiameter},
        {"1,5e-400", QStringLiteral("1,5e-400"), badDiameter},
        {"1e-5000", QStringLiteral("1e-5000"), badDiameter},
        {"1e5200", QStringLiteral("1e5200"), {}}, // infinity, computed as such
        {"10000 digits", QString(10000, QLatin1Char('1')), overflow},
        {"10000 letters", QString(10000, QLatin1Char('x')), badDiameter},
        {"control characters", QStringLiteral("1\t5\x01\r\n"), badDiameter},
        {"NUL inside", QStringLiteral("12") + QChar(0) + QStringLiteral("5"), badDiameter},
    };
    for (int page = 0; family::OfPage(page); ++page) {
        if (!HasPitchList(page))
            continue;
        for (const Row& row : rows)
            QTest::addRow("page %d %s", page, row.name)
                << page << row.text << (row.messages == overflow && page < 2 ? overflow + overflow : row.messages);
    }
}

void TestBadInput::typedSizes()
{
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    if (page != 0)
        w.SwitchPage(page);
    w.Click(w->CheckBox2);
    QVERIFY(w->ComboBox1->isEditable());
    Paste(w, typed);
    w.ClickPitchRow(0);
    QCOMPARE(boxes.Texts(), messages);
    if (messages.isEmpty()) {
        QVERIFY2(w->Label2->text().startsWith(QLatin1String("INF [")), qPrintable(w->Label2->text()));
    } else {
        // The results stay empty whatever the failure.
        for (const QString& text : w.Results())
            QVERIFY2(text.isEmpty(), qPrintable(text));
    }

    // The next typed size works.
    boxes.Clear();
    w->ComboBox1->lineEdit()->clear();
    w.TypeSize(QStringLiteral("10"));
    w.ClickPitchRow(0);
    QVERIFY(boxes.Texts().isEmpty());
    QVERIFY(!w->Label2->text().isEmpty());
}

void TestBadInput::handlersWithEmptyLists_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < static_cast<int>(std::size(kFiles)); ++page)
        QTest::addRow("%s empty", kFiles[page]) << page;
}

// With an empty data file nothing is listed; every handler then either shows an input error or
// a failure the user is meant to meet, and the page works once the file is back.
void TestBadInput::handlersWithEmptyLists()
{
    QFETCH(int, page);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    dir.Write(QString::fromLatin1(kFiles[page]), QByteArray());
    w.SwitchPage(page == 0 ? 1 : 0);
    boxes.Clear();
    w.SwitchPage(page);
    QVERIFY(w.Sizes().isEmpty());
    QVERIFY(w.Pitches().isEmpty());
    TForm1* f = w.get();
    // What each handler shows with an empty size text and nothing listed: the look-ups read
    // past the end of the empty file, the pitch click refuses the empty size, the screw and nut
    // buttons find no pitch chosen, and the unit buttons (disabled for the user, called here
    // directly) divide by the zero threads per inch.
    const QString beyond = QStringLiteral("Read beyond end of file.");
    const QString noPitch = QString::fromUtf8("Niewybrano skoku");
    const QString divZero = QStringLiteral("Floating point division by zero.");
    const struct {
        const char* name;
        std::function<void()> run;
        QStringList boxes;
    } handlers[] = {
        {"ComboBox1Change", [f] { f->ComboBox1Change(nullptr); }, {beyond}},
        {"ListBox1Click", [f] { f->ListBox1Click(nullptr); }, {QString::fromUtf8("Nieprawidłowa srednica")}},
        // The series filter lists sizes on the pages that have a series.
        {"CheckBox1Click", [f] { f->CheckBox1Click(nullptr); }, HasPitchList(page) ? QStringList{beyond} : QStringList()},
        {"RadioButton1Click", [f] { f->RadioButton1Click(nullptr); }, {noPitch}},
        {"RadioButton2Click", [f] { f->RadioButton2Click(nullptr); }, {noPitch}},
        {"RadioButton3Click", [f] { f->RadioButton3Click(nullptr); }, {divZero}},
        {"RadioButton4Click", [f] { f->RadioButton4Click(nullptr); }, {divZero}},
        {"WypisClear", [f] { f->WypisClear(); }, {}},
    };
    for (const auto& handler : handlers) {
        boxes.Clear();
        guard::Run(handler.run);
        QVERIFY2(boxes.Texts() == handler.boxes,
                 qPrintable(QStringLiteral("%1: %2").arg(handler.name, boxes.Texts().join(QLatin1Char('|')))));
    }
    // The empty size text is refused before anything is read.
    boxes.Clear();
    guard::Run([f] { f->ListBox1Click(nullptr); });
    QCOMPARE(boxes.Texts(), QStringList{QString::fromUtf8("Nieprawidłowa srednica")});
    // Free-size mode on and off again with nothing listed.
    if (HasPitchList(page)) {
        boxes.Clear();
        w.Click(w->CheckBox2);
        w.Click(w->CheckBox2);
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Read beyond end of file.")});
    }
    QVERIFY(Usable(w, boxes, dir, page));
}

namespace {

// Every page with a size looked up and a pitch clicked; what the user reads on the way.
QStringList Tour(const Window& w, support::BoxRecorder& boxes)
{
    QStringList seen;
    for (int page = 0; page < static_cast<int>(std::size(kFiles)); ++page) {
        if (page != 0)
            w.SwitchPage(page);
        seen << w.Sizes().join(QLatin1Char('|'));
        w.ChooseSize(GoodSize(page));
        if (HasPitchList(page)) {
            seen << w.Pitches().join(QLatin1Char('|'));
            w.ClickPitchRow(0);
        }
        seen << w.Results() << w.Standards();
    }
    seen << boxes.Texts();
    return seen;
}

} // namespace

void TestBadInput::readOnlyData()
{
    if (::geteuid() == 0) {
        QString report;
        QVERIFY2(PassesAsNobody(QStringLiteral("readOnlyData"), &report), qPrintable(report));
        return;
    }
    QStringList writable;
    {
        support::WorkDir dir;
        support::BoxRecorder boxes;
        Window w;
        writable = Tour(w, boxes);
    }
    support::WorkDir dir;
    const QDir folder(dir.Path(QString()));
    QMap<QString, QDateTime> modified;
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files)) {
        QVERIFY(QFile::setPermissions(info.filePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                           QFileDevice::ReadOther));
        modified.insert(info.fileName(), info.lastModified());
    }
    QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0555) == 0);
    const QByteArray before = HashOf(folder.path());
    QStringList readOnly;
    {
        support::BoxRecorder boxes;
        Window w;
        readOnly = Tour(w, boxes);
    }
    QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0755) == 0);
    QCOMPARE(readOnly, writable);
    QVERIFY(!writable.contains(QStringLiteral("File not found.")));
    QCOMPARE(HashOf(folder.path()), before);
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files))
        QCOMPARE(info.lastModified(), modified.value(info.fileName()));
    QCOMPARE(folder.entryList(QDir::Files).size(), modified.size());
}

void TestBadInput::dataFileNotRegular_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("kind");
    QTest::newRow("trapezowe.dan FIFO") << 1 << "fifo";
    QTest::newRow("calowe.dan a device") << 2 << "device";
}

// A data file that is a FIFO or a device is refused at once, naming the file; the page works
// again once the file is back.
void TestBadInput::dataFileNotRegular()
{
    QFETCH(int, page);
    QFETCH(QString, kind);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    const QString file = QString::fromLatin1(kFiles[page]);
    dir.Remove(file);
    const QString path = dir.Path(file);
    QVERIFY(kind == QLatin1String("fifo") ? ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0
                                          : QFile::link(QStringLiteral("/dev/zero"), path));
    boxes.Clear();
    w.SwitchPage(page);
    QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Cannot open file \"%1\". %2.")
                                            .arg(file, sysfile::ErrorText(sysfile::kNotRegularFile))});
    QVERIFY(w.Sizes().isEmpty());
    QVERIFY(QFile::remove(path));
    QVERIFY(Usable(w, boxes, dir, page));
}

void TestBadInput::startUpRefusesRecordsWithoutMeaning_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("contents"); // empty: the file removed
    QTest::addColumn<int>("record");          // the one named; 0: the files pass
    const QByteArray metric = GoodRecord(0);
    QTest::newRow("shipped files") << -1 << QByteArray() << 0;
    QTest::newRow("a missing file is the page's to report") << 2 << QByteArray() << 0;
    QTest::newRow("a short file is the page's to report") << 3 << GoodRecord(3).left(5) << 0;
    QTest::newRow("spare bytes after good records") << 0 << support::Records(metric, 2, 7) << 0;
    QTest::newRow("metric without a coarse pitch") << 0 << Metric(10, 0) << 0;
    QTest::newRow("metric NaN diameter, third") << 0 << support::Records(metric, 2) + Metric(kNan, 1) << 3;
    QTest::newRow("metric zero diameter") << 0 << Metric(0, 1.5) << 1;
    QTest::newRow("metric largest double passes") << 0 << Metric(std::numeric_limits<double>::max(), 1) << 0;
    QTest::newRow("metric infinite diameter") << 0 << Metric(kInf, 1.5) << 1;
    QTest::newRow("metric negative coarse pitch") << 0 << metric + Metric(10, -1) << 2;
    QTest::newRow("trapezoidal zero diameter") << 1 << Trapezoidal(0, 2, 0, 0, 2) << 1;
    QTest::newRow("trapezoidal NaN slot") << 1 << Trapezoidal(20, 2, kNan, 0, 2) << 1;
    QTest::newRow("trapezoidal no normal pitch") << 1 << Trapezoidal(20, 2, 4, 0, 0) << 1;
    QTest::newRow("inch NaN diameter") << 2 << support::InchRecordBytes(QStringLiteral("x"), kNan, 20) << 1;
    QTest::newRow("inch negative tpi") << 2 << support::InchRecordBytes(QStringLiteral("x"), 0.25, -20) << 1;
    QTest::newRow("pipe no threads per inch") << 3 << support::PipeGRecordBytes(QStringLiteral("G x"), 20.955, 0) << 1;
    QTest::newRow("pipe infinite diameter") << 3 << support::PipeGRecordBytes(QStringLiteral("G x"), -kInf, 11) << 1;
    QTest::newRow("tube zero tpi") << 4 << support::TubeRecordBytes(QStringLiteral("Pg x"), 0, 1, 1, 1, 1) << 1;
    QTest::newRow("tube NaN minor diameter")
        << 4 << GoodRecord(4) + support::TubeRecordBytes(QStringLiteral("Pg x"), 18, 15.2, kNan, 14.53, 0.2) << 2;
    // The right size, random bytes: the first record whose diameter or coarse pitch, read here
    // from their offsets, is no positive finite number.
    QByteArray random(40 * 64, '\0');
    QRandomGenerator generator(29);
    for (char& byte : random)
        byte = static_cast<char>(generator.bounded(256));
    int first = 0;
    for (int i = 0; i < 64 && first == 0; ++i) {
        double d = 0, p = 0;
        std::memcpy(&d, random.constData() + i * 40, 8);
        std::memcpy(&p, random.constData() + i * 40 + 16, 8);
        const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
        if (!positive(d) || !(p == 0 || positive(p)))
            first = i + 1;
    }
    QTest::newRow("random bytes") << 0 << random << first;
}

// Start-up reads every data file: a record that means no thread stops it with one message
// naming the file (once, sizes such as -2,19E220 were listed and found nothing).
void TestBadInput::startUpRefusesRecordsWithoutMeaning()
{
    QFETCH(int, page);
    QFETCH(QByteArray, contents);
    QFETCH(int, record);
    support::WorkDir dir;
    if (page >= 0) {
        const QString file = QString::fromLatin1(kFiles[page]);
        if (contents.isEmpty())
            dir.Remove(file);
        else
            dir.Write(file, contents);
    }
    QString failure;
    try {
        family::CheckDataFiles();
    } catch (const errors::InOutError& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (record == 0) {
        QCOMPARE(failure, QString());
        return;
    }
    QCOMPARE(failure, QString::fromUtf8("Plik danych „%1” jest uszkodzony: rekord %2 podaje średnicę lub skok, które "
                                        "nie są dodatnią liczbą skończoną")
                          .arg(QString::fromLatin1(kFiles[page]))
                          .arg(record));
}

QTEST_MAIN(TestBadInput)
#include "test_badinput.moc"
