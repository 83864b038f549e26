#include "ui/picture.h"

#include "core/errors.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picture {

namespace {

// Larger files are not pictures of ours; reading them whole would only cost memory.
constexpr qint64 kLargestPicture = 64 * 1024 * 1024;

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
    if (data.size() <= kLargestPicture && data.startsWith("BM")) {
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
