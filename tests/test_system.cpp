// What the program takes from the system: the Windows-1250 table of the record texts, held
// against the C library's converter, and the system's error texts, which reach the user decoded
// as the user's locale writes them, also where that is an 8-bit code page.

#include "support.h"

#include "core/bytes.h"
#include "core/errors.h"
#include "core/recordfile.h"
#include "core/sysfile.h"
#include "ui/picture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <optional>
#include <chrono>
#include <thread>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The five bytes that Windows-1250 leaves unassigned.
const QList<int> kUnassigned = {0x81, 0x83, 0x88, 0x90, 0x98};

// One byte through iconv; -1 when iconv refuses it.
int IconvDecode(iconv_t cd, std::uint8_t byte)
{
    // The byte goes through a char buffer of its own because iconv moves the pointers and counts
    // it is given: inAt, inLeft, outAt and outLeft change in the call, in and out stay where they
    // are.
    char in[1] = {static_cast<char>(byte)};
    char32_t out[2] = {};
    char* inAt = in;
    auto* outAt = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    // A call without buffers puts the descriptor back into its initial state. The same descriptor
    // serves all 256 bytes, so a refused byte must leave nothing behind for the next one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // iconv answers (size_t)-1 for a byte it cannot convert. A byte left in the input counts as
    // refused too, since out[0] would then still be the zero it was made with.
    if (iconv(cd, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
        return -1;
    // The output is UTF-32LE, so taking out[0] as a number relies on a little-endian machine.
    return static_cast<int>(out[0]);
}

// A name whose one component is longer than any file system takes.
QString TooLongName()
{
    // 300 ASCII letters are 300 bytes in any locale's encoding, above the 255 that Linux allows
    // for one component, so opening the name ends with ENAMETOOLONG whatever the folder holds.
    return QString(300, QLatin1Char('x'));
}

// Runs the action and gives the text of the exception it throws, read as UTF-8 whatever the locale
// is. An action that throws nothing gives a null string, so a comparison with an expected message
// fails then too.
QString Failure(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot with a _data partner once
// per row of it. The locale belongs to the whole process, so a test that changes it has to put
// started_ back before the next one runs.
class TestSystem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windows1250AsIconv();
    void decodedInLocale_data();
    void decodedInLocale();
    void messagesInEightBitLocale();
    void writeWhole_data();
    void writeWhole();
    void shownName_data();
    void shownName();
    void onlyRegularFilesRead_data();
    void onlyRegularFilesRead();

private:
    // Makes the locale the C library's; false when the machine cannot have it.
    bool Use(const QByteArray& locale);

    // Holds the compiled locale and serves as LOCPATH while that locale is loaded. The folder is
    // deleted with the test object, after the last test has run.
    QTemporaryDir locales_;
    // Set once in initTestCase; while it is false, Use refuses the ISO-8859-2 locale and the tests
    // that need it are skipped.
    bool eightBit_ = false;
    // The name of the locale the process had before the first test, for setting it back.
    QByteArray started_;
};

void TestSystem::initTestCase()
{
    // With a null locale setlocale only asks. The answer is copied into a QByteArray because a
    // later setlocale call may overwrite the string it points to.
    started_ = std::setlocale(LC_ALL, nullptr);
    // An 8-bit Polish locale of the test's own, made where the system keeps none.
    const QString path = locales_.filePath(QStringLiteral("pl_PL.ISO-8859-2"));
    // An output name with a slash makes localedef write a folder at that path instead of adding to
    // the system's locale archive, so no special rights are needed.
    QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("pl_PL"), QStringLiteral("-f"),
                                                     QStringLiteral("ISO-8859-2"), path});
    // The file made decides, not the exit status, since localedef may end with a nonzero status
    // for mere warnings and still write the locale.
    eightBit_ = QFileInfo::exists(path + QStringLiteral("/LC_CTYPE"));
}

void TestSystem::cleanupTestCase()
{
    std::setlocale(LC_ALL, started_.constData());
}

