#include "ui/picture.h"

#include "core/errors.h"
#include "core/sysfile.h"

#include <QBuffer>
#include <QDir>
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

// The pictures the program ships are uncompressed 24-bit bitmaps with their rows bottom-up:
// their pixels are taken as they stand, as Qt's reader would take them. Anything else is left to
// Qt's reader, which looks its handler up among the image plugins (loading each of them) and
// converts every pixel through colour masks: most of a page switch, and a part of start-up.
QImage Plain24(const QByteArray& data)
{
    constexpr std::uint32_t kHeaders = 14 + 40;
    if (static_cast<std::uint64_t>(data.size()) < kHeaders || U32(data, 14) != 40 || U16(data, 26) != 1 ||
        U16(data, 28) != 24 || U32(data, 30) != 0 || U32(data, 46) != 0)
        return {};
    const std::int32_t width = static_cast<std::int32_t>(U32(data, 18));
    const std::int32_t height = static_cast<std::int32_t>(U32(data, 22));
    const std::uint32_t offset = U32(data, 10);
    if (width <= 0 || height <= 0 || width > (1 << 20) || height > (1 << 20) || offset < kHeaders)
        return {};
    const std::int64_t stride = (static_cast<std::int64_t>(width) * 3 + 3) / 4 * 4;
    if (static_cast<std::int64_t>(offset) + stride * height > data.size())
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(data.constData()) + offset;
    for (std::int32_t row = 0; row < height; ++row) {
        const std::uint8_t* from = pixels + stride * (height - 1 - row);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (std::int32_t x = 0; x < width; ++x, from += 3)
            to[x] = qRgb(from[2], from[1], from[0]);
    }
    image.setDotsPerMeterX(static_cast<std::int32_t>(U32(data, 38)));
    image.setDotsPerMeterY(static_cast<std::int32_t>(U32(data, 42)));
    return image;
}

QImage Decode(QByteArray& data)
{
    if (data.size() > kLargestPicture || !data.startsWith("BM") || !PixelsFit(data))
        return {};
    if (QImage plain = Plain24(data); !plain.isNull())
        return plain;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoTransform(false);
    return reader.read();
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
    // Read and decoded at every call, so that a changed file shows as it is now; the shipped
    // pictures decode in a small part of a page switch.
    QImage image = Decode(data);
    if (image.isNull())
        throw errors::PictureError(errors::kBitmapNotValid);
    return image;
}

} // namespace picture
