#include "ui/picture.h"

#include "core/errors.h"
#include "core/sysfile.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QtEndian>

#include <cstdint>

namespace picture {

namespace {

// Larger files are not pictures of ours; reading them whole would only cost memory.
constexpr qint64 kLargestPicture = 64 * 1024 * 1024;

std::uint32_t U32(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

std::uint16_t U16(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

// Qt's reader shows whatever rows a cut-off file still holds; a bitmap whose uncompressed
// pixel rows do not all fit in the file is not a valid one.
bool PixelsFit(const QByteArray& data)
{
    constexpr int kHeaders = 14 + 40;
    if (data.size() < kHeaders || U32(data, 14) < 40)
        return true; // older or odd headers are the reader's to judge
    const std::uint32_t compression = U32(data, 30);
    if (compression != 0 && compression != 3)
        return true; // run-length data has no fixed size
    const std::int64_t width = static_cast<std::int32_t>(U32(data, 18));
    const std::int64_t height = static_cast<std::int32_t>(U32(data, 22));
    const std::int64_t bits = U16(data, 28);
    if (width <= 0 || height == 0 || width > (1 << 20) || bits > 64)
        return true;
    const std::int64_t stride = (width * bits + 31) / 32 * 4;
    const std::int64_t rows = height < 0 ? -height : height;
    return static_cast<std::int64_t>(U32(data, 10)) + stride * rows <= data.size();
}

QImage Decode(QByteArray& data)
{
    if (data.size() > kLargestPicture || !data.startsWith("BM") || !PixelsFit(data))
        return {};
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoTransform(false);
    return reader.read();
}

// Qt's reader looks its handler up among the image plugins at every call and converts each
// pixel through colour masks: decoding a picture again at every page switch took the switch past
// what an event may cost. The file is still read each time, so its failures stay as they are;
// its image is decoded again only when its bytes changed.
struct Decoded {
    QByteArray bytes;
    QImage image;
};

QHash<QString, Decoded>& LastDecoded()
{
    static QHash<QString, Decoded> decoded;
    return decoded;
}

} // namespace

QString CannotOpenMessage(const QString& name, int code)
{
    QString reason = sysfile::ErrorText(code);
    while (!reason.isEmpty() && (reason.endsWith(QLatin1Char(' ')) || reason.endsWith(QLatin1Char('.'))))
        reason.chop(1);
    const QString full = QDir::cleanPath(QDir::current().absoluteFilePath(name));
    return QStringLiteral("Cannot open file \"%1\". %2").arg(full, reason);
}

QImage LoadBitmap(const QString& name)
{
    QByteArray data;
    if (const int failure = sysfile::ReadWhole(name, kLargestPicture, data))
        throw errors::PictureError(CannotOpenMessage(name, failure).toStdString());
    Decoded& last = LastDecoded()[name];
    if (last.image.isNull() || last.bytes != data) {
        last = Decoded{data, Decode(data)};
        if (last.image.isNull()) {
            LastDecoded().remove(name);
            throw errors::PictureError(errors::kBitmapNotValid);
        }
    }
    return last.image;
}

} // namespace picture