// The change lasts after the return, so callers set started_ back themselves, and do so before
// their comparisons, because a failing QCOMPARE leaves the test function at once.
bool TestSystem::Use(const QByteArray& locale)
{
    // The name alone tells the locale made by initTestCase from those of the system, such as
    // pl_PL.UTF-8, which is looked up without LOCPATH.
    const bool own = locale.contains("ISO-8859-2");
    if (own && !eightBit_)
        return false;
    // The C library looks only in LOCPATH while it is set, and there only our own locale is.
    if (own)
        qputenv("LOCPATH", QFile::encodeName(locales_.path()));
    // LOCPATH matters only while setlocale loads the files; a loaded locale stays in use after the
    // variable is gone. On failure setlocale gives null and leaves the former locale in place.
    const bool made = std::setlocale(LC_ALL, locale.constData()) != nullptr;
    qunsetenv("LOCPATH");
    return made;
}

void TestSystem::windows1250AsIconv()
{
    // The target encoding comes first, the source second. Failure is the value -1 cast to iconv_t,
    // not a null pointer.
    const iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1250");
    if (cd == reinterpret_cast<iconv_t>(-1))
        QSKIP("the C library has no Windows-1250 converter");
    QList<int> refused;
    // The counter is an int, since an 8-bit one would wrap from 255 to 0 and never reach 256.
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        const int expected = IconvDecode(cd, b);
        const QChar ours = bytes::FromWindows1250(b);
        if (expected < 0) {
            // Unassigned: kept as the C1 control of the same value, so that no byte is lost.
            refused << byte;
            // For example 0x81, which iconv refuses, has to come out as U+0081.
            QCOMPARE(ours.unicode(), char16_t(byte));
            continue;
        }
        QVERIFY2(ours.unicode() == expected, qPrintable(QStringLiteral("byte 0x%1").arg(byte, 2, 16)));
        // The way back is asked for assigned bytes here: 0xB3 gives U+0142, and U+0142 must give
        // 0xB3 again.
        QCOMPARE(bytes::ToWindows1250(ours), b);
    }
    iconv_close(cd);
    // The loop collects refused bytes in ascending order, the order of kUnassigned. Without this
    // check a converter that refused more bytes would quietly take them out of the comparison
    // above.
    QCOMPARE(refused, kUnassigned);
}

void TestSystem::decodedInLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString city = QString::fromUtf8("łódź");
    QTest::newRow("UTF-8") << QByteArray("pl_PL.UTF-8") << city.toUtf8() << city;
    // The literal is split before the d because d is a hexadecimal digit and would be taken into
    // the escape \xf3. The same holds for the b after \xff below.
    QTest::newRow("ISO-8859-2") << QByteArray("pl_PL.ISO-8859-2") << QByteArray("\xb3\xf3" "d\xbc") << city;
    QTest::newRow("UTF-8, a stray byte") << QByteArray("pl_PL.UTF-8") << QByteArray("a\xff" "b")
                                         << QStringLiteral("a\uFFFDb");
    // 0xC5 opens a two-byte sequence whose second byte is missing; the loss shows as one
    // replacement character and the a before it stays.
    QTest::newRow("UTF-8, cut off") << QByteArray("pl_PL.UTF-8") << QByteArray("a\xc5") << QStringLiteral("a\uFFFD");
}

void TestSystem::decodedInLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    if (!Use(locale))
        QSKIP(qPrintable(QStringLiteral("no locale %1 here (localedef failed)").arg(QString::fromLatin1(locale))));
    // The decoding depends on the current locale, so it is done before started_ comes back, and
    // the result is compared only afterwards.
    const QString decoded = sysfile::FromLocale(bytes.constData());
    std::setlocale(LC_ALL, started_.constData());
    QCOMPARE(decoded, text);
}

