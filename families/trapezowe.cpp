#include "families/trapezowe.h"

#include "core/bytes.h"
#include "core/details.h"
#include "core/iso2903.h"
#include "core/proc.h"
#include "core/skaner.h"
#include "core/zamiana.h"
#include "families/resolve.h"
#include "families/results.h"

recordfile::RecordFile TrapezoidalFile;

namespace trapezowe {

using proc::CurrentThread;
using proc::FormatGeneral;

namespace {

const char* const kScrew = "śruba";
const char* const kNut = "nakrętka";

} // namespace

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

namespace {

QStringList Sizes(bool seriesOnly)
{
    QStringList sizes;
    recordfile::ListingWalk(TrapezoidalFile, kRecordSize, [&](const std::uint8_t* bytes) {
        const TTrapezoidalRecord r = Decode(bytes);
        if (!seriesOnly || r.Series == 1)
            sizes.append(FormatGeneral(r.Diameter, 3, 1));
    });
    return sizes;
}

family::PitchList Pitches(const QString& size, bool freeSize)
{
    family::PitchList list;
    if (freeSize) {
        list.items = family::PlainPitches(FreeSizePitches());
        return list;
    }
    const double d = zamiana::CommaStrToFloat(size);
    recordfile::LookupWalk(TrapezoidalFile, kRecordSize, recordfile::U16Key, {0}, recordfile::Key(d),
                           [&](const std::uint8_t* bytes) {
                               const TTrapezoidalRecord r = Decode(bytes);
                               if (static_cast<double>(r.Diameter) != d)
                                   return false;
                               list.series = r.Series;
                               const double pitchSlots[3] = {r.Pitch1, r.Pitch2, r.Pitch3};
                               for (double slot : pitchSlots)
                                   if (slot != 0)
                                       list.items.append({FormatGeneral(slot, 3, 1), slot, {}, false});
                               // The row is the slot's number: an empty slot before the normal pitch still counts.
                               for (int k = 0; k < 3; ++k)
                                   if (pitchSlots[k] == r.NormalPitch)
                                       list.normalRow = k;
                               return true;
                           });
    return list;
}

// The screw or the nut of a size text, from d and P as stored.
family::Computed Show(proc::ThreadValues& t, const family::Choice& c)
{
    family::Computed out;
    proc::ComputeTrapezoidal(t);
    // A size too small for the pitch has no thread.
    if (c.freeSize && !(t.d3 > 0 && t.d1 > 0)) {
        out.error = proc::InputError::BadDiameter;
        out.clearFirst = true;
        return out;
    }
    const bool nut = c.option == QString::fromUtf8(kNut);
    out.nutCaptions = nut;
    // 70 mm itself already shows centimetres; the core section belongs to the screw.
    const auto section = nut ? std::array<QString, 4>{} : results::Section(t, t.d >= 70);
    out.rows = {nut ? FormatGeneral(t.D4, 4, 4) + proc::kMm : c.size + proc::kMm, FormatGeneral(t.d2, 4, 4) + proc::kMm,
                FormatGeneral(nut ? t.d1 : t.d3, 4, 4) + proc::kMm, FormatGeneral(t.H, 4, 4) + proc::kMm, section[0],
                section[1], section[2], section[3],
                // A typed free size has no series of its own; the one stored belongs to another size.
                c.freeSize ? QString() : proc::SeriesText(t.Series), FormatGeneral(t.P, 3, 3) + proc::kMm};
    out.thread = {c.size, {}, false, c.freeSize, false, t};
    return out;
}

// The screw or nut buttons, and the catalogue's thread of a choice.
family::Computed Thread(proc::ThreadValues& t, const family::Choice& c)
{
    family::Computed out;
    // A typed text that is not a plain positive number would be read as some other diameter;
    // the screw and nut buttons recompute from it as the pitch click does, so they check it too.
    if (c.freeSize && !zamiana::IsPositiveNumber(c.size)) {
        out.error = proc::InputError::BadDiameter;
        return out;
    }
    t.d = zamiana::CommaStrToFloat(c.size);
    if (!c.pitch) {
        out.error = proc::InputError::NoPitchChosen;
        return out;
    }
    t.P = c.pitch->value;
    return Show(t, c);
}

void FillPitches(family::View& view)
{
    view.ClearPitches();
    family::FillPitchList(view, Family);
}

family::Effect SizeChosen(family::View& view)
{
    return family::DiameterChosen(view, Family);
}

family::Effect PitchClicked(family::View& view)
{
    const family::Choice c = family::ChoiceOf(view, Family);
    // A click takes its pitch before it looks whether there is one.
    CurrentThread.P = c.pitch ? c.pitch->value : 0;
    return family::Show(view, Thread(CurrentThread, c));
}

family::Effect OptionChosen(family::View& view)
{
    return family::ShowChoice(view, Family);
}

} // namespace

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
    details::Writer w(details::Unit::Millimetres);
    details::Report r;
    // ISO 2903 writes a left hand after the pitch: "Tr 40×7LH-7e".
    const QString base = QStringLiteral("Tr ") + details::Number(v.d) + QStringLiteral("×") + details::Number(v.P) +
                         (t.leftHand ? QStringLiteral("LH") : QString());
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
        // The class names the pitch diameter: the major and the minor diameters take ISO 965-1's
        // grade 4 (d in h, D1 in H), the root its own tolerance, the nut's major none.
        w.ZoneLabel(true, QStringLiteral("d"), QStringLiteral("4h"));
        w.ZoneLabel(true, QStringLiteral("d3"), QString());
        w.ZoneLabel(false, QStringLiteral("D1"), QStringLiteral("4H"));
        w.ZoneLabel(false, QStringLiteral("D4"), QString());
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

bool RecordMeansAThread(const std::uint8_t* record)
{
    const TTrapezoidalRecord r = Decode(record);
    return r.Diameter > 0 && family::PositiveFinite(r.NormalPitch) &&
           (r.Pitch1 == 0 || family::PositiveFinite(r.Pitch1)) && (r.Pitch2 == 0 || family::PositiveFinite(r.Pitch2)) &&
           (r.Pitch3 == 0 || family::PositiveFinite(r.Pitch3));
}

// ---------------------------------------------------------------------------------------------
// The finder: the designation's forms, and the limits a measurement is held against.

namespace {

// Tr40x7, TR 40×7, Tr 40x7-7e; the pitch is part of every trapezoidal designation.
std::optional<oznaczenie::Reading> Read(const QString& text)
{
    static const skaner::ClassForms classes("ce", "H");
    return skaner::ReadDiameterAndPitch(text, "Tr", "Tr", true, classes);
}

family::Found Resolve(const oznaczenie::Designation& d)
{
    const family::Found found = resolve::ByDiameter(Family, d, QStringLiteral("Tr "));
    if (!found.choice)
        return found;
    const QString named =
        QStringLiteral("Tr ") + details::Number(*d.number) + QStringLiteral("×") + details::Number(*d.pitch);
    family::Found out = resolve::WithClasses(found, d, named + QLatin1Char('-'));
    // A nut's class alone means the nut; a screw's alone the screw.
    if (out.choice && d.screwClass.isEmpty() != d.nutClass.isEmpty())
        out.choice->option = QString::fromUtf8(d.nutClass.isEmpty() ? kScrew : kNut);
    return out;
}

dopasowanie::Candidate Candidate(const QString&, const proc::ThreadValues& v, const family::Pitch* pitch)
{
    const double P = pitch->value;
    return resolve::Limits(v.d, P, iso2903::Screw(v.d, P, iso2903::DefaultScrewClass()),
                           iso2903::Nut(v.d, P, iso2903::DefaultNutClass()), 1,
                           static_cast<double>(iso2903::BasicValues(v.d, P).D1.Value()));
}

} // namespace

const family::Descriptor Family = {
    .id = "trapezoidal",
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
                           "PN-ISO 2902:1996", "Gwinty trapezowe metryczne ISO\nUkład ogólny"},
             .sizesPicked = true,
             .options = {{kScrew, "Sruba"}, {kNut, "Nakrętka"}}},
    .catalogue = {.Sizes = Sizes, .Pitches = Pitches, .Thread = Thread},
    .FillPitches = FillPitches,
    .SizeChosen = SizeChosen,
    .PitchClicked = PitchClicked,
    .OptionChosen = OptionChosen,
    .details = {.ClassesOf = DetailsClasses,
                .ReportOf = DetailsReport,
                .limitsStandard = "PN-ISO 2903",
                .leftHand = true},
    .recordSize = kRecordSize,
    .RecordMeansAThread = RecordMeansAThread,
    .finder = {.Read = Read, .Resolve = Resolve, .Candidate = Candidate},
};

} // namespace trapezowe
