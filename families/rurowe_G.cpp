/*
 * Serves the G thread page, its details window and the finder. A chosen size is looked up by name
 * for its diameter and threads per inch, the remaining values are computed from those two, and the
 * shared pipe rows are built last. The details report derives its basic values anew and adds
 * limits when both screw and nut have them. The finder turns typed text into the same size name
 * and goes through the same lookup; the descriptor at the end ties these functions together.
 */
#include "families/rurowe_G.h"

#include "core/details.h"
#include "core/iso228.h"
#include "core/proc.h"
#include "core/skaner.h"
#include "families/namedsizes.h"
#include "families/resolve.h"
#include "families/results.h"

recordfile::RecordFile PipeGFile;

namespace rurowe_G {

using proc::CurrentThread;

namespace {

// The size alone is the thread.
family::Computed Thread(proc::ThreadValues& t, const family::Choice& c)
{
    // The record supplies only d and n, so the lookup has to come before ComputePipeG, which needs
    // both.
    kLayout.Lookup(PipeGFile, c.size, [&](const TPipeGRecord& r) {
        t.d = r.Diameter;
        t.n = r.Tpi;
    });
    // A size with no threads per inch fails here, after the file is closed and before any label
    // is written.
    proc::ComputePipeG(t);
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

using L = long double;

details::Classes DetailsClasses(const details::Thread& t)
{
    const proc::ThreadValues& v = t.values;
    // Nut limits serve as the test of whether the size has tolerances. Without them no class is
    // offered, and DetailsReport, making the same call, takes its branch without tolerances.
    if (!iso228::Nut(t.size, v.d, v.n))
        return {};
    return {iso228::ScrewClasses(), {}, iso228::DefaultScrewClass(), {}};
}

details::Report DetailsReport(const details::Thread& t, const QString& screwClass, const QString&)
{
    const proc::ThreadValues& v = t.values;
    details::Writer w(details::Unit::Millimetres);
    details::Report r;
    const auto screw = iso228::Screw(t.size, v.d, v.n, screwClass);
    const auto nut = iso228::Nut(t.size, v.d, v.n);
    // ISO 228-1 writes a left hand last: "G 1/2 A LH".
    const QString hand = t.leftHand ? QStringLiteral(" LH") : QString();
    // With both limits there are two designations, screw then nut, and only the screw's carries
    // the class: "G 1/2 A LH" and "G 1/2 LH". Otherwise one designation without a class stands for
    // both.
    if (screw && nut) {
        r.designation.append(t.size + QLatin1Char(' ') + screwClass + hand);
        r.designation.append(t.size + hand);
    } else {
        r.designation.append(t.size + hand);
    }
    const iso228::Basic b = iso228::BasicValues(v.d, v.n);
    w.Values({{"d", b.d}, {"d2", b.d2}, {"d1", b.d1}, {"P", b.P}});
    w.Value(QStringLiteral("n"), details::Number(v.n) + QStringLiteral(" [1/in]"));
    w.Values({{"H", b.H}, {"h", b.h}});
    if (screw && nut) {
        w.Screw(QStringLiteral("Śruba klasy ") + screwClass, *screw, screwClass);
        w.Nut(QStringLiteral("Nakrętka"), *nut, QString());
        // A tabulated drill takes precedence; the range from the nut's D1 is the fallback.
        if (const auto drill = iso228::TapDrill(t.size))
            w.Value(QStringLiteral("Wiertło"), details::DrillText(*drill) + proc::kMm);
        else
            w.DrillRange(nut->D1);
    } else {
        w.lines.append(details::kNoTolerances);
    }
    // Without screw limits both bounds go in empty and only the basic d2 is given. For n = 14 the
    // pitch is 25.4 / 14 = 1.814 mm.
    w.Wires(25.4L / L(v.n), 55, screw ? screw->d2.max : std::nullopt, screw ? screw->d2.min : std::nullopt, b.d2);
    r.lines = w.lines;
    r.limits = w.limits;
    return r;
}

} // namespace

bool RecordMeansAThread(const std::uint8_t* record)
{
    // Tpi is an unsigned byte, so zero is the one value to exclude; the diameter is a double from
    // the file and needs the fuller test.
    const TPipeGRecord r = kLayout.Decode(record);
    return family::PositiveFinite(r.Diameter) && r.Tpi > 0;
}

// ---------------------------------------------------------------------------------------------
// The finder: the designation's forms, and the limits a measurement is held against.

namespace {

// G1/2, G 1/2 A, G 1 1/2 B, g 3/4, G1-1/4, G1¼, G ½; LH last (G 1/2 A LH).
std::optional<oznaczenie::Reading> Read(const QString& text)
{
    using namespace skaner;
    static const QRegularExpression head = Re("G\\s*[0-9¼½¾⅛⅜⅝⅞]", true);
    static const QRegularExpression size =
        Re(QStringLiteral("G\\s*(?:") + QString::fromUtf8(kFraction) + QLatin1Char(')'), true);
    static const QRegularExpression cls = Re("([AB])(?![0-9A-Za-z])", true);
    Scanner s(text);
    // Text without G and a number gives no reading at all; once that start is seen, a size that
    // cannot be read gives Stopped instead.
    if (!s.Sees(head))
        return std::nullopt;
    if (!s.Take(size))
        return Stopped(s);
    oznaczenie::Designation d;
    d.written = s.Last().captured(0);
    const Fraction f = TakeFraction(s.Last(), 1);
    // Rebuilt with exactly one space after G, so that "G1/2" and "G 1/2" look up the same name.
    d.size = QStringLiteral("G ") + f.text;
    d.number = f.value;
    // The class is tried before the left hand, the order in which "G 1/2 A LH" writes them. The
    // pattern's lookahead refuses an A or B that runs on into another letter or digit.
    if (s.Take(cls))
        d.screwClass = s.Last().captured(1).toUpper();
    d.leftHand = TakeLeftHand(s);
    return Finish(s, d);
}

family::Found Resolve(const oznaczenie::Designation& d)
{
    const family::Found found = resolve::ByName(Family, d);
    // Classes are applied only to a size that was found; a failed lookup is passed on unchanged.
    return found.choice ? resolve::WithClasses(found, d, d.size + QLatin1Char(' ')) : found;
}

dopasowanie::Candidate Candidate(const QString& size, const proc::ThreadValues& v, const family::Pitch*)
{
    // No class reaches this function, so the screw is held against the default one.
    return resolve::Limits(v.d, 25.4 / v.n, iso228::Screw(size, v.d, v.n, iso228::DefaultScrewClass()),
                           iso228::Nut(size, v.d, v.n), 1,
                           static_cast<double>(iso228::BasicValues(v.d, v.n).d1.Value()));
}

} // namespace

const family::Descriptor Family = {
    .id = "pipe_G",
    .file = &PipeGFile,
    .fileName = "rurowe_G.dan",
    .page = {.tab = "Rurowe walcowe",
             .checkBoxes = false,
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
    .catalogue = {.Sizes = namedsizes::Sizes<kLayout, PipeGFile>, .Thread = Thread},
    .SizeChosen = SizeChosen,
    .details = {.ClassesOf = DetailsClasses,
                .ReportOf = DetailsReport,
                .limitsStandard = "PN-EN ISO 228-1",
                .leftHand = true},
    .recordSize = kRecordSize,
    .RecordMeansAThread = RecordMeansAThread,
    .finder = {.Read = Read, .Resolve = Resolve, .Candidate = Candidate},
};

} // namespace rurowe_G
