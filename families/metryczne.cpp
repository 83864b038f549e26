#include "families/metryczne.h"

#include "core/bytes.h"
#include "core/details.h"
#include "core/iso965.h"
#include "core/proc.h"
#include "core/threadchecks.h"
#include "core/zamiana.h"
#include "families/results.h"
#include "ui/main.h"

recordfile::RecordFile MetricFile;

namespace metryczne {

using proc::CurrentThread;
using proc::FormatGeneral;

TMetricRecord Decode(const std::uint8_t* record)
{
    TMetricRecord r;
    r.Diameter = bytes::GetDouble(record, 0);
    r.Series = bytes::GetU8(record, 8);
    r.CoarsePitch = bytes::GetDouble(record, 16);
    for (std::size_t i = 0; i < r.FineFlags.size(); ++i)
        r.FineFlags[i] = bytes::GetU8(record, 24 + i);
    return r;
}

void Encode(const TMetricRecord& value, std::uint8_t* record)
{
    bytes::PutDouble(record, 0, value.Diameter);
    bytes::PutU8(record, 8, value.Series);
    bytes::PutDouble(record, 16, value.CoarsePitch);
    for (std::size_t i = 0; i < value.FineFlags.size(); ++i)
        bytes::PutU8(record, 24 + i, value.FineFlags[i]);
}

const QStringList& FinePitchTexts()
{
    static const QStringList texts = {"8", "6",    "4",   "3",    "2",    "1,5", "1,25",
                                      "1", "0,75", "0,5", "0,35", "0,25", "0,2"};
    return texts;
}

const QStringList& FreeSizePitches()
{
    static const QStringList texts = {"0,2",  "0,25", "0,3", "0,35", "0,4", "0,45", "0,5", "0,6", "0,7",
                                      "0,75", "0,8",  "1",   "1,25", "1,5", "1,75", "2",   "2,5", "3",
                                      "3,5",  "4",    "4,5", "5",    "5,5", "6",    "8"};
    return texts;
}

void FillSizes()
{
    TForm1* form = Form1;
    form->ComboBox1->Clear();
    form->ListBox1->clear();
    QStringList sizes;
    recordfile::ListingWalk(MetricFile, kRecordSize, [&](const std::uint8_t* bytes) {
        const TMetricRecord r = Decode(bytes);
        if (!form->CheckBox1->isChecked() || r.Series == 1)
            sizes.append(FormatGeneral(r.Diameter, 3, 1));
    });
    form->ComboBox1->SetItems(sizes);
}

void FillPitches()
{
    TForm1* form = Form1;
    form->ListBox1->clear();
    // The coarse pitch, when the size has one, is always the first row.
    form->MarkNormalPitch(0);
    QStringList pitches;
    if (form->CheckBox2->isChecked()) {
        form->StaticText20->hide();
        pitches = FreeSizePitches();
    } else {
        form->StaticText20->show();
        recordfile::LookupWalk(MetricFile, kRecordSize, [&](const std::uint8_t* bytes) {
            const TMetricRecord r = Decode(bytes);
            if (r.Diameter != CurrentThread.d)
                return false;
            CurrentThread.Series = r.Series;
            pitches.append(r.CoarsePitch != 0 ? FormatGeneral(r.CoarsePitch, 4, 4) : QStringLiteral("-"));
            for (std::size_t i = 0; i < r.FineFlags.size(); ++i)
                if (r.FineFlags[i] == 1)
                    pitches.append(FinePitchTexts().at(static_cast<qsizetype>(i)));
            return true;
        });
    }
    form->ListBox1->SetItems(pitches);
}

namespace {

// The results of the size text `size` with the pitch item `pitch`, from d and P as stored.
void Show(const QString& size, const QString& pitch)
{
    TForm1* form = Form1;
    if (pitch == QLatin1String("-")) {
        proc::ShowInputError(proc::InputError::BadPitch);
        return;
    }
    proc::ComputeMetric();
    const proc::ThreadValues& t = CurrentThread;
    // A typed size too small for its pitch has no thread.
    if (form->CheckBox2->isChecked() && !(t.d1 > 0)) {
        form->WypisClear();
        proc::ShowInputError(proc::InputError::BadDiameter);
        return;
    }

    form->Label1->setText(size + proc::kMm);
    form->Label2->setText(FormatGeneral(t.d2, t.d2 >= 100 ? 6 : 5, 3) + proc::kMm);
    form->Label3->setText(FormatGeneral(t.d1, t.d1 >= 100 ? 6 : 5, 3) + proc::kMm);
    form->Label4->setText(FormatGeneral(t.H, 5, 3) + proc::kMm);
    results::WriteSection(t.d > 70);
    // A typed free size has no series of its own; the one stored belongs to another size.
    form->Label9->setText(form->CheckBox2->isChecked() ? QString() : proc::SeriesText(t.Series));
    form->Label10->setText(FormatGeneral(t.P, 3, 3) + proc::kMm);
}

bool SizeChosen()
{
    CurrentThread.d = zamiana::CommaStrToFloat(Form1->ComboBox1->Text());
    FillPitches();
    return false;
}

void PitchClicked(const QString& size)
{
    const QString pitch = Form1->ListBox1->SelectedText();
    CurrentThread.P = zamiana::CommaStrToFloat(pitch);
    CurrentThread.d = zamiana::CommaStrToFloat(size);
    Show(size, pitch);
}

} // namespace

void ShowDimensions()
{
    Show(Form1->ComboBox1->Text(), Form1->ListBox1->SelectedText());
}

// ---------------------------------------------------------------------------------------------
// The details window: the classes offered and the lines of the report.

namespace {

details::Classes DetailsClasses(const details::Thread& t)
{
    const proc::ThreadValues& v = t.values;
    return {iso965::OfferedScrewClasses(v.d, v.P), iso965::OfferedNutClasses(v.d, v.P),
            iso965::DefaultScrewClass(v.d, v.P), iso965::DefaultNutClass(v.d, v.P)};
}

details::Report DetailsReport(const details::Thread& t, const QString& screwClass, const QString& nutClass)
{
    const proc::ThreadValues& v = t.values;
    details::Writer w(false, false);
    details::Report r;
    const QString base = QStringLiteral("M") + details::Number(v.d) +
                         (t.coarse ? QString() : QStringLiteral("×") + details::Number(v.P));
    const auto screw = iso965::Screw(v.d, v.P, screwClass);
    const auto nut = iso965::Nut(v.d, v.P, nutClass);
    r.designation.append(screw && nut ? base + QLatin1Char('-') + nutClass + QLatin1Char('/') + screwClass : base);
    // A part's drawing carries its own side of the fit.
    if (screw && nut)
        r.designation.append({base + QLatin1Char('-') + screwClass, base + QLatin1Char('-') + nutClass});
    const iso965::Basic b = iso965::BasicValues(v.d, v.P);
    w.Values(
        {{"d", b.d}, {"d2", b.d2}, {"d1", b.d1}, {"d3", b.d3}, {"P", b.P}, {"H", b.H}, {"h3", b.h3}, {"H1", b.H1}});
    if (screw && nut) {
        w.Limits(screwClass, *screw, nutClass, *nut);
    } else {
        w.lines.append(details::kNoTolerances);
    }
    w.StressArea(stressarea::Metric(v.d, v.P));
    if (const auto drill = tapdrill::Metric(v.d, v.P))
        w.Value(QStringLiteral("Wiertło"), details::DrillText(*drill) + proc::kMm);
    else
        w.Value(QStringLiteral("Wiertło"),
                w.Length(tapdrill::MetricRule(v.d, v.P)) + QStringLiteral(" (reguła D − P)"));
    w.Wires(v.P, 60, screw ? screw->d2.max : std::nullopt, screw ? screw->d2.min : std::nullopt, b.d2);
    r.lines = w.lines;
    r.limits = w.limits;
    return r;
}

// The size's coarse pitch is the pitch list's first row; its designation omits the pitch.
void TakeDetails(details::Thread& t)
{
    t.coarse = !t.freeSize && Form1->ListBox1->ItemIndex() == 0;
}

} // namespace

const family::Descriptor Family = {
    .file = &MetricFile,
    .fileName = "metryczne.dan",
    .page = {.tab = "Metryczne",
             .checkBoxes = true,
             .marker = true,
             .separator = "x",
             .captions = {"S = ", "Ix = ", "Wx = ", "W0 = "},
             .pitchList = true,
             .picture = "metryczny.bmp",
             .sizesAlways = false,
             .standards = {"PN-ISO 68-1:2000", "Gwinty ISO ogólnego przeznaczenia\nZarys nominalny Gwinty metryczne",
                           "PN-ISO 261:2001", "Gwinty metryczne ISO ogólnego przeznaczenia\nUkład ogólny"}},
    .FillSizes = FillSizes,
    .FillPitches = FillPitches,
    .SizeChosen = SizeChosen,
    .PitchClicked = PitchClicked,
    .details = {.ClassesOf = DetailsClasses, .ReportOf = DetailsReport, .Take = TakeDetails},
};

} // namespace metryczne