// A data file and a picture that fail the same way give the user the same system text in an
// 8-bit locale as in UTF-8: letters and all.
void TestSystem::messagesInEightBitLocale()
{
    support::WorkDir dir;
    if (!Use("pl_PL.UTF-8"))
        QSKIP("no pl_PL.UTF-8 locale here");
    // Copied at once: strerror's text depends on the locale, and its buffer may be reused by the
    // call made below for the other locale.
    const QByteArray utf8Raw = std::strerror(ENAMETOOLONG);
    const QString expected = QString::fromUtf8(utf8Raw);
    if (!Use("pl_PL.ISO-8859-2"))
        QSKIP("no pl_PL.ISO-8859-2 locale here (localedef failed)");
    const QByteArray eightBitRaw = std::strerror(ENAMETOOLONG);
    // Equal bytes in both encodings mean that the message is plain ASCII. Decoding it wrongly
    // would then give the right text as well, so the comparison could prove nothing.
    if (eightBitRaw == utf8Raw) {
        std::setlocale(LC_ALL, started_.constData());
        QSKIP("the system's error texts have no letters outside ASCII here (no Polish messages installed)");
    }

    recordfile::RecordFile file;
    file.Assign(TooLongName());
    // Both failures are provoked while the 8-bit locale is still set, since the message is made
    // when the error occurs. started_ returns before the first comparison can leave the function.
    const QString record = Failure([&] { file.Reset(8); });
    const QString shown = Failure([] { picture::LoadBitmap(TooLongName()); });
    std::setlocale(LC_ALL, started_.constData());

    QCOMPARE(record, expected);
    // The record file's message is the system text alone, while the picture's ends with it after
    // the quoted name, a full stop and a blank.
    QVERIFY2(shown.endsWith(QStringLiteral("\". ") + expected), qPrintable(shown));
}

