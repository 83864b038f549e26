#include "families/rurki_instalacyjne.h"

#include "core/details.h"
#include "core/fpu.h"
#include "core/proc.h"
#include "core/skaner.h"
#include "families/namedsizes.h"
#include "families/resolve.h"
#include "families/results.h"

recordfile::RecordFile TubeFile;

namespace rurki_instalacyjne {

using proc::CurrentThread;

using fpu::Step;
using L = long double;

namespace {

// The size alone is the thread; its table holds the diameters and the radius.
family::Computed Thread(proc::ThreadValues& t, const family::Choice& c)
{
    // The pitch and height are computed while the record is found, so a size with no threads
    // per inch fails with its table values already taken and P and H as they were.
    kLayout.Lookup(TubeFile, c.size, [&](const TTubeRecord& r) {
        t.d = r.Diameter;
        t.n = r.Tpi;
        t.d1 = r.MinorDiameter;
        t.d2 = r.PitchDiameter;
        t.R = r.Radius;
        Step(t.P, [&] { return 25.4L / L(t.n); });
        Step(t.H, [&] { return 0.595875L * L(t.P); });
    });
    return results::OfNamedSize(c.size, t);
}

family::Effect SizeChosen(family::View& view)
{
    return family::ShowChoice(view, Family);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The details window: the classes offered and the lines of the report.

namespace {

// Both class arguments are ignored, as the descriptor sets no ClassesOf. The size name alone is
// the designation.
details::Report DetailsReport(const details::Thread& t, const QString&, const QString&)
{
    const proc::ThreadValues& v = t.values;
    details::Writer w(details::Unit::Millimetres);
    details::Report r;
    r.designation.append(t.size);
    // Computed again from n in extended precision, not taken from v.P, so that P and H are rounded
    // once, from the unrounded quotient.
    const L P = 25.4L / L(v.n);
    w.Value(QStringLiteral("d"), tolerance::Round(v.d, 3));
    w.Value(QStringLiteral("d2"), tolerance::Round(v.d2, 3));
    w.Value(QStringLiteral("d1"), tolerance::Round(v.d1, 3));
    w.Value(QStringLiteral("P"), tolerance::Round(P, 3));
    w.Value(QStringLiteral("n"), details::Number(v.n) + QStringLiteral(" [1/in]"));
    // The factor has to stay equal to the one in Thread, or the page and the report would show
    // different heights.
    w.Value(QStringLiteral("H"), tolerance::Round(0.595875L * P, 3));
    w.Value(QStringLiteral("R"), tolerance::Round(v.R, 3));
    w.lines.append(QStringLiteral("Tolerancje i wiertła wg PN-E-02502 nie są dostępne w programie"));
    // With no tolerances there are no bounds for the pitch diameter, so both are empty and the
    // tabulated d2 is used.
    w.Wires(P, 80, std::nullopt, std::nullopt, tolerance::Round(v.d2, 3));
    r.lines = w.lines;
    r.limits = w.limits;
    return r;
}

} // namespace

bool RecordMeansAThread(const std::uint8_t* record)
{
    const TTubeRecord r = kLayout.Decode(record);
    return family::PositiveFinite(r.Tpi) && family::PositiveFinite(r.Diameter) &&
           family::PositiveFinite(r.MinorDiameter) && family::PositiveFinite(r.PitchDiameter);
}

// ---------------------------------------------------------------------------------------------
// The finder: the designation's forms, and the window a measurement is held against.

namespace {

// Pg 21, PG21, Pg 13,5, PG 13.5.
std::optional<oznaczenie::Reading> Read(const QString& text)
{
    return skaner::ReadLettersAndNumber(text, "Pg", QStringLiteral("Pg "));
}

family::Found Resolve(const oznaczenie::Designation& d)
{
    return resolve::ByName(Family, d);
}

// The standard gives no limits: the windows around the nominal diameters.
dopasowanie::Candidate Candidate(const QString&, const proc::ThreadValues& v, const family::Pitch*)
{
    return resolve::Limits(v.d, 25.4 / v.n, std::nullopt, std::nullopt, 1, v.d1);
}

} // namespace

const family::Descriptor Family = {
    .id = "tubes",
    .file = &TubeFile,
    .fileName = "rur_instalac.dan",
    .page = {.tab = "Do rurek instalacyjnych",
             .checkBoxes = false,
             .marker = false,
             .separator = "",
             .captions = {"R = ", "", "", ""},
             .pitchList = false,
             .picture = "instalacyjny.bmp",
             .sizesAlways = true,
             .standards = {"PN-E-02502:1970", "Gwinty do rurek instalacyjnych stalowych\nWymiary", "", ""}},
    .catalogue = {.Sizes = namedsizes::Sizes<kLayout, TubeFile>, .Thread = Thread},
    .SizeChosen = SizeChosen,
    .details = {.ReportOf = DetailsReport},
    .recordSize = kRecordSize,
    .RecordMeansAThread = RecordMeansAThread,
    .finder = {.Read = Read, .Resolve = Resolve, .Candidate = Candidate},
};

} // namespace rurki_instalacyjne
