#include "ui/picture.h"

#include "core/errors.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picture {

namespace {

// Larger files are not pictures of ours; reading them whole would only cost memory.
constexpr qint64 kLargestPicture = 64 * 1024 * 1024;

std::uint32_t U32(const QByteArray& data, int offset)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(data[offset + i]);
    return v;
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
    const std::int64_t bits = static_cast<std::uint8_t>(data[28]) | (static_cast<std::uint8_t>(data[29]) << 8);
    if (width <= 0 || height == 0 || width > (1 << 20) || bits > 64)
        return true;
    const std::int64_t stride = (width * bits + 31) / 32 * 4;
    const std::int64_t rows = height < 0 ? -height : height;
    return static_cast<std::int64_t>(U32(data, 10)) + stride * rows <= data.size();
}

std::uint16_t U16(const QByteArray& data, int offset)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[offset]) |
                                      (static_cast<std::uint8_t>(data[offset + 1]) << 8));
}

// The pictures in data/ are uncompressed 24-bit bitmaps, bottom row first. Qt's reader looks its
// handler up among the image plugins at every call and converts each pixel through colour
// masks, two thirds of a page switch; these are copied row by row instead, into the image the
// reader would give (RGB32, the file's resolution). Any other bitmap is left to the reader: a
// null image means "not this kind".
QImage DecodePlain24(const QByteArray& data)
{
    constexpr int kHeaders = 14 + 40;
    if (data.size() < kHeaders || U32(data, 14) != 40)
        return {};
    const std::int64_t width = static_cast<std::int32_t>(U32(data, 18));
    const std::int64_t height = static_cast<std::int32_t>(U32(data, 22));
    const std::int64_t offset = U32(data, 10);
    if (U16(data, 26) != 1 || U16(data, 28) != 24 || U32(data, 30) != 0 || U32(data, 46) != 0 || width <= 0 ||
        height <= 0 || width > 32767 || height > 32767 || offset < kHeaders)
        return {};
    const std::int64_t stride = (width * 24 + 31) / 32 * 4;
    if (offset + stride * height > data.size())
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.setDotsPerMeterX(static_cast<std::int32_t>(U32(data, 38)));
    image.setDotsPerMeterY(static_cast<std::int32_t>(U32(data, 42)));
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(data.constData()) + offset;
    const int columns = static_cast<int>(width);
    for (int y = 0; y < static_cast<int>(height); ++y) {
        const std::uint8_t* in = pixels + (height - 1 - y) * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < columns; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

[[noreturn]] void ThrowCannotOpen(const QString& name, int code)
{
    throw errors::PictureError(CannotOpenMessage(name, code).toStdString());
}

} // namespace

QString CannotOpenMessage(const QString& name, int code)
{
    QString reason = QString::fromLocal8Bit(std::strerror(code));
    while (!reason.isEmpty() && (reason.endsWith(QLatin1Char(' ')) || reason.endsWith(QLatin1Char('.'))))
        reason.chop(1);
    const QString full = QDir::cleanPath(QDir::current().absoluteFilePath(name));
    return QStringLiteral("Cannot open file \"%1\". %2").arg(full, reason);
}

QImage LoadBitmap(const QString& name)
{
    const QByteArray path = QFile::encodeName(name);
    const int fd = path.isEmpty() ? -1 : ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ThrowCannotOpen(name, path.isEmpty() ? ENOENT : errno);

    QByteArray data;
    int failure = 0;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        failure = errno;
    } else if (S_ISDIR(info.st_mode)) {
        failure = EISDIR;
    } else {
        data.reserve(static_cast<qsizetype>(qBound(qint64(0), qint64(info.st_size), kLargestPicture + 1)));
        char chunk[65536];
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                failure = errno;
                break;
            }
            if (got == 0)
                break;
            data.append(chunk, got);
            if (data.size() > kLargestPicture)
                break;
        }
    }
    ::close(fd);
    if (failure != 0)
        ThrowCannotOpen(name, failure);

    QImage image;
    const bool bitmap = data.size() <= kLargestPicture && data.startsWith("BM") && PixelsFit(data);
    if (bitmap)
        image = DecodePlain24(data);
    if (bitmap && image.isNull()) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        reader.setAutoTransform(false);
        image = reader.read();
    }
    if (image.isNull())
        throw errors::PictureError(errors::kBitmapNotValid);
    return image;
}

} // namespace picture
