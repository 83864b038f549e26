#include "core/sysfile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sysfile {

ReadFile::~ReadFile()
{
    Close();
}

int ReadFile::Open(const QString& name)
{
    Close();
    const QByteArray path = QFile::encodeName(name);
    if (path.isEmpty())
        return ENOENT;
    // Without O_NONBLOCK a FIFO's open waits for a writer; on a regular file it changes nothing.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    struct stat info {};
    int failure = 0;
    if (::fstat(fd, &info) != 0)
        failure = errno;
    else if (S_ISDIR(info.st_mode))
        failure = EISDIR;
    else if (!S_ISREG(info.st_mode))
        failure = kNotRegularFile;
    if (failure != 0) {
        ::close(fd);
        return failure;
    }
    fd_ = fd;
    return 0;
}

int ReadFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t size, std::size_t& got)
{
    got = 0;
    if (fd_ < 0)
        return EBADF;
    auto* bytes = static_cast<char*>(buffer);
    // One pread may deliver less than asked for before the end of the file. If 100 bytes are
    // wanted and 60 arrive, the next call asks for 40 at offset + 60.
    while (got < size) {
        const ssize_t n = ::pread(fd_, bytes + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return 0;
}

int ReadFile::Next(void* buffer, std::size_t size, std::size_t& got)
{
    got = 0;
    if (fd_ < 0)
        return EBADF;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) {
            got = static_cast<std::size_t>(n);
            return 0;
        }
        if (errno != EINTR)
            return errno;
    }
}

int ReadFile::Size(std::uint64_t& size)
{
    size = 0;
    if (fd_ < 0)
        return EBADF;
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        return errno;
    size = static_cast<std::uint64_t>(info.st_size);
    return 0;
}

void ReadFile::Close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

namespace {

int WriteAll(int fd, const QByteArray& data, off_t offset, bool positioned)
{
    for (qsizetype done = 0; done < data.size();) {
        const char* from = data.constData() + done;
        const auto left = static_cast<std::size_t>(data.size() - done);
        const ssize_t n = positioned ? ::pwrite(fd, from, left, offset + done) : ::write(fd, from, left);
        if (n >= 0)
            done += n;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Where `path` leads through its symbolic links (a link's own folder for a relative one); a
// path whose end does not exist yet is where the new file goes.
int Resolve(QByteArray& path, struct stat& info, bool& exists)
{
    for (int hops = 0; hops < 40; ++hops) {
        if (::lstat(path.constData(), &info) != 0) {
            if (errno != ENOENT)
                return errno;
            exists = false;
            return 0;
        }
        if (!S_ISLNK(info.st_mode)) {
            exists = true;
            return 0;
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), static_cast<std::size_t>(target.size()));
        if (n < 0)
            return errno;
        if (n >= target.size())
            return ENAMETOOLONG;
        target.truncate(n);
        path = target.startsWith('/') ? target : FolderOf(path) + '/' + target;
    }
    return ELOOP;
}

// Straight into a FIFO or character device, which cannot be replaced. Without a reader a
// FIFO's open fails at once (ENXIO) instead of waiting.
int WriteThrough(const QByteArray& path, const QByteArray& data)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno;
    int failure = 0;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        failure = errno;
    else if (!S_ISFIFO(info.st_mode) && !S_ISCHR(info.st_mode))
        failure = kNotRegularFile; // replaced by something else since it was looked at
    // A reader is there: wait for it as it reads, as any writer of a pipe does.
    else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        failure = errno;
    if (failure == 0)
        failure = WriteAll(fd, data, 0, false);
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    return failure;
}

// In place, for a file that other names share: every name keeps the new sheet.
int WriteInPlace(const QByteArray& path, const QByteArray& data)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    int failure = 0;
    // The space first: a full disk fails here, before the old content is touched. A file
    // system that cannot reserve space says so (EOPNOTSUPP) and is written without.
    if (!data.isEmpty() && ::fallocate(fd, 0, 0, static_cast<off_t>(data.size())) != 0 && errno != EOPNOTSUPP)
        failure = errno;
    if (failure == 0)
        failure = WriteAll(fd, data, 0, true);
    if (failure == 0 && ::ftruncate(fd, static_cast<off_t>(data.size())) != 0)
        failure = errno;
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    return failure;
}

// A new file in `folder`: one without a name where the file system offers it (so a kill leaves
// nothing), else one named as ours and removed on failure. `named` is then its name.
int NewFile(const QByteArray& folder, int& fd, QByteArray& named)
{
    named.clear();
    fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0)
        return 0;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return errno;
    QByteArray name = folder + "/.tarnex-sheet-XXXXXX";
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    named = name;
    return 0;
}

// Links the nameless file `fd` (or renames `named`) over `path`. A nameless file needs a name
// of its own first, as no call links a file over another: it has one for two calls.
int PutInPlace(int fd, const QByteArray& named, const QByteArray& folder, const QByteArray& path)
{
    if (!named.isEmpty())
        return ::rename(named.constData(), path.constData()) == 0 ? 0 : errno;
    const QByteArray proc = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The link claims the name, and fails if it was taken.
        const QByteArray name =
            folder + "/.tarnex-sheet-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        if (::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        if (::rename(name.constData(), path.constData()) != 0) {
            const int failure = errno;
            ::unlink(name.constData());
            return failure;
        }
        return 0;
    }
    return EEXIST;
}

} // namespace

