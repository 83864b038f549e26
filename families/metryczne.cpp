/*
 * Serves the metric page, its details window and the finder from the records of "metryczne.dan".
 * Sizes and Pitches read the file; a chosen size puts its diameter and series into the current
 * thread, and a chosen pitch makes Thread compute the result rows and the details::Thread. The
 * details functions take that thread's d, P, group and coarse flag to offer classes and write the
 * report. The finder functions turn a designation into a choice, or a listed thread into limits
 * for a measurement. Family, at the end, exports all of them as function pointers, through which
 * the windows reach them.
 */
#include "families/metryczne.h"

#include "core/bytes.h"
#include "core/details.h"
#include "core/engagement.h"
#include "core/iso965.h"
#include "core/proc.h"
#include "core/separator.h"
#include "core/skaner.h"
#include "core/threadchecks.h"
#include "core/zamiana.h"
#include "families/resolve.h"
#include "families/results.h"

recordfile::RecordFile MetricFile;

namespace metryczne {

using proc::CurrentThread;
using proc::FormatGeneral;

// The record needs no alignment or struct layout, as each field is read at its own byte offset:
// diameter at 0, series at 8, coarse pitch at 16, fine-pitch flags from 24.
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

// Bytes 9 to 15 are not written, so a caller that wants them defined must set them before the
// call.
void Encode(const TMetricRecord& value, std::uint8_t* record)
{
    bytes::PutDouble(record, 0, value.Diameter);
    bytes::PutU8(record, 8, value.Series);
    bytes::PutDouble(record, 16, value.CoarsePitch);
    for (std::size_t i = 0; i < value.FineFlags.size(); ++i)
        bytes::PutU8(record, 24 + i, value.FineFlags[i]);
}

// The order is tied to the data file: text i names the pitch of FineFlags[i] and kFinePitches[i],
// so flag 5 stands for "1,5". Reordering or dropping an entry would mislabel the pitches.
const QStringList& FinePitchTexts()
{
    static const QStringList texts = {"8", "6",    "4",   "3",    "2",    "1,5", "1,25",
                                      "1", "0,75", "0,5", "0,35", "0,25", "0,2"};
    return texts;
}

const QStringList& FreeSizePitches()
{
    // These texts are parsed by PlainPitches for their values, so each must stay a number written
    // with a decimal comma.
    static const QStringList texts = {"0,2",  "0,25", "0,3", "0,35", "0,4", "0,45", "0,5", "0,6", "0,7",
                                      "0,75", "0,8",  "1",   "1,25", "1,5", "1,75", "2",   "2,5", "3",
                                      "3,5",  "4",    "4,5", "5",    "5,5", "6",    "8"};
    return texts;
}

namespace {

QStringList Sizes(bool seriesOnly)
{
    QStringList sizes;
    recordfile::ListingWalk(MetricFile, kRecordSize, [&](const std::uint8_t* bytes) {
        const TMetricRecord r = Decode(bytes);
        if (!seriesOnly || r.Series == 1)
            sizes.append(FormatGeneral(r.Diameter, 3, 1));
    });
    return sizes;
}

family::PitchList Pitches(const QString& size, bool freeSize)
{
    family::PitchList list;
    // The coarse pitch, when the size has one, is always the first row.
    list.normalRow = 0;
    if (freeSize) {
        list.items = family::PlainPitches(FreeSizePitches());
        return list;
    }
    // The look-up compares doubles exactly, so the size text has to parse to the very value
    // stored; a size with no match returns an empty list and no series.
    const double d = zamiana::CommaStrToFloat(size);
    recordfile::LookupWalk(
        MetricFile, kRecordSize, recordfile::DoubleKey, {0}, recordfile::Key(d), [&](const std::uint8_t* bytes) {
            const TMetricRecord r = Decode(bytes);
            if (r.Diameter != d)
                return false;
            // Kept for the series row of the results, which Thread reads from the thread values.
            // The diameter is not passed on, since the size text itself gives it.
            list.series = r.Series;
            // A size with no coarse pitch lists "-" in its place, which stands for no thread.
            list.items.append(r.CoarsePitch != 0
                                  ? family::Pitch{FormatGeneral(r.CoarsePitch, 4, 4), r.CoarsePitch, {}, true}
                                  : family::Pitch{QStringLiteral("-"), 0, {}, false});
            for (std::size_t i = 0; i < r.FineFlags.size(); ++i)
                if (r.FineFlags[i] == 1)
                    list.items.append({FinePitchTexts().at(static_cast<qsizetype>(i)), kFinePitches[i], {}, false});
            return true;
        });
    return list;
}

// The results of a size text with a pitch item, from d and P as the choice gives them.
family::Computed Thread(proc::ThreadValues& t, const family::Choice& c)
{
    family::Computed out;
    // P and d are overwritten even when the choice is then refused, so after an error the caller's
    // values hold the refused choice.
    t.P = c.pitch ? c.pitch->value : 0;
    t.d = zamiana::CommaStrToFloat(c.size);
    // The "-" item carries pitch 0, so it is refused before anything is computed from it.
    // clearFirst stays false, which leaves the earlier results on screen.
    if (c.pitch && c.pitch->text == QLatin1String("-")) {
        out.error = proc::InputError::BadPitch;
        return out;
    }
    // Derives the diameters and H from d and P. In the ISO profile d1 is about d − 1,0825 P, so a
    // typed 1 with pitch 1 gives about −0,08 and is refused below.
    proc::ComputeMetric(t);
    // A typed size too small for its pitch has no thread.
    if (c.freeSize && !(t.d1 > 0)) {
        // Unlike the "-" refusal, this one empties the results, so no rows of an earlier thread
        // stay beside the typed size.
        out.error = proc::InputError::BadDiameter;
        out.clearFirst = true;
        return out;
    }
    const auto section = results::Section(t, t.d > 70);
    // The format's first number rises from 5 to 6 at 100, where the whole part gains a digit. The
    // order of the entries is that of the window's labels, with the series before P.
    out.rows = {c.size + proc::kMm, FormatGeneral(t.d2, t.d2 >= 100 ? 6 : 5, 3) + proc::kMm,
                FormatGeneral(t.d1, t.d1 >= 100 ? 6 : 5, 3) + proc::kMm, FormatGeneral(t.H, 5, 3) + proc::kMm,
                section[0], section[1], section[2], section[3],
                // A typed free size has no series of its own; the one stored belongs to another size.
                c.freeSize ? QString() : proc::SeriesText(t.Series), FormatGeneral(t.P, 3, 3) + proc::kMm};
    // The coarse flag decides whether the report leaves the pitch out of the designation. A free
    // size is never marked coarse, so its pitch is written even when it equals a coarse one.
    out.thread = {c.size, {}, !c.freeSize && c.pitch && c.pitch->coarse, c.freeSize, false, t};
    return out;
}

void FillPitches(family::View& view)
{
    // The old items go first, so a size that is not found leaves an empty list. The marker is
    // hidden in free-size mode, whose first row is merely the smallest pitch.
    view.ClearPitches();
    view.MarkNormalPitch(0);
    view.ShowMarker(!view.FreeSizeChecked());
    family::FillPitchList(view, Family);
}

family::Effect SizeChosen(family::View& view)
{
    // DiameterChosen calls back into FillPitches above through the descriptor, after storing the
    // diameter.
    return family::DiameterChosen(view, Family);
}

family::Effect PitchClicked(family::View& view)
{
    // Relies on an earlier size choice having left the series in the current thread, since Thread
    // does not look it up.
    return family::ShowChoice(view, Family);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The details window: the classes offered and the lines of the report.

namespace {

details::Classes DetailsClasses(const details::Thread& t)
{
    const proc::ThreadValues& v = t.values;
    return {iso965::OfferedScrewClasses(v.d, v.P), iso965::OfferedNutClasses(v.d, v.P),
            iso965::DefaultScrewClass(v.d, v.P), iso965::DefaultNutClass(v.d, v.P)};
}

details::Marks DetailsMarks(const details::Thread& t)
{
    details::Marks m;
    // Screw classes are appended before nut classes. A third-choice class goes into both lists, so
    // third is a subset of recommended.
    for (const bool screw : {true, false})
        for (const QString& cls : engagement::Recommended(t.quality, t.group, screw)) {
            m.recommended.append(cls);
            if (engagement::Recommendation(t.quality, t.group, cls) == engagement::Choice::Third)
                m.third.append(cls);
        }
    return m;
}

QString RecommendClass(const details::Thread& t, bool screw, const QString& current)
{
    const proc::ThreadValues& v = t.values;
    // The candidates are limited to the classes offered for this d and P on the side asked for.
    return engagement::Recommend(t.quality, t.group, screw, current,
                                 screw ? iso965::OfferedScrewClasses(v.d, v.P) : iso965::OfferedNutClasses(v.d, v.P),
                                 v.d);
}

details::Report DetailsReport(const details::Thread& t, const QString& screwClass, const QString& nutClass)
{
    const proc::ThreadValues& v = t.values;
    details::Writer w(details::Unit::Millimetres);
    details::Report r;
    // A coarse thread is written by diameter alone, such as M10, and others with the pitch, such
    // as M10×1,25.
    const QString base = QStringLiteral("M") + details::Number(v.d) +
                         (t.coarse ? QString() : QStringLiteral("×") + details::Number(v.P));
    // Either result can be empty when the tables hold no limits for the class at this d and P; the
    // fit below needs both.
    const auto screw = iso965::Screw(v.d, v.P, screwClass);
    const auto nut = iso965::Nut(v.d, v.P, nutClass);
    // ISO 965-1 appends the group of engagement, S or L, to the fit and to each part's side of it.
    // ISO 965-1 writes a left hand last: "M10×1,25-6H/6g-LH".
    const QString hand = t.leftHand ? QStringLiteral("-LH") : QString();
    const QString group = engagement::DesignationSuffix(t.group) + hand;
    // The nut's class comes before the screw's. With limits missing on either side, the classes
    // and the engagement group are both left out and only the left-hand mark remains.
    r.designation.append(screw && nut ? base + QLatin1Char('-') + nutClass + QLatin1Char('/') + screwClass + group
                                      : base + hand);
    // A part's drawing carries its own side of the fit.
    if (screw && nut)
        r.designation.append(
            {base + QLatin1Char('-') + screwClass + group, base + QLatin1Char('-') + nutClass + group});
    const iso965::Basic b = iso965::BasicValues(v.d, v.P);
    w.Values(
        {{"d", b.d}, {"d2", b.d2}, {"d1", b.d1}, {"d3", b.d3}, {"P", b.P}, {"H", b.H}, {"h3", b.h3}, {"H1", b.H1}});
    // Where no lengths of engagement are given for this d and P, a typed length is not reported
    // either.
    if (const auto lengths = engagement::Metric(v.d, v.P)) {
        w.lines.append(engagement::LengthLine(t.group, *lengths, separator::Decimal()));
        if (t.typedLength)
            w.lines.append(engagement::TypedLengthLine(*t.typedLength, t.group, separator::Decimal()));
    }
    if (screw && nut) {
        w.Limits(screwClass, *screw, nutClass, *nut);
    } else {
        w.lines.append(details::kNoTolerances);
    }
    w.StressArea(stressarea::Metric(v.d, v.P));
    // The drill table comes first. A size it lacks falls back to the rule named in the text, which
    // for d 10 and P 1,5 means 8,5, and the line says so.
    if (const auto drill = tapdrill::Metric(v.d, v.P))
        w.Value(QStringLiteral("Wiertło"), details::DrillText(*drill) + proc::kMm);
    else
        w.Value(QStringLiteral("Wiertło"),
                w.Length(tapdrill::MetricRule(v.d, v.P)) + QStringLiteral(" (reguła D − P)"));
    // With no screw limits, empty bounds are passed and only the basic d2 is left to work from.
    w.Wires(v.P, 60, screw ? screw->d2.max : std::nullopt, screw ? screw->d2.min : std::nullopt, b.d2);
    r.lines = w.lines;
    r.limits = w.limits;
    return r;
}

} // namespace

bool RecordMeansAThread(const std::uint8_t* record)
{
    const TMetricRecord r = Decode(record);
    // A coarse pitch of 0 is an empty slot and passes, while a negative, infinite or NaN one
    // fails. The diameter has no such exception. The fine flags are not tested, as their pitches
    // come from a fixed table.
    return family::PositiveFinite(r.Diameter) && (r.CoarsePitch == 0 || family::PositiveFinite(r.CoarsePitch));
}

// ---------------------------------------------------------------------------------------------
// The finder: the designation's forms, and the limits a measurement is held against.

namespace {

// M10, M10x1,25, M 10 × 1.25, then classes ("-6H/6g", "-6g", "-5g6g", "-6H") and a group of
// the length of engagement.
std::optional<oznaczenie::Reading> Read(const QString& text)
{
    // Built once, on the first call. Case tells the parts apart: lower-case letters belong to
    // screw classes, capitals to nut classes.
    static const skaner::ClassForms classes("efgh", "GH");
    return skaner::ReadDiameterAndPitch(text, "M\\s*[0-9]", "M", false, classes);
}

family::Found Resolve(const oznaczenie::Designation& d)
{
    // A refusal is returned as it is. The lines after it read d.number without a test, so they
    // count on ByDiameter giving a choice only when the designation has a diameter.
    const family::Found found = resolve::ByDiameter(Family, d, QStringLiteral("M"));
    if (!found.choice)
        return found;
    const QString named = QStringLiteral("M") + details::Number(*d.number) +
                          (d.pitch ? QStringLiteral("×") + details::Number(*d.pitch) : QString());
    family::Found out = resolve::WithClasses(found, d, named + QLatin1Char('-'));
    // A designation that writes no group gets N, so a resolved metric choice always carries one.
    if (out.choice)
        out.choice->group = d.length.isNull() ? QLatin1Char('N') : d.length;
    return out;
}

// The default classes (6h below 1,6 mm), when offered; else the ones the tables hold.
dopasowanie::Candidate Candidate(const QString&, const proc::ThreadValues& v, const family::Pitch* pitch)
{
    // The pitch item must not be null. P is taken from it and not from v.P, which the look-up does
    // not set.
    const double P = pitch->value;
    // The comparison is strict, so a diameter of exactly 1,6 is tried with 6g first.
    std::optional<tolerance::ScrewLimits> screw =
        iso965::Screw(v.d, P, v.d < 1.6 ? QStringLiteral("6h") : QStringLiteral("6g"));
    if (!screw)
        screw = iso965::Screw(v.d, P, iso965::DefaultScrewClass(v.d, P));
    // Screw and nut fall back separately, so one side may keep its usual class while the other
    // takes its default.
    std::optional<tolerance::NutLimits> nut = iso965::Nut(v.d, P, QStringLiteral("6H"));
    if (!nut)
        nut = iso965::Nut(v.d, P, iso965::DefaultNutClass(v.d, P));
    return resolve::Limits(v.d, P, screw, nut, 1, static_cast<double>(iso965::BasicValues(v.d, P).d1.Value()));
}

} // namespace

// OptionChosen and PageEntered are left null because the page has no radio buttons and needs no
// work on entry. ReadsFreeSize keeps its default, which takes a positive number.
const family::Descriptor Family = {
    .id = "metric",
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
    .catalogue = {.Sizes = Sizes, .Pitches = Pitches, .Thread = Thread},
    .FillPitches = FillPitches,
    .SizeChosen = SizeChosen,
    .PitchClicked = PitchClicked,
    .details = {.ClassesOf = DetailsClasses,
                .ReportOf = DetailsReport,
                .Recommend = RecommendClass,
                .MarksOf = DetailsMarks,
                // The edition of the tables in core/limittables.inc.
                .limitsStandard = "PN-ISO 965-1 (ISO 965-1:1998)",
                .leftHand = true},
    .recordSize = kRecordSize,
    .RecordMeansAThread = RecordMeansAThread,
    .finder = {.Read = Read, .Resolve = Resolve, .Candidate = Candidate},
};

} // namespace metryczne
