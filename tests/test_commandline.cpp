// The real program's command line: each argument it refuses gets our one Polish line and status
// 2, also Qt's own options given without their value, which the parser alone would report in
// its own words.

#include <QProcess>
#include <QTest>

// Starts the built program as a child process once for each row of arguments and judges it from
// outside, by its exit status, standard output and standard error. A row holds just the changing
// middle of the message; refused() puts the fixed start and the pointer to the help around it and
// compares the whole error output, so one extra line from elsewhere fails the test.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void refused_data();
    void refused();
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

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
