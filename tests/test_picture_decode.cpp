// The picture loader reads the file at every call and decodes the plain bitmaps itself. Whatever
// the file holds, and however often it changes, the image must be the one Qt's reader gives for
// the bytes the file holds now.

#include "support.h"

#include "core/errors.h"
#include "ui/picture.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QTest>

#include <cstdint>

namespace {

void Put16(QByteArray& b, int at, std::uint16_t v)
{
    b[at] = static_cast<char>(v & 0xff);
    b[at + 1] = static_cast<char>(v >> 8);
}

void Put32(QByteArray& b, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

struct Header {
    int width = 3;
    int height = 2;
    int bits = 24;
    std::uint32_t offset = 54;
    std::uint32_t colours = 0;
    std::uint32_t compression = 0;
    std::int32_t dpm = 2835;
};

// A bitmap with a 40-byte info header and pixel bytes that differ everywhere, so that a swapped
// channel, a wrong row order or a missed row padding shows.
QByteArray Bitmap(const Header& h)
{
    const int rows = h.height < 0 ? -h.height : h.height;
    const int stride = (h.width * h.bits + 31) / 32 * 4;
    QByteArray b(static_cast<int>(h.offset) + stride * rows, '\0');
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 10, h.offset);
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<std::uint32_t>(h.width));
    Put32(b, 22, static_cast<std::uint32_t>(h.height));
    Put16(b, 26, 1);
    Put16(b, 28, static_cast<std::uint16_t>(h.bits));
    Put32(b, 30, h.compression);
    Put32(b, 38, static_cast<std::uint32_t>(h.dpm));
    Put32(b, 42, static_cast<std::uint32_t>(h.dpm * 2));
    Put32(b, 46, h.colours);
    // A palette where one is declared (grey ramp), then the pixels.
    for (std::uint32_t i = 0; i < h.colours && 54 + 4 * i + 3 < h.offset; ++i)
        for (int c = 0; c < 3; ++c)
            b[static_cast<int>(54 + 4 * i) + c] = static_cast<char>(i * 16);
    for (int i = static_cast<int>(h.offset); i < b.size(); ++i)
        b[i] = static_cast<char>((i * 37 + 11) & 0xff);
    return b;
}

QImage QtReads(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoTransform(false);
    return reader.read();
}

} // namespace

class TestPictureDecode : public QObject {
    Q_OBJECT
private slots:
    void plainBitmapsWithoutQtReader();
    void sameAsQtReader_data();
    void sameAsQtReader();
    void changedFileReadAgain();
};

// The shipped pictures, and a plain bitmap whose last row ends the file, are decoded by the
// loader itself: Qt's reader, which maps every image plugin, is not started (first in this
// process, before any test calls the reader).
void TestPictureDecode::plainBitmapsWithoutQtReader()
{
    QCOMPARE(support::ImagePluginsMapped(), 0);
    support::WorkDir dir;
    QStringList names = QDir(support::DataDir()).entryList({QStringLiteral("*.bmp")}, QDir::Files);
    QVERIFY(!names.isEmpty());
    dir.Write(QStringLiteral("plain.bmp"), Bitmap({5, 3}));
    names << QStringLiteral("plain.bmp");
    for (const QString& name : names)
        QVERIFY2(!picture::LoadBitmap(name).isNull(), qPrintable(name));
    QCOMPARE(support::ImagePluginsMapped(), 0);
}

void TestPictureDecode::sameAsQtReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Every picture the program ships: the loader decodes these itself.
    const QDir data(support::DataDir());
    const QStringList shipped = data.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    QVERIFY(shipped.size() >= 6);
    for (const QString& name : shipped) {
        QFile file(data.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(name)) << file.readAll();
    }
    auto row = [](const char* name, Header h) { QTest::newRow(name) << Bitmap(h); };
    row("1x1", {1, 1});
    row("rows padded (3 wide)", {3, 2});
    row("rows padded (5 wide)", {5, 3});
    row("rows unpadded (4 wide)", {4, 3});
    row("gap before the pixels", {5, 3, 24, 70});
    row("no resolution", {3, 2, 24, 54, 0, 0, 0});
    row("top row first", {3, -2});
    row("palette count on a 24-bit bitmap", {3, 2, 24, 54 + 16, 4});
    row("32-bit", {3, 2, 32});
    row("8-bit paletted", {3, 2, 8, 54 + 1024, 256});
    row("bit fields", {3, 2, 24, 54, 0, 3});
}

void TestPictureDecode::sameAsQtReader()
{
    QFETCH(QByteArray, bytes);
    support::WorkDir dir;
    dir.Write(QStringLiteral("picture.bmp"), bytes);
    const QImage expected = QtReads(bytes);

    QImage loaded;
    QString failure;
    try {
        loaded = picture::LoadBitmap(QStringLiteral("picture.bmp"));
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (expected.isNull()) {
        QCOMPARE(failure, QStringLiteral("Bitmap image is not valid"));
        return;
    }
    QCOMPARE(failure, QString());
    QCOMPARE(loaded.format(), expected.format());
    QCOMPARE(loaded.size(), expected.size());
    QCOMPARE(loaded.dotsPerMeterX(), expected.dotsPerMeterX());
    QCOMPARE(loaded.dotsPerMeterY(), expected.dotsPerMeterY());
    QVERIFY(loaded == expected);
}

// Equal sizes, so that only the pixels tell the two apart.
void TestPictureDecode::changedFileReadAgain()
{
    support::WorkDir dir;
    const QString name = QStringLiteral("picture.bmp");
    QByteArray first = Bitmap({4, 3});
    QByteArray second = first;
    second[60] = static_cast<char>(second[60] ^ 0x5a);
    QVERIFY(QtReads(first) != QtReads(second));
    auto load = [&](const QByteArray& bytes) {
        dir.Write(name, bytes);
        return picture::LoadBitmap(name);
    };
    QVERIFY(load(first) == QtReads(first));
    QVERIFY(load(second) == QtReads(second));
    QByteArray cut = second.left(second.size() - 1);
    QVERIFY_THROWS_EXCEPTION(errors::PictureError, load(cut));
    QVERIFY(load(first) == QtReads(first));
    QVERIFY(load(first) == QtReads(first));
}

QTEST_MAIN(TestPictureDecode)
#include "test_picture_decode.moc"
