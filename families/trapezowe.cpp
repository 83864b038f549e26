#include "families/trapezowe.h"

#include "core/bytes.h"
#include "core/details.h"
#include "core/iso2903.h"
#include "core/proc.h"
#include "core/zamiana.h"
#include "families/results.h"
#include "ui/main.h"

recordfile::RecordFile TrapezoidalFile;

namespace trapezowe {

using proc::CurrentThread;
using proc::FormatGeneral;

TTrapezoidalRecord Decode(const std::uint8_t* record)
{
    TTrapezoidalRecord r;
    r.Diameter = bytes::GetU16(record, 0);
    r.Pitch1 = bytes::GetDouble(record, 8);
    r.Pitch2 = bytes::GetDouble(record, 16);
    r.Pitch3 = bytes::GetDouble(record, 24);
    r.NormalPitch = bytes::GetDouble(record, 32);
    r.Series = bytes::GetU8(record, 40);
    return r;
}

void Encode(const TTrapezoidalRecord& value, std::uint8_t* record)
{
    bytes::PutU16(record, 0, value.Diameter);
    bytes::PutDouble(record, 8, value.Pitch1);
    bytes::PutDouble(record, 16, value.Pitch2);
    bytes::PutDouble(record, 24, value.Pitch3);
    bytes::PutDouble(record, 32, value.NormalPitch);
    bytes::PutU8(record, 40, value.Series);
}

const QStringList& FreeSizePitches()
{
    static const QStringList texts = {"1,5", "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "12",
                                      "14",  "16", "18", "20", "22", "24", "28", "32", "36", "40", "44"};
    return texts;
}

void FillSizes()
{
    TForm1* form = Form1;
    form->ComboBox1->Clear();
    form->ListBox1->clear();
    // The sizes are only picked from the list, even while free-size mode is on.
    form->ComboBox1->SetEditableStyle(false);
    QStringList sizes;
    recordfile::ListingWalk(TrapezoidalFile, kRecordSize, [&](const std::uint8_t* bytes) {
        const TTrapezoidalRecord r = Decode(bytes);
        if (!form->CheckBox1->isChecked() || r.Series == 1)
            sizes.append(FormatGeneral(r.Diameter, 3, 1));
    });
    form->ComboBox1->SetItems(sizes);
}

void FillPitches()
{
    TForm1* form = Form1;
    form->ListBox1->clear();
    QStringList pitches;
    if (form->CheckBox2->isChecked()) {
        pitches = FreeSizePitches();
    } else {
        recordfile::LookupWalk(TrapezoidalFile, kRecordSize, [&](const std::uint8_t* bytes) {
            const TTrapezoidalRecord r = Decode(bytes);
            if (static_cast<double>(r.Diameter) != CurrentThread.d)
                return false;
            CurrentThread.Series = r.Series;
            const double pitchSlots[3] = {r.Pitch1, r.Pitch2, r.Pitch3};
            for (double slot : pitchSlots)
                if (slot != 0)
                    pitches.append(FormatGeneral(slot, 3, 1));
            // The row is the slot's number: an empty slot before the normal pitch still counts.
            for (int k = 0; k < 3; ++k)
                if (pitchSlots[k] == r.NormalPitch)
                    form->MarkNormalPitch(k);
            return true;
        });
    }
    form->ListBox1->SetItems(pitches);
}

namespace {

// The screw or the nut of the size text `size`, from d and P as stored.
void Show(const QString& size)
{
    TForm1* form = Form1;
    proc::ComputeTrapezoidal();
    const proc::ThreadValues& t = CurrentThread;
    const bool freeSize = form->CheckBox2->isChecked();
    // A size too small for the pitch has no thread.
    if (freeSize && !(t.d3 > 0 && t.d1 > 0)) {
        form->WypisClear();
        proc::ShowInputError(proc::InputError::BadDiameter);
        return;
    }

    if (form->RadioButton1->isChecked()) {
        form->StaticText2->setText(QStringLiteral("d = "));
        form->StaticText3->setText(QStringLiteral("d2 = "));
        form->StaticText4->setText(QStringLiteral("d1 = "));
        form->Label1->setText(size + proc::kMm);
        form->Label3->setText(FormatGeneral(t.d3, 4, 4) + proc::kMm);
        // 70 mm itself already shows centimetres.
        results::WriteSection(t.d >= 70);
    }
    if (form->RadioButton2->isChecked()) {
        form->StaticText2->setText(QStringLiteral("D = "));
        form->StaticText3->setText(QStringLiteral("D2 = "));
        form->StaticText4->setText(QStringLiteral("D1 = "));
        form->Label1->setText(FormatGeneral(t.D4, 4, 4) + proc::kMm);
        form->Label3->setText(FormatGeneral(t.d1, 4, 4) + proc::kMm);
        // The core section belongs to the screw.
        for (QLabel* label : {form->Label5, form->Label6, form->Label7, form->Label8})
            label->setText(QString());
    }
    form->Label2->setText(FormatGeneral(t.d2, 4, 4) + proc::kMm);
    form->Label4->setText(FormatGeneral(t.H, 4, 4) + proc::kMm);
    // A typed free size has no series of its own; the one stored belongs to another size.
    form->Label9->setText(freeSize ? QString() : proc::SeriesText(t.Series));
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
    TForm1* form = Form1;
    const QString pitch = form->ListBox1->SelectedText();
    CurrentThread.P = zamiana::CommaStrToFloat(pitch);
    CurrentThread.d = zamiana::CommaStrToFloat(size);
    if (form->ListBox1->ItemIndex() < 0) {
        proc::ShowInputError(proc::InputError::NoPitchChosen);
        return;
    }
    Show(size);
}

} // namespace

void ShowDimensions()
{
    TForm1* form = Form1;
    const QString size = form->ComboBox1->Text();
    // A typed text that is not a plain positive number would be read as some other diameter;
    // the screw and nut buttons recompute from it as the pitch click does, so they check it too.
    if (form->CheckBox2->isChecked() && !zamiana::IsPositiveNumber(size)) {
        proc::ShowInputError(proc::InputError::BadDiameter);
        return;
    }
    CurrentThread.d = zamiana::CommaStrToFloat(size);
    if (form->ListBox1->ItemIndex() < 0) {
        proc::ShowInputError(proc::InputError::NoPitchChosen);
        return;
    }
    CurrentThread.P = zamiana::CommaStrToFloat(form->ListBox1->SelectedText());
    Show(size);
}

// ---------------------------------------------------------------------------------------------
// The details window: the classes offered and the lines of the report.

namespace {

details::Classes DetailsClasses(const details::Thread& t)
{
    const proc::ThreadValues& v = t.values;
    if (!iso2903::Covered(v.d))
        return {};
    return {iso2903::ScrewClasses(), iso2903::NutClasses(), iso2903::DefaultScrewClass(), iso2903::DefaultNutClass()};
}

details::Report DetailsReport(const details::Thread& t, const QString& screwClass, const QString& nutClass)
{
    const proc::ThreadValues& v = t.values;
    details::Writer w(false, false);
    details::Report r;
    const QString base = QStringLiteral("Tr ") + details::Number(v.d) + QStringLiteral("×") + details::Number(v.P);
    const auto screw = iso2903::Screw(v.d, v.P, screwClass);
    const auto nut = iso2903::Nut(v.d, v.P, nutClass);
    r.designation.append(screw && nut ? base + QLatin1Char('-') + nutClass + QLatin1Char('/') + screwClass : base);
    // A part's drawing carries its own side of the fit.
    if (screw && nut)
        r.designation.append({base + QLatin1Char('-') + screwClass, base + QLatin1Char('-') + nutClass});
    const iso2903::Basic b = iso2903::BasicValues(v.d, v.P);
    w.Values({{"d", b.d},
              {"d2", b.d2},
              {"d3", b.d3},
              {"D1", b.D1},
              {"D4", b.D4},
              {"P", b.P},
              {"H", b.H},
              {"H1", b.H1},
              {"h3", b.h3}});
    if (screw && nut) {
        w.Limits(screwClass, *screw, nutClass, *nut);
        w.DrillRange(nut->D1);
    } else {
        w.lines.append(details::kNoTolerances);
    }
    w.Wires(v.P, 30, screw ? screw->d2.max : std::nullopt, screw ? screw->d2.min : std::nullopt, b.d2);
    r.lines = w.lines;
    r.limits = w.limits;
    return r;
}

} // namespace

const family::Descriptor Family = {
    .file = &TrapezoidalFile,
    .fileName = "trapezowe.dan",
    .page = {.tab = "Trapezowe",
             .checkBoxes = true,
             .marker = true,
             .separator = "x",
             .captions = {"S = ", "Ix = ", "Wx = ", "W0 = "},
             .pitchList = true,
             .picture = "trapezowy.bmp",
             .sizesAlways = false,
             .standards = {"PN-ISO 2901:1995",
                           "Gwinty trapezowe metryczne ISO\nZarys podstawowy i zarys maksimum materiału",
                           "PN-ISO 2902:1996", "Gwinty trapezowe metryczne ISO\nUkład ogólny"}},
    .FillSizes = FillSizes,
    .FillPitches = FillPitches,
    .SizeChosen = SizeChosen,
    .PitchClicked = PitchClicked,
    .OptionChosen = ShowDimensions,
    .details = {.ClassesOf = DetailsClasses, .ReportOf = DetailsReport},
};

} // namespace trapezowe
