#include "families/npt.h"

#include "core/bytes.h"

recordfile::RecordFile NptFile;

namespace npt {

TNptRecord Decode(const std::uint8_t* record)
{
    TNptRecord r;
    r.SizeName = bytes::GetShortString(record, 0, kSizeNameLength);
    r.Diameter = bytes::GetDouble(record, 8);
    r.Tpi = bytes::GetDouble(record, 16);
    r.L1 = bytes::GetDouble(record, 24);
    return r;
}

bool Encode(const TNptRecord& value, std::uint8_t* record)
{
    if (!bytes::PutShortString(record, 0, kSizeNameLength, value.SizeName))
        return false;
    bytes::PutDouble(record, 8, value.Diameter);
    bytes::PutDouble(record, 16, value.Tpi);
    bytes::PutDouble(record, 24, value.L1);
    return true;
}

} // namespace npt
