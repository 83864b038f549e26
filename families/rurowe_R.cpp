/*
 * Serves the page, details window and finder for the taper screw R and its two possible nuts, Rp
 * and Rc. Lookup reads a size's record into the form the iso7 functions take, and the page rows,
 * the report and the finder's candidate each start from it, because the thread values carry none
 * of the axial lengths or tolerances. The chosen nut travels as the page option, becomes the
 * thread's series, and decides which nut section the report ends with. The finder works the other
 * way, from typed letters to a series and then to the option.
 */
#include "families/rurowe_R.h"

#include "core/details.h"
#include "core/fpu.h"
#include "core/limittables.h"
#include "core/proc.h"
#include "core/separator.h"
#include "core/skaner.h"
#include "core/taper.h"
#include "families/resolve.h"
#include "families/taperreport.h"

recordfile::RecordFile TaperRFile;

namespace rurowe_R {

// Copies without converting: the three tolerance bytes stay counts of quarter turns, and the
// lengths stay in millimetres.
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

namespace {

using taperreport::Mm;

QStringList Sizes(bool)
{
    // The flag is ignored; the list is the same for either value.
    return kLayout.Sizes(TaperRFile);
}

// The size's record, its lengths held as the standard's unit takes them.
iso7::Size Lookup(const QString& size)
{
    iso7::Size found;
    kLayout.Lookup(TaperRFile, size, [&](const TTaperRecord& r) { found = SizeOf(r); });
    // Held gets each value as a constant copy and its result is not used, so the numbers returned
    // are those of the record.
    for (const double value : {found.d, found.a, found.rpTol, found.usefulT, found.usefulL})
        taper::Held(value);
    return found;
}

// The nut the option names, as the thread carries it to the details window.
QString NutOf(const QString& option)
{
    // Any option other than kRc, an empty one included, ends as Rp, so the series is never blank.
    return option == QLatin1String(kRc) ? QStringLiteral("Rc") : QStringLiteral("Rp");
}

// The basic values at the gauge plane; the rows name the plane where the other pages show the
// core section, which these threads do not have.
family::Computed Thread(proc::ThreadValues& t, const family::Choice& c)
{
    const iso7::Size size = Lookup(c.size);
    // A size with no threads per inch fails here, as on the G page, before any value is taken.
    t.n = size.tpi;
    fpu::Step(t.P, [&] { return 25.4L / static_cast<long double>(t.n); });
    const iso7::Basic b = iso7::BasicValues(size.d, size.tpi, iso7::Form::Taper);
    // These are narrowed to double for the thread that is carried on, while the rows below are
    // formatted from b itself.
    t.d = double(b.d.Value());
    t.d2 = double(b.d2.Value());
    t.d1 = double(b.d1.Value());
    t.P = double(b.P.Value());
    t.H = double(b.H.Value());
    t.R = double(b.r.Value());
    family::Computed out;
    using taperreport::Row;
    // Rows go by position, as on the other pipe pages: the seventh and eighth hold text in place
    // of numbers, the ninth is blank, and P stays tenth.
    out.rows = {Row(b.d, false),
                Row(b.d2, false),
                Row(b.d1, false),
                Row(b.H, false),
                Row(b.r, false),
                Row(b.h, false),
                QStringLiteral("płaszczyzna pomiarowa"),
                QStringLiteral("bez przekroju rdzenia"),
                {},
                Row(b.P, false)};
    // The nut sits in the series field, which DetailsReport reads back to choose between the Rp
    // and Rc sections.
    out.thread = {c.size, NutOf(c.option), false, false, false, t};
    return out;
}

family::Effect SizeChosen(family::View& view)
{
    return family::ShowChoice(view, Family);
}

family::Effect OptionChosen(family::View& view)
{
    return family::OptionChosen(view, Family);
}

// ---------------------------------------------------------------------------------------------
// The details window: no classes, the lengths along the axis and the nut's tolerance.

const limittables::TaperDrillRow* Drill(const char* thread, const QString& size, limittables::TaperDrillBasis basis)
{
    // All three keys must agree, and the first match wins. The loop variable has to remain a
    // reference: the address returned is that of the table's own row, and a copy would be gone on
    // return.
    for (const limittables::TaperDrillRow& row : limittables::kTaperDrills)
        if (qstrcmp(row.thread, thread) == 0 && size == QLatin1String(row.size) && row.basis == basis)
            return &row;
    return nullptr;
}

// With all false only the major diameter is written, as for the end of the useful thread; the
// small end gets all three.
void DiametersAt(QStringList& lines, const QString& where, const iso7::Diameters& at, bool all)
{
    lines.append(QStringLiteral("d ") + where + QStringLiteral(" = ") + Mm(taper::Trimmed(at.d, 3)));
    if (!all)
        return;
    lines.append(QStringLiteral("d2 ") + where + QStringLiteral(" = ") + Mm(taper::Trimmed(at.d2, 3)));
    lines.append(QStringLiteral("d1 ") + where + QStringLiteral(" = ") + Mm(taper::Trimmed(at.d1, 3)));
}

void RpNut(QStringList& lines, const QString& size, const iso7::Basic& parallel, const iso7::Size& s)
{
    // The diameter tolerance comes from the record and is not worked out here. The printed "T2/2 :
    // 16" tells how it relates to the axial one: on a 1:16 taper a shift of 2.268 mm changes the
    // diameter by 2.268 / 16 = 0.142 mm.
    const tolerance::NutLimits n = iso7::Rp(parallel, s.rpTol);
    lines.append(QStringLiteral("Nakrętka Rp (walcowa): H = ") + Mm(parallel.H) + QStringLiteral(", r = ") +
                 Mm(parallel.r));
    lines.append(QStringLiteral("Tolerancja średnic Rp = ±") + Mm(tolerance::Round(s.rpTol, 3)) +
                 QStringLiteral(" (T2/2 : 16)"));
    // Both ends are dereferenced without a test, so iso7::Rp has to fill min and max for D, D2 and
    // D1. The same holds for the D1 range in the last branch.
    const auto range = [&](const char* symbol, const tolerance::Bounds& b) {
        lines.append(QLatin1String(symbol) + QStringLiteral(" = ") + tolerance::Format(*b.min, separator::Decimal()) +
                     QStringLiteral(" ... ") + Mm(*b.max));
    };
    range("D", n.D);
    range("D2", n.D2);
    range("D1", n.D1);
    // A drill from the table is preferred; without one the whole D1 range is printed as the
    // choice.
    if (const auto* drill = Drill("Rp", size, limittables::TaperDrillBasis::Chart))
        lines.append(QStringLiteral("Wiertło = ") + details::DrillText(drill->drill) + proc::kMm +
                     QStringLiteral(" (jedna rodzina tablic, w granicach D1)"));
    else
        lines.append(QStringLiteral("Wiertło = ") + tolerance::Format(*n.D1.min, separator::Decimal()) +
                     QStringLiteral(" ... ") + Mm(*n.D1.max) + QStringLiteral(" (w granicach D1)"));
}

void RcNut(QStringList& lines, const QString& size, const iso7::Basic& b, const iso7::Size& s)
{
    lines.append(QStringLiteral("Nakrętka Rc (stożkowa): średnice w płaszczyźnie pomiarowej jak śruby"));
    // Ties each drill basis to the thread length it applies to, so that the drill and the hole
    // limit printed under it rest on the same length.
    const struct {
        limittables::TaperDrillBasis basis;
        double length;
        const char* what;
        const char* limit;
    } holes[] = {{limittables::TaperDrillBasis::RunOut, s.usefulL, "gwint z wybiegiem", "D1 - l/16"},
                 {limittables::TaperDrillBasis::Full, s.usefulT, "gwint bez wybiegu", "D1 - t/16"}};
    bool any = false;
    for (const auto& hole : holes) {
        const auto* drill = Drill("Rc", size, hole.basis);
        // The two bases are independent: a size may have a drill for one, both or neither, and
        // only those present are printed.
        if (drill == nullptr)
            continue;
        any = true;
        lines.append(QStringLiteral("Wiertło = ") + details::DrillText(drill->drill) + proc::kMm +
                     QStringLiteral(" (") + QString::fromUtf8(hole.what) + QStringLiteral("; jeden producent)"));
        // Index 5 picks the length's letter out of the limit text: in "D1 - l/16" it is l, in "D1
        // - t/16" it is t. Rewording those strings would shift it.
        lines.append(QLatin1String(hole.limit) + QStringLiteral(" = ") +
                     Mm(taper::Trimmed(iso7::HoleLimit(b, hole.length), 3)) + QStringLiteral(" (") +
                     QLatin1Char(hole.limit[5]) + QStringLiteral(" = ") + Mm(tolerance::Round(hole.length, 1)) +
                     QLatin1Char(')'));
    }
    // With no drill in the table only an upper bound can be given, taken at the length t. A length
    // of 16 mm puts it 1 mm below D1.
    if (!any)
        lines.append(QStringLiteral("Wiertło < ") + Mm(taper::Trimmed(iso7::HoleLimit(b, s.usefulT), 3)) +
                     QStringLiteral(" (D1 - t/16, t = ") + Mm(tolerance::Round(s.usefulT, 1)) + QLatin1Char(')'));
}

details::Report DetailsReport(const details::Thread& t, const QString&, const QString&)
{
    // The record is read again by size name, since the gauge length, fitting allowance and
    // tolerances are not among the carried values.
    const iso7::Size s = Lookup(t.size);
    const iso7::Basic b = iso7::BasicValues(s.d, s.tpi, iso7::Form::Taper);
    const iso7::Lengths l = iso7::LengthsOf(s);
    const bool rc = t.series == QLatin1String("Rc");
    details::Report r;
    // ISO 7-1 writes a left hand after the size: "Rc 1/2 LH".
    const QString hand = t.leftHand ? QStringLiteral(" LH") : QString();
    // The screw is R whichever nut is chosen; the second designation takes the nut's letters from
    // the series, giving "R 1/2 LH" and "Rc 1/2 LH".
    r.designation = {QStringLiteral("R ") + t.size + hand, t.series + QLatin1Char(' ') + t.size + hand};
    QStringList& lines = r.lines;
    lines.append(taperreport::TaperLine());
    lines.append(QStringLiteral("W płaszczyźnie pomiarowej:"));
    details::Writer w(details::Unit::Millimetres);
    w.Values({{"d", b.d}, {"d2", b.d2}, {"d1", b.d1}, {"P", b.P}});
    w.Value(QStringLiteral("n"), details::Number(s.tpi) + QStringLiteral(" [1/in]"));
    w.Values({{"H", b.H}, {"h", b.h}, {"r", b.r}});
    // The writer collects lines in a list of its own. Joining them here keeps the diameters under
    // the gauge plane heading and ahead of the lengths, which are appended to the report directly.
    lines.append(w.lines);
    // The tolerance is shown in millimetres and in turns. At 14 threads per inch, 4 quarter turns
    // are one pitch, 1.814 mm.
    lines.append(QStringLiteral("Długość pomiarowa a = ") + tolerance::Format(l.a, separator::Decimal()) +
                 QStringLiteral(" ± ") + Mm(l.T1) + QStringLiteral(" (± ") + taperreport::Turns(s.gaugeTol) +
                 QLatin1Char(')'));
    lines.append(QStringLiteral("a max = ") + Mm(l.aMax));
    lines.append(QStringLiteral("a min = ") + Mm(l.aMin));
    lines.append(QStringLiteral("Naddatek na wkręcenie = ") + Mm(l.fitting) + QStringLiteral(" (") +
                 taperreport::Turns(s.fitting) + QLatin1Char(')'));
    lines.append(QStringLiteral("Najmniejszy gwint użyteczny śruby (od małego końca):"));
    lines.append(QStringLiteral("przy a = ") + Mm(l.usefulBasic));
    lines.append(QStringLiteral("przy a max = ") + Mm(l.usefulMax));
    lines.append(QStringLiteral("przy a min = ") + Mm(l.usefulMin));
    DiametersAt(lines, QStringLiteral("na małym końcu"), iso7::SmallEnd(b, l), true);
    DiametersAt(lines, QStringLiteral("na końcu gwintu użytecznego"), iso7::UsefulEnd(b, l), false);
    // Half a pitch at 14 threads per inch is 0.907 mm.
    lines.append(QStringLiteral("Płaszczyzna pomiarowa nakrętki: ½P = ") +
                 Mm(taper::Trimmed(iso7::PlaneBehindFace(b), 3)) + QStringLiteral(" za czołem"));
    lines.append(QStringLiteral("T2/2 = ± ") + Mm(l.T2) + QStringLiteral(" osiowo (± ") +
                 taperreport::Turns(s.planeTol) + QLatin1Char(')'));
    lines.append(QStringLiteral("(katalogi podają te same średnice w czole nakrętki)"));
    // The Rc nut shares the taper basic values already computed, while Rp needs its own set for
    // the parallel form, from which its H and r are printed.
    if (rc)
        RcNut(lines, t.size, b, s);
    else
        RpNut(lines, t.size, iso7::BasicValues(s.d, s.tpi, iso7::Form::Parallel), s);
    taperreport::Notes(lines);
    return r;
}

// ---------------------------------------------------------------------------------------------
// The finder: the designation's forms, and where along the thread a measurement can lie.

// R 1/2, R1/2, R½, Rp 1/2, Rc 1 1/2, the older names BSPT and PT (R or Rc) and PS (Rp), with
// the standard before them or not: EN 10226-1 Rp 1/2, DIN 2999 R 1/2, ISO 7-1 R 1/2.
std::optional<oznaczenie::Reading> Read(const QString& text)
{
    using namespace skaner;
    // The closing lookahead stops a longer number from passing as one of these standards: "ISO
    // 724" is not read as "ISO 7".
    static const QRegularExpression standard =
        Re("(?:(?:PN-|DIN\\s*)?EN\\s*10226(?:-[12])?|DIN\\s*2999|ISO\\s*7(?:-1)?)(?![0-9])", true);
    // The lookahead requires a number after the letters but does not consume it, leaving it for
    // the size patterns. "Rd 20" is refused because d is neither part of the symbol nor a digit.
    static const QRegularExpression symbol = Re("(BSPT|PT|PS|R[PC]?)(?=\\s*[0-9½¼¾⅛⅜])", true);
    static const QRegularExpression fraction = Re(kFraction);
    // The fractions printed as one character, after a whole number or alone.
    static const QRegularExpression glyph = Re("(?:([1-9][0-9]?)\\s*)?([½¼¾⅛⅜])");
    // Has to list the same characters as the glyph pattern above; one accepted there but absent
    // here would leave the size empty.
    static const std::pair<QChar, const char*> glyphs[] = {{QChar(0x00BD), "1/2"},
                                                           {QChar(0x00BC), "1/4"},
                                                           {QChar(0x00BE), "3/4"},
                                                           {QChar(0x215B), "1/8"},
                                                           {QChar(0x215C), "3/8"}};
    Scanner s(text);
    const bool named = s.Take(standard);
    // A standard with no thread symbol after it counts as a reading that stopped; without the
    // standard the text is simply not of this family.
    if (!s.Take(symbol))
        return named ? std::optional(Stopped(s)) : std::nullopt;
    const QString written = s.Last().captured(0);
    // Upper case is needed for the comparisons below; the letters as typed are kept in written.
    const QString letters = s.Last().captured(1).toUpper();
    oznaczenie::Designation d;
    // BSPT and PT name the taper threads, the screw R by which the page stays as it is.
    d.series = letters == QLatin1String("RP") || letters == QLatin1String("PS") ? QStringLiteral("Rp")
               : letters == QLatin1String("RC")                                 ? QStringLiteral("Rc")
                                                                                : QString();
    if (s.Take(glyph)) {
        const QString whole = s.Last().captured(1);
        // For "1½" the whole part is 1 and the glyph maps to "1/2", joined with a space as "1
        // 1/2"; "½" alone gives "1/2".
        for (const auto& [c, f] : glyphs)
            if (s.Last().captured(2).at(0) == c)
                d.size = (whole.isEmpty() ? QString() : whole + QLatin1Char(' ')) + QLatin1String(f);
    } else if (s.Take(fraction)) {
        d.size = TakeFraction(s.Last(), 1).text;
    } else {
        return Stopped(s);
    }
    // Put together from the symbol and the normalised size, so a leading standard is dropped: "DIN
    // 2999 R½" becomes "R 1/2".
    d.written = written + QLatin1Char(' ') + d.size;
    d.leftHand = TakeLeftHand(s);
    return Finish(s, d);
}

family::Found Resolve(const oznaczenie::Designation& d)
{
    family::Found found = resolve::ByName(Family, d);
    if (!found.choice)
        return resolve::Refuse(d.written);
    // The series doubles as the option, its "Rp" and "Rc" being the same text as kRp and kRc. It
    // is empty for R, BSPT and PT, which name no nut.
    found.choice->option = d.series;
    return found;
}

// A taper thread is no limit of size: a diameter matches anywhere from the small end to the end
// of the useful thread (the screw), or from the depth t to the face (the nut).
dopasowanie::Candidate Candidate(const QString& size, const proc::ThreadValues&, const family::Pitch*)
{
    // The thread values passed in are not used: the spans need the lengths from the record.
    const iso7::Size s = Lookup(size);
    const iso7::Basic b = iso7::BasicValues(s.d, s.tpi, iso7::Form::Taper);
    const iso7::Span screw = iso7::ScrewMajorAlong(b, iso7::LengthsOf(s));
    const iso7::Span nut = iso7::NutMinorAlong(b, s.usefulT);
    dopasowanie::Candidate c;
    c.d = s.d;
    c.P = 25.4 / s.tpi;
    c.screw = {double(screw.min.Value()), double(screw.max.Value())};
    c.nut = {double(nut.min.Value()), double(nut.max.Value())};
    // Marks the bounds above as spans along the axis, not as tolerance limits at one place.
    c.taper = true;
    return c;
}

} // namespace

bool RecordMeansAThread(const std::uint8_t* record)
{
    const TTaperRecord r = kLayout.Decode(record);
    // Only the two values the basic profile is computed from are tested. The others may be zero in
    // a valid record, as l is where none is given.
    return family::PositiveFinite(r.Diameter) && r.Tpi > 0;
}

// The designated initialisers must follow the order of the members' declaration. The captions r
// and h belong to the fifth and sixth rows written by Thread, and the two blank ones to its text
// rows. No ClassesOf is set, and DetailsReport accordingly ignores both class arguments.
const family::Descriptor Family = {
    .id = "pipe_R",
    .file = &TaperRFile,
    .fileName = "rurowe_R.dan",
    .page = {.tab = "Rurowe stożkowe",
             .checkBoxes = false,
             .marker = false,
             .separator = "",
             .captions = {"r = ", "h = ", "", ""},
             .pitchList = false,
             .picture = "rurowy_stoz.bmp",
             .sizesAlways = true,
             .standards = {"PN-EN 10226-1",
                           "Gwinty rurowe połączeń szczelnych na gwincie\nZewnętrzne stożkowe, wewnętrzne walcowe",
                           "PN-EN 10226-2",
                           "Gwinty rurowe połączeń szczelnych na gwincie\nZewnętrzne i wewnętrzne stożkowe"},
             .options = {{kRp, "Rp"}, {kRc, "Rc"}}},
    .catalogue = {.Sizes = Sizes, .Thread = Thread},
    .SizeChosen = SizeChosen,
    .OptionChosen = OptionChosen,
    .details = {.ReportOf = DetailsReport, .leftHand = true},
    .recordSize = kRecordSize,
    .RecordMeansAThread = RecordMeansAThread,
    .finder = {.Read = Read, .Resolve = Resolve, .Candidate = Candidate},
};

} // namespace rurowe_R
