#pragma once
// The program's one door to the system's file calls: the data files and the pictures are read
// here and nowhere else, and the system's error texts are decoded here, one way for every
// message. Failures are the system's error codes (errno values), 0 for none; the callers turn
// them into their own messages.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace sysfile {

// A file open for reading; other programs may go on reading and writing it.
class ReadFile {
public:
    ReadFile() = default;
    ~ReadFile();
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;

    // Opens the existing file `name`, relative to the working directory. A folder gives EISDIR,
    // an empty name ENOENT. An open file is closed first.
    int Open(const QString& name);
    bool IsOpen() const { return fd_ >= 0; }
    // Reads up to `size` bytes at `offset` into `buffer`; `got` is less than `size` only at
    // the end of the file.
    int ReadAt(std::uint64_t offset, void* buffer, std::size_t size, std::size_t& got);
    // Reads up to `size` bytes from where the last call of Next stopped (the start at first);
    // `got` is 0 at the end. Works on files that cannot seek, too.
    int Next(void* buffer, std::size_t size, std::size_t& got);
    // The file's length in bytes now.
    int Size(std::uint64_t& size);
    void Close();

private:
    int fd_ = -1;
};

// The whole file `name`, read until its end or until it holds more than `limit` bytes, so that
// the caller sees a larger file as larger than `limit`.
int ReadWhole(const QString& name, qint64 limit, QByteArray& data);

// Writes `data` as the whole file `name`: into a new file beside it, flushed to the disk, then
// renamed over `name`, so that a failure (no permission, a full disk) leaves `name` as it was
// and no partial file behind.
int WriteWhole(const QString& name, const QByteArray& data);

// The system's text for the error `code`, in the user's language.
QString ErrorText(int code);

// A text of the C library in the encoding of the user's locale (LC_CTYPE), which is UTF-8 or an
// 8-bit code page such as ISO-8859-2. Qt's own local 8-bit decoding is UTF-8 on every Unix
// system, so it would break the letters of an 8-bit locale.
QString FromLocale(const char* text);

} // namespace sysfile
