// What is kept between runs: the program started twice with one configuration folder finds the
// classes, the quality, the PDF folder and the windows' places of the first run; a damaged file
// gives the defaults without a word; nothing is written outside the configuration folder.
// Each run is a process of its own: this program started again with `--step NAME`.

#include "support.h"

#include "ui/szczegoly.h"
#include "ui/znajdz.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using support::Window;

namespace {

const QPoint kDetailsMovedBy(37, 23);
const QPoint kFindMovedBy(41, 19);

// The folder the PDF dialog opens in.
QString PdfDialogFolder()
{
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    QTest::mouseClick(Form3->PdfButton, Qt::LeftButton);
    auto* dialog = Form3->findChild<QFileDialog*>(QStringLiteral("PdfDialog"));
    if (dialog == nullptr)
        return QStringLiteral("<no dialog>");
    const QString shown = dialog->directory().absolutePath();
    dialog->reject();
    return shown;
}

QString Root()
{
    return qEnvironmentVariable("TARNEX_TEST_ROOT");
}

QString PlacesFile()
{
    return Root() + QStringLiteral("/places");
}

} // namespace

// The steps of the runs, each run one process of this program started with `--step NAME`:
// the folder of the run in TARNEX_TEST_ROOT.
class Steps : public QObject {
    Q_OBJECT
private slots:
    // As ResetCore, but the settings stay: they are what the runs are about. A box is reported
    // as a warning, which the test of the runs looks for.
    void init()
    {
        support::ResetNumbers();
        errorbox::SetBoxFunction([](errorbox::Kind, const QString& caption, const QString& text) {
            qWarning("message box \"%s\": %s", qPrintable(caption), qPrintable(text));
        });
    }
    // The first run: M10×1,5 with the fine quality and 8g/7H, Tr 20×4 with 8e, both windows
    // moved, a sheet saved into ROOT/sheets. Where the windows went is written to ROOT/places.
    void choose();
    // A later run finds what the first chose.
    void kept() { Check(true); }
    // A run after a damaged file: the defaults, the windows placed by the program.
    void defaults() { Check(false); }

private:
    void Check(bool kept);
};

void Steps::choose()
{
    Window w;
    w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,5"), false);
    w.OpenDetails();
    support::ChooseItem(Form3->Quality, 0, QStringLiteral("quality"));
    support::ChooseClass(Form3->ExternalClass, QStringLiteral("8g"));
    support::ChooseClass(Form3->InternalClass, QStringLiteral("7H"));
    QVERIFY(QDir(Root()).mkpath(QStringLiteral("sheets")));
    QVERIFY(Form3->SavePdf(Root() + QStringLiteral("/sheets/M10.pdf")));
    w.ShowThread(1, QStringLiteral("20"), QStringLiteral("4"), false);
    support::ChooseClass(Form3->ExternalClass, QStringLiteral("8e"));
    // The window manager moves a window for the user.
    Form3->move(Form3->pos() + kDetailsMovedBy);
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(Form4 != nullptr);
    Form4->move(Form4->pos() + kFindMovedBy);
    QFile places(PlacesFile());
    QVERIFY(places.open(QIODevice::WriteOnly));
    places.write(QStringLiteral("%1 %2 %3 %4").arg(Form3->x()).arg(Form3->y()).arg(Form4->x()).arg(Form4->y()).toUtf8());
}

void Steps::Check(bool kept)
{
    Window w;
    w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,5"), false);
    w.OpenDetails();
    QCOMPARE(Form3->Quality->currentText(), kept ? QStringLiteral("dokładna") : QStringLiteral("średnia"));
    QCOMPARE(Form3->ExternalClass->currentText(), kept ? QStringLiteral("8g") : QStringLiteral("6g"));
    QCOMPARE(Form3->InternalClass->currentText(), kept ? QStringLiteral("7H") : QStringLiteral("6H"));
    QCOMPARE(Form3->ExternalNote->text() + Form3->InternalNote->text(), QString());
    QCOMPARE(PdfDialogFolder(), kept ? QDir(Root() + QStringLiteral("/sheets")).absolutePath() : QDir::homePath());
    w.ShowThread(1, QStringLiteral("20"), QStringLiteral("4"), false);
    QCOMPARE(Form3->ExternalClass->currentText(), kept ? QStringLiteral("8e") : QStringLiteral("7e"));
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(Form4 != nullptr);
    if (!kept)
        return;
    QFile places(PlacesFile());
    QVERIFY(places.open(QIODevice::ReadOnly));
    const QStringList xy = QString::fromUtf8(places.readAll()).split(QLatin1Char(' '));
    QCOMPARE(xy.size(), 4);
    QCOMPARE(Form3->pos(), QPoint(xy[0].toInt(), xy[1].toInt()));
    QCOMPARE(Form4->pos(), QPoint(xy[2].toInt(), xy[3].toInt()));
}

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void keptBetweenRuns();
    void damagedFileGivesDefaults_data();
    void damagedFileGivesDefaults();
};

