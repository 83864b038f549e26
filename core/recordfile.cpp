/*
 * Reads fixed-size records either straight from disk or, while a Kept scope lives, from one copy
 * of the whole file in memory. Reset picks the source and goes to the first record; Read and Eof
 * follow that choice, and Close ends the walk but leaves the copy for the next one. A scope
 * counter and a list of the variables holding copies let the outermost scope's end drop them all.
 * The walk functions keep the order Reset, Read, Close, and close on failure too.
 */
#include "core/recordfile.h"

#include "core/bytes.h"
#include "core/errors.h"

#include <QHash>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace recordfile {

namespace {

void ThrowOnFailure(int code, const QString& name = QString())
{
    if (code == 0)
        return;
    if (code == ENOENT)
        throw errors::InOutError(errors::kFileNotFound);
    // A FIFO or device under a data file's name: which of the files it is must be said.
    if (code == sysfile::kNotRegularFile)
        throw errors::InOutError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(name, sysfile::ErrorText(code)).toStdString());
    throw errors::InOutError(sysfile::ErrorText(code).toStdString());
}

int keptDepth = 0;
unsigned keptScope = 0;
// The files holding kept bytes, let go of when the outermost scope ends.
std::vector<RecordFile*>& Holders()
{
    static std::vector<RecordFile*> holders;
    return holders;
}

} // namespace

struct RecordFile::Snapshot {
    unsigned scope = 0;
    std::vector<std::uint8_t> bytes;
    // Per key, field and record size: each key's whole records, in the file's order.
    using Index = std::unordered_map<std::size_t, std::vector<std::size_t>>;
    std::map<std::tuple<KeyOf, std::size_t, std::size_t, std::size_t>, Index> indexes;

    const Index& IndexOf(KeyOf keyOf, Field field, std::size_t recordSize)
    {
        // An index is built on the first look-up with its key function, field and record size,
        // then reused. The division drops a trailing partial record: 100 bytes at 40 a record give
        // records 0 and 1. recordSize must not be zero.
        auto [it, made] = indexes.try_emplace({keyOf, field.offset, field.capacity, recordSize});
        if (made)
            for (std::size_t i = 0; i < bytes.size() / recordSize; ++i)
                it->second[keyOf(bytes.data() + i * recordSize, field)].push_back(i);
        return it->second;
    }
};

Kept::Kept()
{
    if (keptDepth++ == 0)
        ++keptScope;
}

Kept::~Kept()
{
    if (--keptDepth > 0)
        return;
    for (RecordFile* file : Holders()) {
        file->Close();
        file->kept_.reset();
    }
    Holders().clear();
}

RecordFile::~RecordFile()
{
    Close();
    // Holders keeps bare pointers: a variable that dies inside a scope must take itself out, or
    // the scope's end would call Close on a dead object.
    std::erase(Holders(), this);
}

RecordFile::Snapshot* RecordFile::KeptBytes()
{
    return open_ ? kept_.get() : nullptr;
}

void RecordFile::Assign(const QString& name)
{
    Close();
    kept_.reset();
    name_ = name;
}

void RecordFile::Reset(std::size_t recordSize)
{
    Close();
    // The old copy goes before the file is read and the new one is set after the last chunk, so a
    // failed read leaves no partial copy and the next Reset tries the file again.
    if (keptDepth > 0 && (!kept_ || kept_->scope != keptScope)) {
        kept_.reset();
        ThrowOnFailure(file_.Open(name_), name_);
        auto kept = std::make_shared<Snapshot>();
        kept->scope = keptScope;
        constexpr std::size_t kChunk = 64 * 1024;
        // A short chunk ends the loop: 150 000 bytes arrive as 65 536, 65 536 and 18 928. A file
        // of exactly 65 536 bytes takes a second read, which gets nothing.
        for (std::size_t got = kChunk; got == kChunk;) {
            const std::size_t at = kept->bytes.size();
            kept->bytes.resize(at + kChunk);
            const int code = file_.ReadAt(at, kept->bytes.data() + at, kChunk, got);
            // Cut back to what arrived, since Read and Eof take the vector's size for the file's
            // size.
            kept->bytes.resize(at + (code == 0 ? got : 0));
            if (code != 0)
                file_.Close();
            ThrowOnFailure(code);
        }
        file_.Close();
        kept_ = std::move(kept);
        if (std::find(Holders().begin(), Holders().end(), this) == Holders().end())
            Holders().push_back(this);
    } else if (keptDepth == 0) {
        kept_.reset();
        ThrowOnFailure(file_.Open(name_), name_);
    }
    open_ = keptDepth > 0;
    recordSize_ = recordSize;
    position_ = 0;
}

void RecordFile::Read(std::uint8_t* record)
{
    if (open_) {
        const std::uint64_t at = position_ * recordSize_;
        // With 40-byte records in 100 bytes, the third read would need byte 120, so it fails and
        // position_ stays at 2.
        if (at + recordSize_ > kept_->bytes.size())
            throw errors::InOutError(errors::kReadBeyondEnd);
        std::memcpy(record, kept_->bytes.data() + at, recordSize_);
        ++position_;
        return;
    }
    std::size_t got = 0;
    ThrowOnFailure(file_.ReadAt(position_ * recordSize_, record, recordSize_, got));
    if (got < recordSize_)
        throw errors::InOutError(errors::kReadBeyondEnd);
    ++position_;
}

bool RecordFile::Eof()
{
    std::uint64_t size = open_ ? kept_->bytes.size() : 0;
    // On disk the size is asked for at each call, so records appended during a walk count.
    if (!open_)
        ThrowOnFailure(file_.Size(size));
    const std::uint64_t whole = recordSize_ == 0 ? 0 : size / recordSize_;
    return position_ >= whole;
}

void RecordFile::Close()
{
    open_ = false;
    file_.Close();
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

void LookupWalk(RecordFile& file, std::size_t recordSize, KeyOf keyOf, Field field, std::size_t key,
                const std::function<bool(const std::uint8_t* record)>& matches)
{
    // Outside a scope there is no copy to index, and a record size of zero would divide by zero in
    // IndexOf.
    if (keptDepth == 0 || recordSize == 0)
        return LookupWalk(file, recordSize, matches);
    try {
        file.Reset(recordSize);
        RecordFile::Snapshot* kept = file.KeptBytes();
        const auto& index = kept->IndexOf(keyOf, field, recordSize);
        if (const auto records = index.find(key); records != index.end())
            for (const std::size_t i : records->second)
                if (matches(kept->bytes.data() + i * recordSize)) {
                    file.Close();
                    return;
                }
        // The plain walk would have read past the last record.
        throw errors::InOutError(errors::kReadBeyondEnd);
    } catch (...) {
        file.Close();
        throw;
    }
}

std::size_t Key(double value)
{
    // 0.0 and -0.0 compare equal but differ in their bits, so both get the key 0.
    return value == 0 ? 0 : qHash(value);
}

std::size_t Key(const QString& name)
{
    return qHash(name);
}

std::size_t DoubleKey(const std::uint8_t* record, Field field)
{
    return Key(bytes::GetDouble(record, field.offset));
}

std::size_t U16Key(const std::uint8_t* record, Field field)
{
    // Goes through double so that a stored 12 gets the same key as a search for 12.0.
    return Key(static_cast<double>(bytes::GetU16(record, field.offset)));
}

std::size_t ShortStringKey(const std::uint8_t* record, Field field)
{
    return Key(bytes::GetShortString(record, field.offset, field.capacity));
}

} // namespace recordfile
