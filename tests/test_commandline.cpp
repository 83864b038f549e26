// The real program's command line: each argument it refuses gets our one Polish line and status
// 2, also Qt's own options given without their value, which the parser alone would report in
// its own words. The program without its windows module still does all that needs no window.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void refused_data();
    void refused();
    void withoutTheWindowsModule_data();
    void withoutTheWindowsModule();
    void windowsModuleInAFolderNotUtf8();
};

void TestCommandLine::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("complaint"); // between "tarnex: " and the pointer to the help
    QTest::newRow("-platform") << QStringList{"-platform"} << "opcja „-platform” wymaga wartości";
    QTest::newRow("-style") << QStringList{"-style"} << "opcja „-style” wymaga wartości";
    QTest::newRow("-display") << QStringList{"-display"} << "opcja „-display” wymaga wartości";
    QTest::newRow("--platform") << QStringList{"--platform"} << "opcja „--platform” wymaga wartości";
    QTest::newRow("after --version") << QStringList{"--version", "-style"} << "opcja „-style” wymaga wartości";
    // -style takes the next word as its value whatever it looks like, so -platform is used up and
    // -display is the one left without a value.
    QTest::newRow("a value that looks like an option")
        << QStringList{"-style", "-platform", "-display"} << "opcja „-display” wymaga wartości";
    QTest::newRow("after -- an argument") << QStringList{"--", "-platform"} << "nieoczekiwany argument „-platform”";
    // The complaint names the option with two dashes although one was typed.
    QTest::newRow("a flag with a value") << QStringList{"-reverse=1"} << "opcja „--reverse” nie przyjmuje wartości";
    QTest::newRow("--pdf without a file") << QStringList{"--pdf"} << "opcja „--pdf” wymaga wartości";
    QTest::newRow("--pdf without a designation")
        << QStringList{"--pdf", "a.pdf"} << "opcja „--pdf” wymaga oznaczenia gwintu po nazwie pliku";
    QTest::newRow("a designation without --pdf") << QStringList{"M10"} << "nieoczekiwany argument „M10”";
}

void TestCommandLine::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, complaint);
    QProcess program;
    program.start(QStringLiteral(TARNEX_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
    // After a crash the exit code means nothing, so a normal end is checked first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    // A refusal leaves standard output empty, also in the row where --version comes first.
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QStringLiteral("tarnex: %1 (pomoc: tarnex --help)\n").arg(complaint));
}

void TestCommandLine::withoutTheWindowsModule_data()
{
    // What lies where the program looks first (beside it, as in the build tree) in place of the
    // windows' or the sheet's module: the file the line must name is the one there, else the
    // installed place, the first the program looks in. The other module lies beside it.
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("beside");
    for (const char* module : {"gui", "pdf"}) {
        const QString name = QString::fromLatin1(module);
        QTest::addRow("%s: no module", module) << name << QString();
        QTest::addRow("%s: not a library", module) << name << QStringLiteral("junk");
        QTest::addRow("%s: a library without the entry", module)
            << name << QStringLiteral(TARNEX_BINARY_DIR "/libtarnexprint.so");
    }
}

void TestCommandLine::withoutTheWindowsModule()
{
    QFETCH(QString, module);
    QFETCH(QString, beside);
    const bool windows = module == QLatin1String("gui");
    // A copy of the program in a bin folder of its own, with the data files in its working folder.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("work")));
    const QString program = root.filePath(QStringLiteral("bin/tarnex"));
    QVERIFY(QFile::copy(QStringLiteral(TARNEX_PROGRAM), program));
    const QString file = QStringLiteral("libtarnex%1.so").arg(module);
    const QString besideIt = root.filePath(QStringLiteral("bin/") + file);
    if (beside == QLatin1String("junk")) {
        QFile junk(besideIt);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a shared object\n");
    } else if (!beside.isEmpty()) {
        QVERIFY(QFile::copy(beside, besideIt));
    }
    if (windows)
        QVERIFY(QFile::copy(QStringLiteral(TARNEX_BINARY_DIR "/libtarnexpdf.so"),
                            root.filePath(QStringLiteral("bin/libtarnexpdf.so"))));
    const QDir data(QStringLiteral(TARNEX_SOURCE_DIR "/data"));
    for (const QString& name : data.entryList(QDir::Files))
        QVERIFY(QFile::copy(data.filePath(name), root.filePath(QStringLiteral("work/") + name)));
    auto run = [&](const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(root.filePath(QStringLiteral("work")));
        process.start(program, arguments);
        if (!process.waitForFinished(20000))
            qFatal("the program did not end");
        return std::make_tuple(process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError());
    };

    // The windows, or the sheet: one line naming the module file, and status 1.
    const QString named =
        beside.isEmpty() ? QDir::cleanPath(root.filePath(QStringLiteral(TARNEX_MODULE_SUBDIR "/") + file)) : besideIt;
    const QString pdf = root.filePath(QStringLiteral("M10.pdf"));
    const QStringList sheet = {QStringLiteral("--pdf"), pdf, QStringLiteral("M10x1,25-6H/6g")};
    {
        const auto [code, out, err] = run(windows ? QStringList() : sheet);
        QCOMPARE(code, 1);
        QCOMPARE(out, QByteArray());
        const QString line = QString::fromUtf8(err);
        const QString ours = QStringLiteral("tarnex: nie można wczytać modułu %1 ")
                                 .arg(windows ? QStringLiteral("okien") : QStringLiteral("arkusza")) +
                             named + QStringLiteral(": ");
        QVERIFY2(line.startsWith(ours), qPrintable(line));
        QVERIFY2(line.endsWith(u'\n') && line.count(u'\n') == 1, qPrintable(line));
        // The loader's reason follows, in the system's words.
        QVERIFY2(!line.mid(ours.size()).trimmed().isEmpty(), qPrintable(line));
        QVERIFY(!QFile::exists(pdf));
    }
    // What needs neither module works as ever, and the sheet without the windows' module.
    {
        const auto [code, out, err] = run({QStringLiteral("--version")});
        QCOMPARE(code, 0);
        QCOMPARE(out, QByteArray("Tarnex 2.0\n"));
        QCOMPARE(err, QByteArray());
    }
    {
        const auto [code, out, err] = run({QStringLiteral("--help")});
        QCOMPARE(code, 0);
        QVERIFY(out.contains("--pdf PLIK OZNACZENIE"));
        QCOMPARE(err, QByteArray());
    }
    if (windows) {
        const auto [code, out, err] = run(sheet);
        QCOMPARE(err, QByteArray());
        QCOMPARE(code, 0);
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
    }
}

void TestCommandLine::windowsModuleInAFolderNotUtf8()
{
    // The program in a folder whose name is not UTF-8 still finds the module beside it (here one
    // that does not load, so that it ends at once) and names it byte for byte. The bytes go
    // through a shell: a QProcess argument is text.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcess shell;
    shell.start(QStringLiteral("sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("d=\"$0/bin$(printf '\\377')\" && mkdir \"$d\" && cp \"$1\" \"$d/tarnex\" && "
                                "echo junk >\"$d/libtarnexgui.so\" && exec \"$d/tarnex\""),
                 root.path(), QStringLiteral(TARNEX_PROGRAM)});
    QVERIFY(shell.waitForFinished(20000));
    QCOMPARE(shell.exitCode(), 1);
    const QString line = QString::fromUtf8(shell.readAllStandardError());
    QVERIFY2(line.startsWith(QStringLiteral("tarnex: nie można wczytać modułu okien ") + root.path() +
                             QStringLiteral("/bin\\xff/libtarnexgui.so: ")),
             qPrintable(line));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
