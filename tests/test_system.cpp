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

#include <cerrno>
#include <clocale>
#include <cstring>
#include <iconv.h>

namespace {

// The five bytes that Windows-1250 leaves unassigned.
const QList<int> kUnassigned = {0x81, 0x83, 0x88, 0x90, 0x98};

// One byte through iconv; -1 when iconv refuses it.
int IconvDecode(iconv_t cd, std::uint8_t byte)
{
    char in[1] = {static_cast<char>(byte)};
    char32_t out[2] = {};
    char* inAt = in;
    auto* outAt = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
        return -1;
    return static_cast<int>(out[0]);
}

// A name whose one component is longer than any file system takes.
QString TooLongName()
{
    return QString(300, QLatin1Char('x'));
}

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

class TestSystem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windows1250AsIconv();
    void decodedInLocale_data();
    void decodedInLocale();
    void messagesInEightBitLocale();

private:
    // Makes the locale the C library's; false when the machine cannot have it.
    bool Use(const QByteArray& locale);

    QTemporaryDir locales_;
    bool eightBit_ = false;
    QByteArray started_;
};

void TestSystem::initTestCase()
{
    started_ = std::setlocale(LC_ALL, nullptr);
    // An 8-bit Polish locale of the test's own, made where the system keeps none.
    const QString path = locales_.filePath(QStringLiteral("pl_PL.ISO-8859-2"));
    QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("pl_PL"), QStringLiteral("-f"),
                                                     QStringLiteral("ISO-8859-2"), path});
    eightBit_ = QFileInfo::exists(path + QStringLiteral("/LC_CTYPE"));
}

void TestSystem::cleanupTestCase()
{
    std::setlocale(LC_ALL, started_.constData());
}

bool TestSystem::Use(const QByteArray& locale)
{
    const bool own = locale.contains("ISO-8859-2");
    if (own && !eightBit_)
        return false;
    // The C library looks only in LOCPATH while it is set, and there only our own locale is.
    if (own)
        qputenv("LOCPATH", QFile::encodeName(locales_.path()));
    const bool made = std::setlocale(LC_ALL, locale.constData()) != nullptr;
    qunsetenv("LOCPATH");
    return made;
}

void TestSystem::windows1250AsIconv()
{
    const iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1250");
    if (cd == reinterpret_cast<iconv_t>(-1))
        QSKIP("the C library has no Windows-1250 converter");
    QList<int> refused;
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        const int expected = IconvDecode(cd, b);
        const QChar ours = bytes::FromWindows1250(b);
        if (expected < 0) {
            // Unassigned: kept as the C1 control of the same value, so that no byte is lost.
            refused << byte;
            QCOMPARE(ours.unicode(), char16_t(byte));
            continue;
        }
        QVERIFY2(ours.unicode() == expected, qPrintable(QStringLiteral("byte 0x%1").arg(byte, 2, 16)));
        QCOMPARE(bytes::ToWindows1250(ours), b);
    }
    iconv_close(cd);
    QCOMPARE(refused, kUnassigned);
}

void TestSystem::decodedInLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString city = QString::fromUtf8("łódź");
    QTest::newRow("UTF-8") << QByteArray("pl_PL.UTF-8") << city.toUtf8() << city;
    QTest::newRow("ISO-8859-2") << QByteArray("pl_PL.ISO-8859-2") << QByteArray("\xb3\xf3" "d\xbc") << city;
    QTest::newRow("UTF-8, a stray byte") << QByteArray("pl_PL.UTF-8") << QByteArray("a\xff" "b")
                                         << QStringLiteral("a\uFFFDb");
    QTest::newRow("UTF-8, cut off") << QByteArray("pl_PL.UTF-8") << QByteArray("a\xc5") << QStringLiteral("a\uFFFD");
}

void TestSystem::decodedInLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    if (!Use(locale))
        QSKIP(qPrintable(QStringLiteral("no locale %1 here (localedef failed)").arg(QString::fromLatin1(locale))));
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
    const QByteArray utf8Raw = std::strerror(ENAMETOOLONG);
    const QString expected = QString::fromUtf8(utf8Raw);
    if (!Use("pl_PL.ISO-8859-2"))
        QSKIP("no pl_PL.ISO-8859-2 locale here (localedef failed)");
    const QByteArray eightBitRaw = std::strerror(ENAMETOOLONG);
    if (eightBitRaw == utf8Raw) {
        std::setlocale(LC_ALL, started_.constData());
        QSKIP("the system's error texts have no letters outside ASCII here (no Polish messages installed)");
    }

    recordfile::RecordFile file;
    file.Assign(TooLongName());
    const QString record = Failure([&] { file.Reset(8); });
    const QString shown = Failure([] { picture::LoadBitmap(TooLongName()); });
    std::setlocale(LC_ALL, started_.constData());

    QCOMPARE(record, expected);
    QVERIFY2(shown.endsWith(QStringLiteral("\". ") + expected), qPrintable(shown));
}

QTEST_MAIN(TestSystem)
#include "test_system.moc"