namespace {

// A file that cannot be opened gives a marker instead of an empty array, so that it is not
// mistaken for an empty file.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// lstat describes a link itself, not what it points to. When nothing has the name, the structure
// stays zeroed, and writeWhole takes st_mode 0 as "was not there".
struct stat StatOf(const QString& path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// Root may write a file whatever its mode: a refusal by mode is tried as the user nobody.
struct AsNobody {
    // Only the effective user changes; the real one stays root, which lets the destructor return.
    // Without root rights or without a user nobody, nothing changes and the test goes on as the
    // user it has.
    AsNobody()
    {
        const passwd* nobody = ::getpwnam("nobody");
        if (::geteuid() == 0 && nobody && ::seteuid(nobody->pw_uid) == 0)
            changed = true;
    }
    ~AsNobody()
    {
        // Going on as nobody would make the later tests fail for reasons of their own, so the
        // program ends here.
        if (changed && ::seteuid(0) != 0)
            qFatal("cannot return to root");
    }
    bool changed = false;
};

} // namespace

void TestSystem::writeWhole_data()
{
    // The kind selects what writeWhole sets up, and code is what WriteWhole must return: 0, an
    // errno value, or sysfile's own kNotRegularFile.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("new file") << "new" << 0;
    QTest::newRow("file of mode 0600 keeps it") << "0600" << 0;
    QTest::newRow("read-only file") << "read-only" << EACCES;
    QTest::newRow("symlink: the target is written") << "symlink" << 0;
    QTest::newRow("relative symlink into another folder") << "relative symlink" << 0;
    QTest::newRow("dangling symlink: made where it points") << "dangling" << 0;
    QTest::newRow("hard link: both names keep the sheet") << "hard link" << 0;
    QTest::newRow("character device written through") << "device" << 0;
    QTest::newRow("FIFO with a reader written through") << "fifo reader" << 0;
    // ENXIO is what a non-blocking open for writing gives on a FIFO that nobody reads; a blocking
    // open would wait for a reader instead.
    QTest::newRow("FIFO without a reader, no wait") << "fifo" << ENXIO;
    QTest::newRow("pipe by its descriptor, as /dev/stdout") << "pipe" << 0;
    QTest::newRow("socket") << "socket" << sysfile::kNotRegularFile;
    QTest::newRow("folder") << "folder" << EISDIR;
    // A name this long leaves no room for a suffix, so a temporary file named after it with
    // something added could not be made beside it.
    QTest::newRow("name of NAME_MAX bytes") << "long name" << 0;
    QTest::newRow("name not UTF-8") << "not utf-8" << 0;
}

// What a write replaces: only the content of a file the user may write, through links, keeping
// its mode; never the kind of file it is; and nothing left beside it.
void TestSystem::writeWhole()
{
    QFETCH(QString, kind);
    QFETCH(int, code);
    QTemporaryDir dir;
    // QTemporaryDir opens the folder to its owner alone. With 0777 the user nobody can reach it
    // and write in it, so a refusal in the read-only case comes from the file's mode, not from the
    // folder.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
    QTemporaryDir other;
    const QByteArray sheet = "%PDF-1.4 the new sheet";
    const QByteArray old = "the old file";
    QString name = dir.filePath(QStringLiteral("arkusz.pdf"));
    QString written = name; // where the sheet must land
    // These bytes are what WriteWhole gets. They stand for name except for the pipe and the name
    // that is not UTF-8, where path is set apart from it.
    QByteArray path = QFile::encodeName(name);
    // The mode is set after the content is written, so that 0444 does not stand in the way and the
    // umask does not alter the result.
    auto make = [](const QString& file, const QByteArray& bytes, int mode) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() &&
               ::chmod(QFile::encodeName(file).constData(), mode) == 0;
    };
    std::atomic<bool> stop{false};
    // Filled by the reader thread and looked at after the join, so it needs no lock.
    QByteArray read;
    std::thread reader;
    int socket = -1;
    if (kind == QLatin1String("0600")) {
        QVERIFY(make(name, old, 0600));
    } else if (kind == QLatin1String("read-only")) {
        QVERIFY(make(name, old, 0444));
    } else if (kind.endsWith(QLatin1String("symlink")) || kind == QLatin1String("dangling")) {
        written = other.filePath(QStringLiteral("cel.pdf"));
        // A dangling link keeps its target name but no file there; the write has to create it.
        if (kind != QLatin1String("dangling"))
            QVERIFY(make(written, old, 0640));
        // A relative target counts from the folder of the link, not from the working folder, so a
        // write that resolves it against the latter would miss cel.pdf.
        const QString target = kind == QLatin1String("relative symlink")
                                   ? QDir(dir.path()).relativeFilePath(written)
                                   : written;
        QVERIFY(QFile::link(target, name));
    } else if (kind == QLatin1String("hard link")) {
        written = dir.filePath(QStringLiteral("drugi.pdf"));
        QVERIFY(make(written, old, 0644));
        QVERIFY(::link(QFile::encodeName(written).constData(), path.constData()) == 0);
    } else if (kind == QLatin1String("device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), name));
        written = QStringLiteral("/dev/null");
    } else if (kind.startsWith(QLatin1String("fifo"))) {
        QVERIFY(::mkfifo(path.constData(), 0644) == 0);
        if (kind == QLatin1String("fifo reader")) {
            // A non-blocking open for reading succeeds at once without a writer, and from then on
            // the FIFO has the reader that the write needs.
            const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(fd >= 0);
            reader = std::thread([fd, &read, &stop] {
                char chunk[256];
                // Once the write has returned, what it wrote is in the pipe: read to its end.
                for (;;) {
                    // The flag is taken before the read. If it was already set and the read finds
                    // nothing, no more can come; asked after the read, it could hide bytes written
                    // in between.
                    const bool last = stop;
                    const ssize_t n = ::read(fd, chunk, sizeof chunk);
                    if (n > 0)
                        read.append(chunk, n);
                    else if (last)
                        break;
                    else
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                ::close(fd);
            });
        }
    } else if (kind == QLatin1String("pipe")) {
        // /proc/self/fd/N of a pipe is a link to no name ("pipe:[...]"): the pipe is written.
        int ends[2] = {-1, -1};
        QVERIFY(::pipe2(ends, O_CLOEXEC) == 0);
        // The write end is named through /proc, so it has to stay open until WriteWhole has
        // returned.
        path = "/proc/self/fd/" + QByteArray::number(ends[1]);
        const int readEnd = ends[0], writeEnd = ends[1];
        reader = std::thread([readEnd, writeEnd, &read, &stop] {
            char chunk[256];
            // The sheet's 22 bytes fit into the pipe's buffer, so the write need not wait for this
            // thread. Closing the write end before reading lets the read loop reach the end of the
            // data.
            while (!stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ::close(writeEnd);
            for (ssize_t n; (n = ::read(readEnd, chunk, sizeof chunk)) > 0;)
                read.append(chunk, n);
            ::close(readEnd);
        });
    } else if (kind == QLatin1String("socket")) {
        socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly less, so that a zero byte of the cleared structure remains after the copied
        // path.
        QVERIFY(path.size() < qsizetype(sizeof address.sun_path));
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        QVERIFY(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(name));
    } else if (kind == QLatin1String("long name")) {
        // With the four characters of ".pdf" the name has exactly NAME_MAX bytes, 251 + 4 = 255 on
        // Linux.
        name = written = dir.filePath(QString(NAME_MAX - 4, QLatin1Char('n')) + QStringLiteral(".pdf"));
        path = QFile::encodeName(name);
    } else if (kind == QLatin1String("not utf-8")) {
        path = QFile::encodeName(dir.path()) + "/\xff\xfe arkusz.pdf";
    }
    const struct stat before = StatOf(name);
    int failure = 0;
    {
        // The optional confines the change of user to the write: at the end of the block the user
        // is root again, and the checks can read everything.
        std::optional<AsNobody> nobody;
        if (kind == QLatin1String("read-only"))
            nobody.emplace();
        failure = sysfile::WriteWhole(path, sheet);
    }
    // The order is fixed: the write has returned, then the flag, then the join. The join also has
    // to come before the first comparison, since leaving the function with a joinable thread would
    // end the program.
    stop = true;
    if (reader.joinable())
        reader.join();
    if (socket >= 0)
        ::close(socket);
    QCOMPARE(failure, code);

    // Nothing beside what was there.
    QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    if (kind == QLatin1String("not utf-8")) {
        // Under its own bytes, not a decoded and re-encoded name.
        QCOMPARE(Bytes(QFile::decodeName(path)), QByteArray("<unreadable>")); // Qt's decoding loses the bytes
        const int fd = ::open(path.constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        char got[64] = {};
        // The buffer is larger than the sheet, so a file that is too long shows in the count as
        // well.
        QCOMPARE(::read(fd, got, sizeof got), ssize_t(sheet.size()));
        ::close(fd);
        QVERIFY(::unlink(path.constData()) == 0);
        // rmdir refuses a folder that still holds something, which serves as the check for
        // leftovers where Qt's listing would not give the name's bytes.
        QVERIFY(QDir().rmdir(dir.path())); // nothing else was beside it
        return;
    }
    QStringList expectedNames;
    if (kind != QLatin1String("pipe"))
        expectedNames << QFileInfo(name).fileName();
    if (kind == QLatin1String("hard link"))
        expectedNames << QStringLiteral("drugi.pdf");
    names.sort();
    expectedNames.sort();
    QCOMPARE(names, expectedNames);

    const struct stat after = StatOf(name);
    // The kind of file must be the same as before: a link stays a link, a FIFO a FIFO. For a new
    // file there is nothing to compare with.
    if (before.st_mode != 0)
        QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    if (kind == QLatin1String("read-only") || kind == QLatin1String("fifo")) {
        if (kind == QLatin1String("read-only"))
            QCOMPARE(Bytes(name), old);
        return;
    }
    if (code != 0)
        return;
    if (kind == QLatin1String("fifo reader") || kind == QLatin1String("pipe")) {
        QCOMPARE(read, sheet);
        return;
    }
    if (kind == QLatin1String("device")) {
        // A write that replaced the target by a new file would have turned the device into a
        // regular file.
        QVERIFY(S_ISCHR(StatOf(written).st_mode));
        return;
    }
    QCOMPARE(Bytes(written), sheet);
    const struct stat target = StatOf(written);
    QVERIFY(S_ISREG(target.st_mode));
    if (kind == QLatin1String("0600"))
        QCOMPARE(target.st_mode & 07777, mode_t(0600));
    if (kind == QLatin1String("symlink") || kind == QLatin1String("relative symlink"))
        QCOMPARE(target.st_mode & 07777, mode_t(0640));
    if (kind == QLatin1String("hard link")) {
        // Two links on the file show that it was written in place; a new file moved over one name
        // would have one link and leave the old sheet under the other.
        QCOMPARE(target.st_nlink, nlink_t(2));
        QCOMPARE(Bytes(name), sheet);
    }
    // The folder the link points into must hold the target alone, so no temporary file was left
    // there either.
    if (kind.contains(QLatin1String("symlink")) || kind == QLatin1String("dangling"))
        QCOMPARE(QDir(other.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("cel.pdf")});
}

void TestSystem::shownName_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("/tmp/M10.pdf") << QStringLiteral("/tmp/M10.pdf");
    QTest::newRow("Polish letters") << QString::fromUtf8("śruba ż.pdf").toUtf8() << QString::fromUtf8("śruba ż.pdf");
    QTest::newRow("bytes not UTF-8") << QByteArray("\xff\xfe.pdf") << QStringLiteral("\\xff\\xfe.pdf");
    QTest::newRow("cut-off sequence") << QByteArray("a\xc5.pdf") << QStringLiteral("a\\xc5.pdf");
    // C0 AF is a two-byte spelling of the slash, which UTF-8 forbids; it must not be shown as a
    // slash.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QStringLiteral("\\xc0\\xaf");
    QTest::newRow("newline and tab") << QByteArray("a\nb\tc") << QStringLiteral("a\\nb\\tc");
    QTest::newRow("escape character") << QByteArray("a\x1b[31m") << QStringLiteral("a\\x1b[31m");
    // A real backslash is doubled, so a name holding a backslash and an n looks different from one
    // holding a newline.
    QTest::newRow("backslash") << QByteArray("a\\n") << QStringLiteral("a\\\\n");
    // These three bytes would decode to U+DC80, half of a surrogate pair, which UTF-8 does not
    // allow.
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80") << QStringLiteral("\\xed\\xb2\\x80");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QStringLiteral("\\xf4\\x90\\x80\\x80");
    QTest::newRow("outside the basic plane") << QByteArray("\xf0\x9d\x9f\x8e") << QString::fromUtf8("\xf0\x9d\x9f\x8e");
}

void TestSystem::shownName()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, shown);
    QCOMPARE(sysfile::ShownName(path), shown);
    // Through a text and back, as the command line takes a name, without losing a byte.
    const QString text = sysfile::DecodeName(path);
    // The text form has to give back the same bytes, including those that are not UTF-8; for valid
    // UTF-8 it must also be the ordinary decoding.
    QCOMPARE(sysfile::EncodeName(text), path);
    if (QString::fromUtf8(path).toUtf8() == path)
        QCOMPARE(text, QString::fromUtf8(path));
}

void TestSystem::onlyRegularFilesRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("character device") << "device";
}