int WriteWhole(const QByteArray& given, const QByteArray& data)
{
    if (given.isEmpty())
        return ENOENT;
    QByteArray path = given;
    struct stat info {};
    bool exists = ::stat(path.constData(), &info) == 0;
    if (!exists && errno != ENOENT)
        return errno;
    // What the name leads to decides. A FIFO or device is opened by the name as given: the
    // system's own links (/dev/stdout to /proc/self/fd/1 to a pipe) lead nowhere a name can.
    if (exists && (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)))
        return WriteThrough(path, data);
    if (exists && S_ISDIR(info.st_mode))
        return EISDIR;
    if (exists && !S_ISREG(info.st_mode))
        return kNotRegularFile;
    // The file to replace, or the place a dangling link points to for a new one.
    if (exists) {
        char* real = ::realpath(given.constData(), nullptr);
        if (real == nullptr)
            return errno;
        path = QByteArray(real);
        std::free(real);
    } else if (const int failure = Resolve(path, info, exists)) {
        return failure;
    } else if (exists) {
        return EEXIST; // made between the two looks: not ours to replace
    }
    mode_t mode = 0;
    if (exists) {
        // The folder's permission would let a replacement through; the file's own is the user's word.
        if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
            return errno;
        if (info.st_nlink > 1)
            return WriteInPlace(path, data);
        mode = info.st_mode & 0777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const QByteArray folder = FolderOf(path);
    int fd = -1;
    QByteArray named;
    if (const int failure = NewFile(folder, fd, named))
        return failure;
    int failure = WriteAll(fd, data, 0, false);
    // A full disk may show only here, when the data reach it.
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    if (failure == 0 && ::fchmod(fd, mode) != 0)
        failure = errno;
    if (failure == 0)
        failure = PutInPlace(fd, named, folder, path);
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0 && !named.isEmpty())
        ::unlink(named.constData());
    return failure;
}

int WriteWhole(const QString& name, const QByteArray& data)
{
    return WriteWhole(EncodeName(name), data);
}

namespace {

// The length of the well-formed UTF-8 sequence at `at`, 0 when none starts there.
qsizetype Utf8Length(const QByteArray& bytes, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    char32_t low = 0x80, high = 0xBF; // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[at + i]);
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

} // namespace

QString DecodeName(const QByteArray& bytes)
{
    QString name;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = Utf8Length(bytes, i);
        if (length == 0) {
            name += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + i, length);
        i += length;
    }
    return name;
}

QByteArray EncodeName(const QString& name)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isLowSurrogate() && c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF &&
            (i == 0 || !name.at(i - 1).isHighSurrogate())) {
            bytes += static_cast<char>(c.unicode() - 0xDC00);
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate() ? 2 : 1;
        bytes += QStringView(name).mid(i, length).toUtf8();
        i += length - 1;
    }
    return bytes;
}

QString ShownName(const QByteArray& path)
{
    QString shown;
    for (qsizetype i = 0; i < path.size();) {
        const auto byte = static_cast<unsigned char>(path[i]);
        const qsizetype length = Utf8Length(path, i);
        const QString decoded = length > 0 ? QString::fromUtf8(path.constData() + i, length) : QString();
        if (length > 0 && !(decoded.size() == 1 && decoded.at(0).category() == QChar::Other_Control)) {
            shown += byte == '\\' ? QStringLiteral("\\\\") : decoded;
            i += length;
            continue;
        }
        if (byte == '\n')
            shown += QStringLiteral("\\n");
        else if (byte == '\t')
            shown += QStringLiteral("\\t");
        else
            shown += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        ++i;
    }
    return shown;
}

int ReadWhole(const QString& name, qint64 limit, QByteArray& data)
{
    data.clear();
    ReadFile file;
    if (const int failure = file.Open(name))
        return failure;
    std::uint64_t size = 0;
    if (const int failure = file.Size(size))
        return failure;
    // The size is only a hint for the allocation, capped at limit + 1; the loop below finds the
    // real end by reading.
    data.reserve(static_cast<qsizetype>(qMin<std::uint64_t>(size, static_cast<std::uint64_t>(limit) + 1)));
    char chunk[65536];
    // Chunks are appended whole, so the result can pass the limit by more than one byte: with a
    // limit of 10, a 100-byte file read in one go gives 100 bytes.
    while (data.size() <= limit) {
        std::size_t got = 0;
        if (const int failure = file.Next(chunk, sizeof chunk, got))
            return failure;
        if (got == 0)
            break;
        data.append(chunk, static_cast<qsizetype>(got));
    }
    return 0;
}

QString ErrorText(int code)
{
    if (code == kNotRegularFile)
        return QStringLiteral("To nie jest zwykły plik");
    return FromLocale(std::strerror(code));
}

QString FromLocale(const char* text)
{
    QString decoded;
    std::mbstate_t state{};
    const char* at = text;
    std::size_t left = std::strlen(text);
    while (left > 0) {
        wchar_t ch = 0;
        const std::size_t used = std::mbrtowc(&ch, at, left, &state);
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
            // A byte that the locale's encoding does not know, or a cut-off sequence.
            decoded.append(QChar::ReplacementCharacter);
            // The conversion state is undefined after an invalid sequence, so it starts afresh.
            // Skipping a single byte lets decoding pick up at the next valid character.
            state = std::mbstate_t{};
            ++at;
            --left;
            continue;
        }
        // wchar_t is a UTF-32 code point with glibc.
        const char32_t point = static_cast<char32_t>(ch);
        decoded.append(QString::fromUcs4(&point, 1));
        at += used;
        left -= used;
    }
    return decoded;
}

} // namespace sysfile
