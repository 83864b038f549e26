/*
 * Wraps the system's file calls so that failures come back as errno values, and repeats reads and
 * writes that a signal interrupted. A ReadFile owns one descriptor, with -1 meaning closed. ReadAt
 * takes its own offset and leaves the descriptor's position alone, while Next moves it, so the two
 * can be mixed. ReadWhole is built on ReadFile; WriteWhole works on a temporary file that takes
 * the final name only once complete.
 */
#include "core/sysfile.h"

#include <QFile>

#include <cerrno>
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
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info {};
    int failure = 0;
    // Opening a folder read-only succeeds, so it has to be turned away here. The code is kept in
    // `failure` because close may overwrite errno.
    if (::fstat(fd, &info) != 0)
        failure = errno;
    else if (S_ISDIR(info.st_mode))
        failure = EISDIR;
    if (failure != 0) {
        ::close(fd);
        return failure;
    }
    // Stored only after the checks, so a failed Open leaves the object closed.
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

int WriteWhole(const QString& name, const QByteArray& data)
{
    const QByteArray path = QFile::encodeName(name);
    if (path.isEmpty())
        return ENOENT;
    // The temporary file shares the target's folder because rename cannot cross file systems.
    // mkostemp overwrites the X's in place, so `temporary` then holds the real name for the rename
    // or the unlink.
    QByteArray temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int failure = 0;
    for (qsizetype done = 0; failure == 0 && done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<std::size_t>(data.size() - done));
        if (n >= 0)
            done += n;
        else if (errno != EINTR)
            failure = errno;
    }
    // A full disk may show only here, when the data reach it.
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    // mkostemp makes the file readable by the owner alone; the sheet is an ordinary document.
    if (failure == 0) {
        // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
        // the file mode 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0)
            failure = errno;
    }
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && ::rename(temporary.constData(), path.constData()) != 0)
        failure = errno;
    if (failure != 0)
        ::unlink(temporary.constData());
    return failure;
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
