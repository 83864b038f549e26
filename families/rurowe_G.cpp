#include "families/rurowe_G.h"

#include "core/bytes.h"
#include "core/proc.h"
#include "families/results.h"
#include "ui/main.h"

recordfile::RecordFile PipeGFile;

namespace rurowe_G {

using proc::CurrentThread;

TPipeGRecord Decode(const std::uint8_t* record)
{
    TPipeGRecord r;
    r.SizeName = bytes::GetShortString(record, 0, kSizeNameLength);
    r.Diameter = bytes::GetDouble(record, 8);
    r.Tpi = bytes::GetU8(record, 16);
    return r;
}

bool Encode(const TPipeGRecord& value, std::uint8_t* record)
{
    if (!bytes::PutShortString(record, 0, kSizeNameLength, value.SizeName))
        return false;
    bytes::PutDouble(record, 8, value.Diameter);
    bytes::PutU8(record, 16, value.Tpi);
    return true;
}

void FillSizes()
{
    TForm1* form = Form1;
    form->ComboBox1->Clear();
    QStringList sizes;
    recordfile::ListingWalk(PipeGFile, kRecordSize,
                            [&](const std::uint8_t* bytes) { sizes.append(Decode(bytes).SizeName); });
    form->ComboBox1->SetItems(sizes);
}

void ShowDimensions()
{
    TForm1* form = Form1;
    const QString name = form->ComboBox1->Text();
    recordfile::LookupWalk(PipeGFile, kRecordSize, [&](const std::uint8_t* bytes) {
        const TPipeGRecord r = Decode(bytes);
        if (r.SizeName != name)
            return false;
        CurrentThread.d = r.Diameter;
        CurrentThread.n = r.Tpi;
        return true;
    });
    // A size with no threads per inch fails here, after the file is closed and before any label
    // is written.
    proc::ComputePipeG();
    results::WriteRoundedProfile();
}

const family::Descriptor Family = {
    .file = &PipeGFile,
    .fileName = "rurowe_G.dan",
    .page = {.checkBoxes = false,
             .marker = false,
             .separator = "",
             .captions = {"R = ", "", "", ""},
             .pitchList = false,
             .picture = "rurowy_walc.bmp",
             .sizesAlways = true,
             .standards =
                 {"PN-ISO 228-1:1995",
                  "Gwinty rurowe połączeń ze szczelnoscią\nnie uzyskiwaną na gwincie\nWymiary, tolerancje i oznaczanie",
                  "", ""}},
    .FillSizes = FillSizes,
    // The size alone computes the thread.
    .SizeChosen =
        [] {
            ShowDimensions();
            return true;
        },
};

} // namespace rurowe_G
