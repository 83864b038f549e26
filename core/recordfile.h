#pragma once
// Files of fixed-size binary records, read-only. A file variable is bound to a name once and
// opened for reading at each walk, as the data files are never written.

#include "core/sysfile.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace recordfile {

class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Binds the variable to a file name relative to the working directory. Opens nothing.
    void Assign(const QString& name);
    const QString& Name() const { return name_; }

    // Opens the existing file for reading with the given record size, at the first record.
    // Other programs may go on reading and writing the file. An open variable is closed first.
    // Throws errors::InOutError: "File not found", or the system's error text.
    void Reset(std::size_t recordSize);

    // Reads the next whole record into `record` (recordSize bytes). Throws "Read beyond end of
    // file" when less than one whole record is left.
    void Read(std::uint8_t* record);

    // True when the records read equal the whole records in the file; trailing bytes that do
    // not fill a record do not count.
    bool Eof();

    void Close();
    bool IsOpen() const { return file_.IsOpen(); }

private:
    QString name_;
    sysfile::ReadFile file_;
    std::size_t recordSize_ = 0;
    std::uint64_t position_ = 0; // records read since Reset()
};

// The two ways in which the families walk a data file. Each opens the file, reads whole
// records from the first one and closes it before returning. A walk that fails closes the file
// at once and lets the failure go on.

// Reads every record, testing for the end after each read: a file without one whole record
// fails at its first read.
void ListingWalk(RecordFile& file, std::size_t recordSize, const std::function<void(const std::uint8_t* record)>& use);

// Reads until `matches` accepts a record, with no end test: when no record matches, the read
// after the last record fails with "Read beyond end of file".
void LookupWalk(RecordFile& file, std::size_t recordSize,
                const std::function<bool(const std::uint8_t* record)>& matches);

} // namespace recordfile