namespace {

// A folder for the runs: a home, a configuration folder and a runtime folder of their own.
struct RunFolder {
    QTemporaryDir root;
    RunFolder()
    {
        for (const char* folder : {"home", "config", "runtime"})
            QDir(root.path()).mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(Path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Path(const char* name) const { return root.path() + QLatin1Char('/') + QLatin1String(name); }
};

// Runs one step; false, with its log as a warning, when it fails or says anything the
// program would (a warning or a message of Qt's).
bool RunStep(const RunFolder& folder, const char* step)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARNEX_TEST_ROOT"), folder.root.path());
    environment.insert(QStringLiteral("HOME"), folder.Path("home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.Path("config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.Path("home/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.Path("home/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.Path("runtime"));
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(QStringLiteral(TARNEX_SOURCE_DIR "/data"));
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--step"), QString::fromLatin1(step)});
    const bool ended = run.waitForFinished(90000);
    const QString log = QString::fromLocal8Bit(run.readAll());
    // The offscreen platform's note that it cannot pass size limits on is not the program's.
    QString said = log;
    said.remove(QRegularExpression(QStringLiteral("QWARN [^\n]*This plugin does not support propagateSizeHints\\(\\)")));
    const bool quiet = !said.contains(QLatin1String("QWARN")) && !said.contains(QLatin1String("QDEBUG"));
    if (ended && run.exitCode() == 0 && quiet)
        return true;
    qWarning("%s", qPrintable(log));
    return false;
}

// Every file under `folder`, relative to it.
QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

void TestSettings::keptBetweenRuns()
{
    RunFolder folder;
    QVERIFY(RunStep(folder, "choose"));
    QVERIFY(RunStep(folder, "kept"));
    // A third start finds the same again: the second, choosing nothing, took nothing away.
    QVERIFY(RunStep(folder, "kept"));
    // Beside the program's file, Qt's file dialog keeps its own history (QtProject.conf).
    QCOMPARE(FilesUnder(folder.Path("config")).join(u' '), QStringLiteral("QtProject.conf tarnex/tarnex.conf"));
    QCOMPARE(FilesUnder(folder.Path("home")).join(u' '), QString());
}

void TestSettings::damagedFileGivesDefaults_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: a folder where the file goes
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[det\x01ails\n=\x80\x81=\n[\n\x00", 16);
    QTest::newRow("values of the wrong kind")
        << QByteArray("[details]\nquality=bardzo\ngeometry=@ByteArray(\\0\\x1\\xff)\npdfFolder=/nie/ma/takiego\n"
                      "[find]\ngeometry=@Point(1 2)\n[metric]\nscrewClass=@Variant(\\0\\0\\0\\x7f)\nnutClass=\n");
    QTest::newRow("a section cut off") << QByteArray("[details]\nquality=dokładna\n[metric\nscrewClass=8g\n");
    QTest::newRow("a folder in its place") << QByteArray();
}

void TestSettings::damagedFileGivesDefaults()
{
    QFETCH(QByteArray, file);
    RunFolder folder;
    const QString path = folder.Path("config/tarnex/tarnex.conf");
    QVERIFY(QDir().mkpath(file.isEmpty() ? path : folder.Path("config/tarnex")));
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    QVERIFY(RunStep(folder, "defaults"));
    QCOMPARE(FilesUnder(folder.Path("home")).join(u' '), QString());
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--step") == 0) {
        Steps steps;
        return QTest::qExec(&steps, {QString::fromLocal8Bit(argv[0]), QString::fromLocal8Bit(argv[2])});
    }
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings.moc"
