#include "core/recordfile.h"

#include "core/errors.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace recordfile {

namespace {

OpenMode g_mode = OpenMode::ReadOnly;

[[noreturn]] void ThrowSystemError(int code)
{
    if (code == ENOENT)
        throw errors::InOutError(errors::kFileNotFound);
    throw errors::InOutError(std::strerror(code));
}

} // namespace

void SetFileMode(OpenMode mode)
{
    g_mode = mode;
}

OpenMode FileMode()
{
    return g_mode;
}

RecordFile::~RecordFile()
{
    Close();
}

void RecordFile::Assign(const QString& name)
{
    Close();
    name_ = name;
}

void RecordFile::Reset(std::size_t recordSize)
{
    Close();
    const QByteArray path = QFile::encodeName(name_);
    if (path.isEmpty())
        ThrowSystemError(ENOENT);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ThrowSystemError(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int code = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        ThrowSystemError(code);
    }
    fd_ = fd;
    recordSize_ = recordSize;
    position_ = 0;
}

void RecordFile::Read(std::uint8_t* record)
{
    if (fd_ < 0)
        throw errors::InOutError(std::strerror(EBADF));
    std::size_t done = 0;
    const off_t start = static_cast<off_t>(position_ * recordSize_);
    while (done < recordSize_) {
        const ssize_t got = ::pread(fd_, record + done, recordSize_ - done, start + static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ThrowSystemError(errno);
        }
        if (got == 0)
            throw errors::InOutError(errors::kReadBeyondEnd);
        done += static_cast<std::size_t>(got);
    }
    ++position_;
}

bool RecordFile::Eof()
{
    if (fd_ < 0)
        throw errors::InOutError(std::strerror(EBADF));
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        ThrowSystemError(errno);
    const std::uint64_t whole = recordSize_ == 0 ? 0 : static_cast<std::uint64_t>(info.st_size) / recordSize_;
    return position_ >= whole;
}

void RecordFile::Close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void ListingWalk(RecordFile& file, std::size_t recordSize, const std::function<void(const std::uint8_t* record)>& use)
{
    std::vector<std::uint8_t> record(recordSize);
    try {
        file.Reset(recordSize);
        do {
            file.Read(record.data());
            use(record.data());
        } while (!file.Eof());
    } catch (...) {
        file.Close();
        throw;
    }
    file.Close();
}

void LookupWalk(RecordFile& file, std::size_t recordSize,
                const std::function<bool(const std::uint8_t* record)>& matches)
{
    std::vector<std::uint8_t> record(recordSize);
    try {
        file.Reset(recordSize);
        for (;;) {
            file.Read(record.data());
            if (matches(record.data()))
                break;
        }
    } catch (...) {
        file.Close();
        throw;
    }
    file.Close();
}

} // namespace recordfile
