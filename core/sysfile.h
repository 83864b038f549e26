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

// The code for a file that is neither a regular file nor a folder (a FIFO, a device, a socket):
// no errno value says it, and reading such a file may block for ever.
constexpr int kNotRegularFile = -1;

// A file open for reading; other programs may go on reading and writing it.
class ReadFile {
public:
    ReadFile() = default;
    ~ReadFile();
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;

    // Opens the existing regular file `name`, relative to the working directory, without
    // waiting (a FIFO has no writer to wait for). A folder gives EISDIR, any other kind of file
    // kNotRegularFile, an empty name ENOENT. An open file is closed first.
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

// Writes `data` as the whole file at `path` (the system's bytes of its name), through any
// symbolic links to where they lead. A regular file, or a new one, is written into a file
// that has no name until it is complete and flushed to the disk, then put in place of the old
// one, which keeps its mode; so a failure (a full disk, a kill) leaves the old file as it was
// and nothing beside it. A file the user may not write (EACCES, as the system judges it for
// the user, root included) is refused. A file with other hard links is written in place, so
// that every name keeps the sheet: its space is taken first, so that a full disk fails before
// any byte changes. A FIFO or character device is written straight through (never waiting
// for a reader: ENXIO without one); a block device, a socket or a folder is refused
// (kNotRegularFile, EISDIR).
int WriteWhole(const QByteArray& path, const QByteArray& data);
int WriteWhole(const QString& name, const QByteArray& data); // EncodeName(name)

// A file name from the system and back without loss: its UTF-8 decoded, each byte that is not
// UTF-8 kept as the lone surrogate U+DC80 + (byte - 0x80), which no decoded text holds (Qt's
// decoding would make it U+FFFD, and the file could not be named again).
QString DecodeName(const QByteArray& bytes);
QByteArray EncodeName(const QString& name);

// A file name as a one-line text: its UTF-8 as it stands, a byte that is not UTF-8 as \xNN,
// a control character as \n, \t or \xNN, a backslash doubled.
QString ShownName(const QByteArray& path);

// The system's text for the error `code`, in the user's language; for kNotRegularFile ours.
QString ErrorText(int code);

// A text of the C library in the encoding of the user's locale (LC_CTYPE), which is UTF-8 or an
// 8-bit code page such as ISO-8859-2. Qt's own local 8-bit decoding is UTF-8 on every Unix
// system, so it would break the letters of an 8-bit locale.
QString FromLocale(const char* text);

} // namespace sysfile
