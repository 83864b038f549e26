#pragma once
// The families whose data file holds one record per size, the size's name first and the whole
// thread after it: the record's layout as a table of fields, and the two walks that their
// catalogues make over the file.

#include "core/bytes.h"
#include "core/recordfile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <variant>

namespace namedsizes {

// One number of a record: where it lies and the member it fills.
template <class Record>
struct Field {
    std::size_t offset;
    std::variant<double Record::*, std::uint8_t Record::*> member;
};

// `Record` has a `QString SizeName`, held at offset 0 as a length byte and up to `nameLength`
// Windows-1250 characters; the fields follow in any order.
template <class Record, std::size_t N>
struct Layout {
    std::size_t recordSize;
    std::size_t nameLength;
    std::array<Field<Record>, N> fields;

    // A length byte above the name's field is cut to it: nothing outside it is taken as text.
    Record Decode(const std::uint8_t* record) const
    {
        Record r;
        r.SizeName = bytes::GetShortString(record, 0, nameLength);
        for (const Field<Record>& f : fields) {
            if (const auto* d = std::get_if<double Record::*>(&f.member))
                r.*(*d) = bytes::GetDouble(record, f.offset);
            else
                r.*std::get<std::uint8_t Record::*>(f.member) = bytes::GetU8(record, f.offset);
        }
        return r;
    }

    // Bytes that no field holds are left as they are. False when the name is longer than its
    // field or has a character outside Windows-1250; the record is then not complete.
    bool Encode(const Record& value, std::uint8_t* record) const
    {
        if (!bytes::PutShortString(record, 0, nameLength, value.SizeName))
            return false;
        for (const Field<Record>& f : fields) {
            if (const auto* d = std::get_if<double Record::*>(&f.member))
                bytes::PutDouble(record, f.offset, value.*(*d));
            else
                bytes::PutU8(record, f.offset, value.*std::get<std::uint8_t Record::*>(f.member));
        }
        return true;
    }

    // Every record's name, in the file's order.
    QStringList Sizes(recordfile::RecordFile& file) const
    {
        QStringList sizes;
        recordfile::ListingWalk(file, recordSize,
                                [&](const std::uint8_t* bytes) { sizes.append(Decode(bytes).SizeName); });
        return sizes;
    }

    // Hands the record named `size` to `take` while the file is still open; a size the file
    // lacks fails as every look-up does, reading beyond its end.
    void Lookup(recordfile::RecordFile& file, const QString& size, const std::function<void(const Record&)>& take) const
    {
        recordfile::LookupWalk(file, recordSize, recordfile::ShortStringKey, {0, nameLength}, recordfile::Key(size),
                               [&](const std::uint8_t* bytes) {
                                   const Record r = Decode(bytes);
                                   if (r.SizeName != size)
                                       return false;
                                   take(r);
                                   return true;
                               });
    }
};

// The catalogue's size list of a family whose data file `file` has the layout `layout`.
template <const auto& layout, recordfile::RecordFile& file>
QStringList Sizes(bool)
{
    return layout.Sizes(file);
}

} // namespace namedsizes
