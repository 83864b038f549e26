#pragma once
// Files of fixed-size binary records, read-only. A file variable is bound to a name once and
// opened for reading at each walk, as the data files are never written.

#include "core/sysfile.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace recordfile {

class Kept;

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
    bool IsOpen() const { return file_.IsOpen() || open_; }

    struct Snapshot;
    // Open in a Kept scope: the file's bytes as the scope's first walk read them; else nullptr.
    Snapshot* KeptBytes();

private:
    QString name_;
    sysfile::ReadFile file_;
    std::size_t recordSize_ = 0;
    std::uint64_t position_ = 0; // records read since Reset()
    std::shared_ptr<Snapshot> kept_;
    bool open_ = false; // open on the kept bytes
    friend class Kept;
};

// While one of these lives, each file is read once, whole, by its first walk, and every walk
// after it reads those bytes: a search that looks up every size of a family reads the family's
// file once instead of once per size. The walks fail as they would on the file itself; a file
// that changes during the scope is seen as it was. Scopes nest; the outermost one's end lets
// go of the bytes, and the next scope reads the files again. One thread only.
class Kept {
public:
    Kept();
    ~Kept();
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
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

// The same look-up, where every record that `matches` accepts has the key `key` (equal keys
// need not match: a hash serves), its field's key by `keyOf`. In a Kept scope only the records
// with that key are tried, in the file's order, through an index made once per scope; outside
// one the key is not used. The walk fails as the plain one does, also when no record has the key.
struct Field {
    std::size_t offset = 0;
    std::size_t capacity = 0; // of a short string
};
using KeyOf = std::size_t (*)(const std::uint8_t* record, Field field);
void LookupWalk(RecordFile& file, std::size_t recordSize, KeyOf keyOf, Field field, std::size_t key,
                const std::function<bool(const std::uint8_t* record)>& matches);

// Keys of the fields that look-ups compare: a value as a double compares it (0 and -0 alike),
// a short string as decoded.
std::size_t Key(double value);
std::size_t Key(const QString& name);
std::size_t DoubleKey(const std::uint8_t* record, Field field);
std::size_t U16Key(const std::uint8_t* record, Field field);
std::size_t ShortStringKey(const std::uint8_t* record, Field field);

} // namespace recordfile
