#include "families/rurowe_R.h"

#include "core/bytes.h"

recordfile::RecordFile TaperRFile;

namespace rurowe_R {

TTaperRecord Decode(const std::uint8_t* record)
{
    TTaperRecord r;
    r.SizeName = bytes::GetShortString(record, 0, kSizeNameLength);
    r.Diameter = bytes::GetDouble(record, 8);
    r.Tpi = bytes::GetU8(record, 16);
    r.GaugeTol = bytes::GetU8(record, 17);
    r.PlaneTol = bytes::GetU8(record, 18);
    r.Fitting = bytes::GetU8(record, 19);
    r.GaugeLength = bytes::GetDouble(record, 24);
    r.RpTolerance = bytes::GetDouble(record, 32);
    r.UsefulNoRunout = bytes::GetDouble(record, 40);
    r.UsefulWithRunout = bytes::GetDouble(record, 48);
    return r;
}

bool Encode(const TTaperRecord& value, std::uint8_t* record)
{
    if (!bytes::PutShortString(record, 0, kSizeNameLength, value.SizeName))
        return false;
    bytes::PutDouble(record, 8, value.Diameter);
    bytes::PutU8(record, 16, value.Tpi);
    bytes::PutU8(record, 17, value.GaugeTol);
    bytes::PutU8(record, 18, value.PlaneTol);
    bytes::PutU8(record, 19, value.Fitting);
    bytes::PutDouble(record, 24, value.GaugeLength);
    bytes::PutDouble(record, 32, value.RpTolerance);
    bytes::PutDouble(record, 40, value.UsefulNoRunout);
    bytes::PutDouble(record, 48, value.UsefulWithRunout);
    return true;
}

iso7::Size SizeOf(const TTaperRecord& r)
{
    iso7::Size s;
    s.d = r.Diameter;
    s.tpi = r.Tpi;
    s.a = r.GaugeLength;
    s.gaugeTol = r.GaugeTol;
    s.planeTol = r.PlaneTol;
    s.fitting = r.Fitting;
    s.rpTol = r.RpTolerance;
    s.usefulT = r.UsefulNoRunout;
    s.usefulL = r.UsefulWithRunout;
    return s;
}

} // namespace rurowe_R
