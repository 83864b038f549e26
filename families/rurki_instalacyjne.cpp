#include "families/rurki_instalacyjne.h"

#include "core/bytes.h"
#include "core/fpu.h"
#include "core/proc.h"
#include "ui/main.h"

namespace rurki_instalacyjne {

using proc::CurrentThread;
using proc::FormatGeneral;

namespace {

using L = long double;

// One formula step, as the core's formulas take it: extended precision from the stored doubles,
// stored as the nearest double, a failure raised from the flags of this step alone.
template <class Expression>
void Step(double& field, Expression expression)
{
    fpu::Clear();
    field = fpu::Store(expression());
}

} // namespace

TTubeRecord Decode(const std::uint8_t* record)
{
    TTubeRecord r;
    r.SizeName = bytes::GetShortString(record, 0, kSizeNameLength);
    r.Tpi = bytes::GetDouble(record, 8);
    r.Diameter = bytes::GetDouble(record, 16);
    r.MinorDiameter = bytes::GetDouble(record, 24);
    r.PitchDiameter = bytes::GetDouble(record, 32);
    r.Radius = bytes::GetDouble(record, 40);
    return r;
}

bool Encode(const TTubeRecord& value, std::uint8_t* record)
{
    for (QChar ch : value.SizeName)
        if (bytes::FromWindows1250(bytes::ToWindows1250(ch)) != ch)
            return false;
    if (!bytes::PutShortString(record, 0, kSizeNameLength, value.SizeName))
        return false;
    bytes::PutDouble(record, 8, value.Tpi);
    bytes::PutDouble(record, 16, value.Diameter);
    bytes::PutDouble(record, 24, value.MinorDiameter);
    bytes::PutDouble(record, 32, value.PitchDiameter);
    bytes::PutDouble(record, 40, value.Radius);
    return true;
}

void FillSizes()
{
    TForm1* form = Form1;
    form->ComboBox1->Clear();
    QStringList sizes;
    recordfile::ListingWalk(TubeFile, kRecordSize,
                            [&](const std::uint8_t* bytes) { sizes.append(Decode(bytes).SizeName); });
    form->ComboBox1->SetItems(sizes);
}

void ShowDimensions()
{
    TForm1* form = Form1;
    const QString name = form->ComboBox1->Text();
    proc::ThreadValues& t = CurrentThread;
    // The pitch and height are computed while the record is found, so a size with no threads
    // per inch fails with its table values already taken and P and H as they were.
    recordfile::LookupWalk(TubeFile, kRecordSize, [&](const std::uint8_t* bytes) {
        const TTubeRecord r = Decode(bytes);
        if (r.SizeName != name)
            return false;
        t.d = r.Diameter;
        t.n = r.Tpi;
        t.d1 = r.MinorDiameter;
        t.d2 = r.PitchDiameter;
        t.R = r.Radius;
        Step(t.P, [&] { return 25.4L / L(t.n); });
        Step(t.H, [&] { return 0.595875L * L(t.P); });
        return true;
    });

    form->Label1->setText(FormatGeneral(t.d, 4, 4) + proc::kMm);
    form->Label2->setText(FormatGeneral(t.d2, 4, 4) + proc::kMm);
    form->Label3->setText(FormatGeneral(t.d1, 4, 4) + proc::kMm);
    form->Label4->setText(FormatGeneral(t.H, 4, 4) + proc::kMm);
    form->Label5->setText(FormatGeneral(t.R, 4, 4) + proc::kMm);
    // No section properties and no series on this page.
    for (QLabel* label : {form->Label6, form->Label7, form->Label8, form->Label9})
        label->setText(QString());
    form->Label10->setText(FormatGeneral(t.P, 3, 3) + proc::kMm);
}

} // namespace rurki_instalacyjne
