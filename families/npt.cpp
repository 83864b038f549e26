/*
 * A size name is turned into the three numbers stored for it, the standard's values are computed
 * from those through b1201, and the result is laid out for each user of the family. The main
 * window gets ten rows in one unit, the details window a full report in both, and the finder a
 * reading, a choice and ranges for measurements. Lookup and then BasicOf come first wherever
 * values are needed, and no result is kept between calls. The descriptor at the end hands these
 * functions to the rest of the program.
 */
#include "families/npt.h"

#include "core/details.h"
#include "core/fpu.h"
#include "core/limittables.h"
#include "core/proc.h"
#include "core/skaner.h"
#include "core/taper.h"
#include "families/resolve.h"
#include "families/taperreport.h"

recordfile::RecordFile NptFile;

namespace npt {

// Inches go in, and each b1201::Length that comes back carries both inches and millimetres, so
// callers pick .in or .mm and do not convert.
b1201::Basic BasicOf(const TNptRecord& r)
{
    return b1201::BasicValues(r.Diameter, r.Tpi, r.L1);
}

namespace {

// The flag has no effect: this page has no free-size mode, so the list is the file's names in
// either case.
QStringList Sizes(bool)
{
    return kLayout.Sizes(NptFile);
}

// The record is taken out through the callback, because the file is open only during the walk.
// Nothing is cached, so each call reads the file again.
std::optional<TNptRecord> Lookup(const QString& size)
{
    std::optional<TNptRecord> found;
    kLayout.Lookup(NptFile, size, [&](const TNptRecord& r) { found = r; });
    if (found) {
        // Held is called here for its effect alone, its result being dropped. A zero Tpi skips the
        // pitch below, so 1/0 is never formed at this point; 14 gives 0.0714 in.
        for (const double value : {found->Diameter, found->Tpi, found->L1})
            taper::Held(value);
        // The pitch too; no threads per inch fail later, as a division.
        if (found->Tpi != 0)
            taper::Held(1.0 / found->Tpi);
    }
    return found;
}

// The designation as B1.20.1 writes it: "1/2-14 NPT", "1-11.5 NPT".
QString Designation(const QString& size, double tpi)
{
    // QString::number drops trailing zeros and writes a point in every locale, so 14.0 gives "14"
    // and 11.5 gives "11.5".
    return size + QLatin1Char('-') + QString::number(tpi) + QStringLiteral(" NPT");
}

// At the hand-tight plane, in the option's unit: inches or millimetres.
family::Computed Thread(proc::ThreadValues& t, const family::Choice& c)
{
    const std::optional<TNptRecord> r = Lookup(c.size);
    // A size with no threads per inch fails here, as on the G page, before any value is taken.
    t.n = r->Tpi;
    // This quotient is provisional: b.p replaces it once the basic values exist. The step has to
    // stay ahead of BasicOf so that a zero t.n shows up here as a division.
    fpu::Step(t.P, [&] { return 1.0L / static_cast<long double>(t.n); });
    const b1201::Basic b = BasicOf(*r);
    const b1201::Plane plane = b1201::HandTight(b);
    // The values in t are inches whichever option is set. The option changes only the text of the
    // rows and the flag passed on in out.thread.
    t.d = double(plane.major.in.Value());
    t.d2 = double(b.E1.in.Value());
    t.d1 = double(plane.minor.in.Value());
    t.P = double(b.p.in.Value());
    t.H = double(b.H.in.Value());
    family::Computed out;
    // The text must equal the option's entry in the descriptor below; any other option, an empty
    // one included, gives inches.
    const bool mm = c.option == QLatin1String("milimetry");
    const auto row = [mm](const b1201::Length& v) { return taperreport::Row(mm ? v.mm : v.in, !mm); };
    // The rows go by position. Two texts and an empty entry fill the places between L1 and the
    // pitch, which keeps the pitch tenth.
    out.rows = {row(plane.major),
                row(b.E1),
                row(plane.minor),
                row(b.H),
                row(b.E0),
                row(b.L1),
                QStringLiteral("płaszczyzna L1"),
                QStringLiteral("bez przekroju rdzenia"),
                {},
                row(b.p)};
    // This comes after t has been filled, since the details window works from the thread handed
    // over here.
    out.thread = {c.size, {}, false, false, mm, t};
    return out;
}

// With no pitch list on the page, a size alone is a complete thread and can be shown at once.
family::Effect SizeChosen(family::View& view)
{
    return family::ShowChoice(view, Family);
}

family::Effect OptionChosen(family::View& view)
{
    return family::OptionChosen(view, Family);
}

// ---------------------------------------------------------------------------------------------
// The details window: every value of the standard's table for the size, inches and millimetres.

using taperreport::InAndMm;

QString Both(const b1201::Length& v)
{
    return InAndMm(v.in, v.mm);
}

// The table is walked once for each basis, so the lines come out grouped in the order of kinds,
// whatever the order of the table's rows. A size may get several lines or none.
void Drills(QStringList& lines, const QString& size, const b1201::Basic& b)
{
    const struct {
        limittables::TaperDrillBasis basis;
        const char* what;
    } kinds[] = {{limittables::TaperDrillBasis::B94_9, "ASME B94.9, bez rozwiercania"},
                 {limittables::TaperDrillBasis::Chart, "jedna rodzina tablic ogólnych"},
                 {limittables::TaperDrillBasis::Larger, "większe, jedna rodzina tablic"}};
    bool any = false;
    for (const auto& kind : kinds) {
        for (const limittables::TaperDrillRow& row : limittables::kTaperDrills) {
            // The table holds other threads too, so the thread's name is compared as well as the
            // size, whose spelling must be exactly that of the data file.
            if (qstrcmp(row.thread, "NPT") != 0 || size != QLatin1String(row.size) || row.basis != kind.basis)
                continue;
            any = true;
            // A letter drill is named by its letter, a fractional one in inches.
            const QString inch = QLatin1String(row.inch) + (qstrlen(row.inch) > 1 ? QStringLiteral(" in") : QString());
            lines.append(QStringLiteral("Wiertło = ") + details::DrillText(row.drill) + proc::kMm +
                         QStringLiteral(" (") + inch + QStringLiteral("; ") + QString::fromUtf8(kind.what) +
                         QLatin1Char(')'));
        }
    }
    // With no tabulated drill the report gives computed diameters instead: K0, and the minor
    // diameter for a reamed hole.
    if (!any) {
        lines.append(QStringLiteral("Wiertło: brak w tablicach; K0 = ") + Both(b.K0));
        lines.append(QStringLiteral("otwór rozwiercany: E3 - h = ") + Both(b1201::ReamedMinor(b)));
    }
}

// The two unnamed strings play no part in the report. An empty report is the answer when no record
// was found.
details::Report DetailsReport(const details::Thread& t, const QString&, const QString&)
{
    const std::optional<TNptRecord> r = Lookup(t.size);
    details::Report report;
    if (!r)
        return report;
    const b1201::Basic b = BasicOf(*r);
    // B1.20.1 appends a left hand to the series: "1/2-14 NPT-LH".
    report.designation = {Designation(t.size, r->Tpi) + (t.leftHand ? QStringLiteral("-LH") : QString())};
    QStringList& lines = report.lines;
    lines.append(taperreport::TaperLine());
    lines.append(QStringLiteral("D = ") + Both(b.D) + QStringLiteral(" (średnica zewnętrzna rury)"));
    lines.append(QStringLiteral("P = ") + Both(b.p));
    lines.append(QStringLiteral("n = ") + details::Number(r->Tpi) + QStringLiteral(" [1/in]"));
    lines.append(QStringLiteral("H = ") + Both(b.H));
    lines.append(QStringLiteral("h = ") + Both(b.h));
    lines.append(QStringLiteral("E0 = ") + Both(b.E0) + QStringLiteral(" (mały koniec)"));
    lines.append(QStringLiteral("E1 = ") + Both(b.E1) + QStringLiteral(" (płaszczyzna L1)"));
    lines.append(QStringLiteral("E2 = ") + Both(b.E2) + QStringLiteral(" (koniec L2)"));
    lines.append(QStringLiteral("L1 = ") + Both(b.L1) + QStringLiteral(" (") + taperreport::Turns(b.L1Turns) +
                 QStringLiteral(", wkręcenie ręczne)"));
    lines.append(QStringLiteral("L2 = ") + Both(b.L2) + QStringLiteral(" (") + taperreport::Turns(b.L2Turns) +
                 QStringLiteral(", gwint skuteczny)"));
    lines.append(QStringLiteral("L3 = ") + Both(b.L3) + QStringLiteral(" (") + taperreport::Turns(4 * b.L3Turns) +
                 QStringLiteral(", dokręcenie kluczem)"));
    lines.append(QStringLiteral("V = ") + Both(b.V) + QStringLiteral(" (wybieg)"));
    lines.append(QStringLiteral("L4 = ") + Both(b.L4) + QStringLiteral(" (L2 + V)"));
    lines.append(QStringLiteral("L5 = ") + Both(b.L5) + QStringLiteral(" (zwoje pełne)"));
    lines.append(QStringLiteral("L1 + L3 = ") + Both(b.L1L3));
    lines.append(QStringLiteral("K0 = ") + Both(b.K0) + QStringLiteral(" (E0 - h)"));
    // These are the same plane and the same values as the major and minor rows of Thread, so the
    // two windows agree.
    const b1201::Plane plane = b1201::HandTight(b);
    lines.append(QStringLiteral("W płaszczyźnie L1: d max = ") + Both(plane.major));
    lines.append(QStringLiteral("W płaszczyźnie L1: d1 min = ") + Both(plane.minor));
    // One turn at 14 threads per inch is 1/14 = 0.0714 in along the axis; the 1:16 taper makes
    // that 0.0714 / 16 = 0.0045 in on the diameter.
    lines.append(QStringLiteral("Tolerancja: ±1 zw. na sprawdzianie L1"));
    lines.append(QStringLiteral("osiowo ±") + taperreport::In(b.tolAxial.in) + QStringLiteral(" = ±") +
                 taperreport::Mm(b.tolAxial.mm));
    lines.append(QStringLiteral("na E1 ±") + taperreport::In(b.tolDiameter.in) + QStringLiteral(" = ±") +
                 taperreport::Mm(b.tolDiameter.mm));
    Drills(lines, t.size, b);
    taperreport::Notes(lines);
    return report;
}

// ---------------------------------------------------------------------------------------------
// The finder: the designation's forms, and where along the thread a measurement can lie.

// 1/2-14 NPT, 1/2 NPT, 1/2"-14 NPT, 1-11.5 NPT, 14 OD-8 NPT and the catalogues' NPT 1/2; the
// text holds the word NPT, which alone tells it from an inch screw thread.
std::optional<oznaczenie::Reading> Read(const QString& text)
{
    using namespace skaner;
    // The letters on either side are checked so that a longer word such as NPTF is not taken for
    // NPT. The patterns are static, so they are built once, on the first call.
    static const QRegularExpression word = Re("(?:^|[^A-Za-z])NPT(?![A-Za-z])", true);
    static const QRegularExpression npt = Re("NPT(?![A-Za-z])", true);
    static const QRegularExpression size =
        Re(QStringLiteral("(?:") + QString::fromUtf8(kFraction) + QStringLiteral(")"));
    static const QRegularExpression od = Re("OD(?![A-Za-z])", true);
    static const QRegularExpression inchMark = Re("(?:\"|″|”|'')");
    // The look-ahead refuses a number that goes on: "-11.5" is taken whole, but "-11.25" does not
    // match at all, rather than being read as 11.
    static const QRegularExpression tpi = Re("-\\s*([0-9]{1,2}(?:[.,]5)?)(?![0-9.,])");
    // No NPT in the text means it is not this family's, hence no reading at all. Once the word is
    // there, a text that cannot be followed ends in Stopped instead.
    if (!word.match(text).hasMatch())
        return std::nullopt;
    Scanner s(text);
    // Remembers whether NPT led the text, as in "NPT 1/2"; the word is then not required again
    // after the size.
    const bool first = s.Take(npt);
    if (!s.Take(size))
        return Stopped(s);
    oznaczenie::Designation d;
    const Fraction f = TakeFraction(s.Last(), 1);
    d.size = f.text;
    // The size is later looked up by its text, so "14-8 NPT" and "14 OD-8 NPT" must both end up as
    // "14 OD".
    d.number = f.value;
    // 14 inches and more are named by the pipe's outside diameter.
    if (s.Take(od) || (f.whole && f.value >= 14))
        d.size += QStringLiteral(" OD");
    s.Take(inchMark);
    if (s.Take(tpi))
        d.tpi = Number(s.Last().captured(1));
    // The left-hand mark is accepted before NPT or after it. The second try runs only if the first
    // found nothing, so a mark already read is not lost.
    d.leftHand = TakeLeftHand(s);
    if (!first && !s.Take(npt))
        return Stopped(s);
    if (!d.leftHand)
        d.leftHand = TakeLeftHand(s);
    // Rebuilt from the parts read, so "NPT 1/2" becomes "1/2 NPT". The threads per inch appear
    // only if they were given, and the left hand is left out.
    d.written = d.size + (d.tpi ? QLatin1Char('-') + QString::number(*d.tpi) : QString()) + QStringLiteral(" NPT");
    return Finish(s, d);
}

// ByName refuses with the size alone; that refusal is replaced by one quoting the whole
// designation.
family::Found Resolve(const oznaczenie::Designation& d)
{
    const family::Found found = resolve::ByName(Family, d);
    if (!found.choice)
        return resolve::Refuse(d.written);
    // ByName has just found the size in the file's list, so the record is expected here. Threads
    // per inch are optional, but if given they must agree: for a 14-thread size "-14" or nothing
    // passes and "-12" is refused.
    const std::optional<TNptRecord> r = Lookup(d.size);
    if (d.tpi && !resolve::Same(*d.tpi, r->Tpi))
        return resolve::Refuse(d.written);
    return found;
}

// A taper thread is no limit of size: a diameter matches anywhere from E0 to E2, the screw's
// major diameter E + h, the nut's minor one E - h.
dopasowanie::Candidate Candidate(const QString& size, const proc::ThreadValues&, const family::Pitch*)
{
    const std::optional<TNptRecord> r = Lookup(size);
    dopasowanie::Candidate c;
    if (!r)
        return c;
    const b1201::Basic b = BasicOf(*r);
    const b1201::Span screw = b1201::ScrewMajorAlong(b);
    const b1201::Span nut = b1201::NutMinorAlong(b);
    // The single diameter is the major one at the hand-tight plane, in millimetres; the pitch is
    // converted to match, 14 threads per inch giving 25.4 / 14 = 1.814 mm.
    c.d = double(b1201::HandTight(b).major.mm.Value());
    c.P = 25.4 / r->Tpi;
    c.screw = {double(screw.min), double(screw.max)};
    c.nut = {double(nut.min), double(nut.max)};
    c.taper = true;
    return c;
}

} // namespace

// Both numbers must be positive and finite, because the pitch is the reciprocal of Tpi and the
// diameter is the base of the other values.
bool RecordMeansAThread(const std::uint8_t* record)
{
    const TNptRecord r = kLayout.Decode(record);
    return family::PositiveFinite(r.Diameter) && family::PositiveFinite(r.Tpi);
}

// The catalogue sets no Pitches, in keeping with pitchList = false. The finder must therefore go
// through resolve::ByName, as ByDiameter and Free both call Pitches.
const family::Descriptor Family = {
    .id = "npt",
    .file = &NptFile,
    .fileName = "npt.dan",
    .page = {.tab = "NPT",
             .checkBoxes = false,
             .marker = false,
             .separator = "",
             .captions = {"E0 = ", "L1 = ", "", ""},
             .pitchList = false,
             .picture = "npt.bmp",
             .sizesAlways = true,
             .standards = {"ASME B1.20.1", "Gwinty rurowe ogólnego przeznaczenia (calowe)\nNPT: stożkowe 1:16, 60°", "",
                           ""},
             .options = {{"cale", "cale"}, {"milimetry", "milimetry"}}},
    .catalogue = {.Sizes = Sizes, .Thread = Thread},
    .SizeChosen = SizeChosen,
    .OptionChosen = OptionChosen,
    .details = {.ReportOf = DetailsReport, .leftHand = true},
    .recordSize = kRecordSize,
    .RecordMeansAThread = RecordMeansAThread,
    .finder = {.Read = Read, .Resolve = Resolve, .Candidate = Candidate},
};

} // namespace npt