// A FIFO or device under a data file's or picture's name is refused at once, with the name.
void TestSystem::onlyRegularFilesRead()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("metryczne.dan"));
    const QByteArray path = QFile::encodeName(name);
    if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(path.constData(), 0644) == 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
    // Should an open wait for a writer, this one comes after a few seconds and ends the wait,
    // so that the test fails instead of hanging.
    std::atomic<bool> stop{false};
    std::thread release([&] {
        // 300 waits of 10 ms give the opens about three seconds, cut short as soon as stop is set.
        for (int i = 0; i < 300 && !stop; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // It repeats because two opens may wait, the data file's and the picture's. O_NONBLOCK
        // keeps this thread itself from waiting when nobody reads the FIFO.
        while (!stop) {
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    recordfile::RecordFile file;
    file.Assign(name);
    const QString record = Failure([&] { file.Reset(8); });
    const QString shown = Failure([&] { picture::LoadBitmap(name); });
    // Set before the join, since the thread runs until it sees the flag.
    stop = true;
    release.join();
    const QString reason = sysfile::ErrorText(sysfile::kNotRegularFile);
    QCOMPARE(record, QStringLiteral("Cannot open file \"%1\". %2").arg(name, reason));
    // The picture's message carries the name after cleanPath, the data file's the name as
    // assigned.
    QCOMPARE(shown, QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::cleanPath(name), reason));
}

QTEST_MAIN(TestSystem)
#include "test_system.moc"
