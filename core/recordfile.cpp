#include "core/recordfile.h"

#include "core/errors.h"

#include <cerrno>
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

} // namespace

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
    ThrowOnFailure(file_.Open(name_), name_);
    recordSize_ = recordSize;
    position_ = 0;
}

void RecordFile::Read(std::uint8_t* record)
{
    std::size_t got = 0;
    ThrowOnFailure(file_.ReadAt(position_ * recordSize_, record, recordSize_, got));
    if (got < recordSize_)
        throw errors::InOutError(errors::kReadBeyondEnd);
    ++position_;
}

bool RecordFile::Eof()
{
    std::uint64_t size = 0;
    ThrowOnFailure(file_.Size(size));
    const std::uint64_t whole = recordSize_ == 0 ? 0 : size / recordSize_;
    return position_ >= whole;
}

void RecordFile::Close()
{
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

} // namespace recordfile
