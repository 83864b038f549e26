#include "families/calowe.h"

#include "core/bytes.h"
#include "core/details.h"
#include "core/errors.h"
#include "core/proc.h"
#include "core/skaner.h"
#include "core/threadchecks.h"
#include "core/unified.h"
#include "core/zamiana.h"
#include "families/resolve.h"

#include <QRegularExpression>

#include <cmath>

recordfile::RecordFile InchFile;

namespace calowe {

using proc::CurrentThread;
using proc::FormatGeneral;

namespace {

const char* const kInches = "cale";
const char* const kMillimetres = "milimetry";

} // namespace

TInchRecord Decode(const std::uint8_t* record)
{
    TInchRecord r;
    r.Series = bytes::GetU8(record, 0);
    r.SizeName = bytes::GetShortString(record, 1, kSizeNameLength);
    r.Diameter = bytes::GetDouble(record, 16);
    r.UncTpi = bytes::GetDouble(record, 24);
    r.UnfTpi = bytes::GetDouble(record, 32);
    r.UnefTpi = bytes::GetDouble(record, 40);
    for (std::size_t i = 0; i < r.UnFlags.size(); ++i)
        r.UnFlags[i] = bytes::GetU8(record, 48 + i);
    return r;
}

bool Encode(const TInchRecord& value, std::uint8_t* record)
{
    if (!bytes::PutShortString(record, 1, kSizeNameLength, value.SizeName))
        return false;
    bytes::PutU8(record, 0, value.Series);
    bytes::PutDouble(record, 16, value.Diameter);
    bytes::PutDouble(record, 24, value.UncTpi);
    bytes::PutDouble(record, 32, value.UnfTpi);
    bytes::PutDouble(record, 40, value.UnefTpi);
    for (std::size_t i = 0; i < value.UnFlags.size(); ++i)
        bytes::PutU8(record, 48 + i, value.UnFlags[i]);
    return true;
}

std::optional<double> FreeSizeInches(const QString& text)
{
    if (zamiana::IsPositiveNumber(text))
        return zamiana::CommaStrToFloat(text);
    static const QRegularExpression fraction(QStringLiteral("^(?:([0-9]{1,3}) +)?([0-9]{1,3})/([0-9]{1,3})$"));
    const QRegularExpressionMatch m = fraction.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int whole = m.captured(1).toInt();
    const int numerator = m.captured(2).toInt();
    const int denominator = m.captured(3).toInt();
    if (denominator == 0 || numerator == 0)
        return std::nullopt;
    return static_cast<double>(whole + static_cast<long double>(numerator) / denominator);
}

const QStringList& FreeSizePitches()
{
    static const QStringList texts = {"80", "72", "64", "56", "48", "44", "40", "36", "32", "28", "24", "20",  "18",
                                      "16", "14", "13", "12", "11", "10", "9",  "8",  "7",  "6",  "5",  "4,5", "4"};
    return texts;
}

namespace {

// The thread items of one record, as the list shows them, each with its threads per inch and
// its series.
QList<family::Pitch> ThreadItems(const TInchRecord& r)
{
    QList<family::Pitch> items;
    const std::pair<double, const char*> graded[] = {{r.UncTpi, "UNC"}, {r.UnfTpi, "UNF"}, {r.UnefTpi, "UNEF"}};
    for (const auto& [tpi, series] : graded)
        if (tpi != 0)
            items.append({FormatGeneral(tpi, 3, 3) + QLatin1Char(' ') + QLatin1String(series), tpi,
                          QLatin1String(series), false});
    // A constant-pitch thread that one of the graded series already lists is not listed twice;
    // for the 4-UN series only the coarse one is compared.
    for (std::size_t i = 0; i < kConstantPitches.size(); ++i) {
        const double tpi = kConstantPitches[i];
        if (r.UnFlags[i] == 0)
            continue;
        const bool listed = i == 0 ? r.UncTpi == tpi : (r.UncTpi == tpi || r.UnfTpi == tpi || r.UnefTpi == tpi);
        if (!listed)
            items.append(
                {QString::number(kConstantPitches[i]) + QStringLiteral(" UN"), tpi, QStringLiteral("UN"), false});
    }
    return items;
}

QStringList Sizes(bool seriesOnly)
{
    QStringList sizes;
    recordfile::ListingWalk(InchFile, kRecordSize, [&](const std::uint8_t* bytes) {
        const TInchRecord r = Decode(bytes);
        if (!seriesOnly || r.Series == 1)
            sizes.append(r.SizeName);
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
    recordfile::LookupWalk(InchFile, kRecordSize, recordfile::ShortStringKey, {1, kSizeNameLength},
                           recordfile::Key(size), [&](const std::uint8_t* bytes) {
                               const TInchRecord r = Decode(bytes);
                               if (r.SizeName != size)
                                   return false;
                               list.items = ThreadItems(r);
                               list.diameter = r.Diameter;
                               list.series = r.Series;
                               return true;
                           });
    return list;
}

// A typed size and pitch that the file lists are that thread (its series, its length of
// engagement, its chart drill), not a special one; the first series listing the pitch wins, as
// the list shows it first.
void ListedThread(details::Thread& t)
{
    // Sizes far beyond any inch thread (a typed 1e5200 is infinity) are listed nowhere, and
    // could not be rounded to whole units.
    const auto roundable = [](double value) { return std::isfinite(value) && std::fabs(value) < 1e6; };
    if (!roundable(t.values.d))
        return;
    const tolerance::Decimal diameter = tolerance::Round(t.values.d, 4);
    bool found = false;
    try {
        recordfile::ListingWalk(InchFile, kRecordSize, [&](const std::uint8_t* bytes) {
            const TInchRecord r = Decode(bytes);
            if (found || !roundable(r.Diameter) || tolerance::Round(r.Diameter, 4) != diameter)
                return;
            for (const family::Pitch& item : ThreadItems(r))
                if (item.value == t.values.n) {
                    t.size = r.SizeName;
                    t.series = item.series;
                    t.freeSize = false;
                    found = true;
                    return;
                }
        });
    } catch (const errors::InOutError&) {
        // The free size is computed already; unread, it stays a special thread.
    }
}

// The results of d and n as stored, in the unit of the option: inches or millimetres.
family::Computed Show(proc::ThreadValues& t, const family::Choice& c)
{
    family::Computed out;
    proc::ComputeInch(t);
    // A typed size too small for its pitch has no thread.
    if (c.freeSize && !(t.d1 > 0)) {
        out.error = proc::InputError::BadDiameter;
        out.clearFirst = true;
        return out;
    }
    // Conversions are made in extended precision just before formatting, with the factors
    // rounded as the page has always shown them (not powers of 25.4).
    using L = long double;
    // A typed free size has no series of its own; the one stored belongs to another size.
    const QString series = c.freeSize ? QString() : proc::SeriesText(t.Series);
    const bool millimetres = c.option == QLatin1String(kMillimetres);
    if (!millimetres) {
        out.rows = {FormatGeneral(t.d, 4, 4) + proc::kIn,
                    FormatGeneral(t.d2, 4, 4) + proc::kIn,
                    FormatGeneral(t.d1, 4, 4) + proc::kIn,
                    FormatGeneral(t.H, 4, 4) + proc::kIn,
                    FormatGeneral(t.S, 4, 4) + proc::kIn2,
                    FormatGeneral(t.Ix, 6, 4) + proc::kIn4,
                    FormatGeneral(t.Wx, 6, 4) + proc::kIn3,
                    FormatGeneral(t.W0, 6, 4) + proc::kIn3,
                    series,
                    FormatGeneral(1.0L / L(t.n), 5, 5) + proc::kIn};
    } else {
        out.rows = {FormatGeneral(L(t.d) * 25.4L, 4, 4) + proc::kMm,
                    FormatGeneral(L(t.d2) * 25.4L, 4, 4) + proc::kMm,
                    FormatGeneral(L(t.d1) * 25.4L, 4, 4) + proc::kMm,
                    FormatGeneral(L(t.H) * 25.4L, 4, 4) + proc::kMm,
                    {},
                    {},
                    {},
                    {},
                    series,
                    FormatGeneral(25.4L / L(t.n), 5, 5) + proc::kMm};
        // d is compared in inches, as held.
        if (t.d <= 70) {
            out.rows[4] = FormatGeneral(L(t.S) * 645.16L, 4, 4) + proc::kMm2;
            out.rows[5] = FormatGeneral(L(t.Ix) * 416231.4L, 6, 4) + proc::kMm4;
            out.rows[6] = FormatGeneral(L(t.Wx) * 16387.1L, 6, 4) + proc::kMm3;
            out.rows[7] = FormatGeneral(L(t.W0) * 16387.1L, 6, 4) + proc::kMm3;
        } else {
            out.rows[4] = FormatGeneral(L(t.S) * 6.4516L, 4, 4) + proc::kCm2;
            out.rows[5] = FormatGeneral(L(t.Ix) * 41.623L, 6, 4) + proc::kCm4;
            out.rows[6] = FormatGeneral(L(t.Wx) * 16.387L, 6, 4) + proc::kCm3;
            out.rows[7] = FormatGeneral(L(t.W0) * 16.387L, 6, 4) + proc::kCm3;
        }
    }
    out.thread = {c.size, c.pitch ? c.pitch->series : QString(), false, c.freeSize, millimetres, t};
    if (c.freeSize)
        ListedThread(out.thread);
    return out;
}

// A thread item of a listed size, or in free-size mode a typed size with bare threads per inch.
family::Computed Thread(proc::ThreadValues& t, const family::Choice& c)
{
    if (c.freeSize) {
        const std::optional<double> d = FreeSizeInches(c.size);
        if (!d) {
            family::Computed out;
            out.error = proc::InputError::BadDiameter;
            return out;
        }
        t.d = *d;
    }
    t.n = c.pitch ? c.pitch->value : 0;
    return Show(t, c);
}

void FillPitches(family::View& view)
{
    view.ClearPitches();
    const bool freeSize = view.FreeSizeChecked();
    family::FillPitchList(view, Family);
    // Until a thread of the new size is chosen the unit buttons would show the new diameter
    // with the last size's threads per inch, a thread that was never chosen.
    if (!freeSize)
        view.EnableOptions(Family, false);
}

// The look-up takes the size's diameter from the file.
family::Effect SizeChosen(family::View& view)
{
    FillPitches(view);
    return family::Effect::Kept();
}

family::Effect PitchClicked(family::View& view)
{
    const family::Effect effect = family::Show(view, Thread(CurrentThread, family::ChoiceOf(view, Family)));
    view.EnableOptions(Family, true);
    return effect;
}

family::Effect OptionChosen(family::View& view)
{
    return family::Show(view, Show(CurrentThread, family::ChoiceOf(view, Family)));
}

bool ReadsFreeSize(const QString& text)
{
    return FreeSizeInches(text).has_value();
}

// The unit buttons wait for a thread of the page.
void PageEntered(family::View& view)
{
    view.EnableOptions(Family, false);
}

} // namespace

unified::Engagement SeriesEngagement(const QString& series, double tpi)
{
    const bool diameter = series == QLatin1String("UNC") || series == QLatin1String("UNF") ||
                          (series == QLatin1String("UN") && (tpi == 4 || tpi == 6 || tpi == 8));
    return diameter ? unified::Engagement::Diameter : unified::Engagement::NinePitches;
}

// ---------------------------------------------------------------------------------------------
// The details window: the classes offered and the lines of the report.

namespace {

using L = long double;

details::Classes DetailsClasses(const details::Thread&)
{
    return {unified::ScrewClasses(), unified::NutClasses(), unified::DefaultScrewClass(), unified::DefaultNutClass()};
}

// The series of the chosen item; free sizes (and a thread with no item) are special threads.
QString InchSeries(const details::Thread& t)
{
    return t.freeSize || t.series.isEmpty() ? QStringLiteral("UNS") : t.series;
}

unified::Engagement InchEngagement(const details::Thread& t)
{
    return SeriesEngagement(InchSeries(t), t.values.n);
}

details::Report DetailsReport(const details::Thread& t, const QString& screwClass, const QString& nutClass)
{
    const proc::ThreadValues& v = t.values;
    details::Writer w(t.millimetres ? details::Unit::InchesInMillimetres : details::Unit::Inches);
    details::Report r;
    const QString series = InchSeries(t);
    const QString base = t.size + QLatin1Char('-') + details::Number(v.n) + QLatin1Char(' ') + series;
    // A length of engagement the user gave replaces the series' own in every tolerance (not in
    // the allowance).
    const L assumed = unified::EngagementLength(v.d, v.n, InchEngagement(t));
    const L LE = t.engagementLength ? L(*t.engagementLength) : assumed;
    const auto screw = unified::Screw(v.d, v.n, InchEngagement(t), LE, screwClass);
    const auto nut = unified::Nut(v.d, v.n, LE, nutClass);
    // ASME B1.1 writes a left hand last: "1/2-13 UNC-2A-LH".
    const QString hand = t.leftHand ? QStringLiteral("-LH") : QString();
    if (screw && nut) {
        r.designation.append(base + QLatin1Char('-') + screwClass + hand);
        r.designation.append(base + QLatin1Char('-') + nutClass + hand);
    } else {
        r.designation.append(base + hand);
    }
    const unified::Basic b = unified::BasicValues(v.d, v.n);
    w.Values({{"d", b.D}, {"d2", b.E}, {"d1", b.K}, {"d3", b.d3}});
    w.Value(QStringLiteral("P"), w.Length(1.0L / L(v.n)));
    w.Value(QStringLiteral("n"), details::Number(v.n) + QStringLiteral(" [1/in]"));
    w.Values({{"H", b.H}, {"h3", b.h3}, {"H1", b.H1}});
    w.Value(QStringLiteral("LE"), w.Length(LE));
    if (screw && nut) {
        // The headings say when the tolerances are not the series' own.
        const QString mark =
            t.engagementLength ? QStringLiteral(" (LE = ") + w.Length(LE) + QLatin1Char(')') : QString();
        w.Screw(QStringLiteral("Śruba ") + screwClass + mark, *screw, screwClass);
        w.Nut(QStringLiteral("Nakrętka ") + nutClass + mark, *nut, nutClass);
        // ASME B1.1 gives the nut no deviation: its minor limits, printed at 3 decimals, stand
        // up to half a thousandth off the basic K, which is no deviation of the class.
        w.NutDeviation(0);
    }
    w.StressArea(stressarea::Inch(v.d, v.n));
    if (const auto drill = tapdrill::Inch(t.size, series, v.n)) {
        const QString shown = t.millimetres ? w.Length(tolerance::Round(drill->mm, 3), false)
                                            : w.Length(tolerance::Round(L(drill->mm) / 25.4L, 4), true);
        w.Value(QStringLiteral("Wiertło"), shown + QStringLiteral(" (") + drill->name + QLatin1Char(')'));
        w.DrillInMillimetres(tolerance::Round(drill->mm, 3), nut ? std::optional(nut->D1) : std::nullopt);
    } else {
        const tolerance::Decimal rule = tapdrill::InchRule(v.d, v.n);
        w.Value(QStringLiteral("Wiertło"), w.Length(rule) + QStringLiteral(" (reguła 75 %: D − 0,974/n)"));
        w.DrillInMillimetres(tolerance::ToMillimetres(rule), nut ? std::optional(nut->D1) : std::nullopt);
    }
    w.Wires(1.0L / L(v.n), 60, screw ? screw->d2.max : std::nullopt, screw ? screw->d2.min : std::nullopt, b.E);
    r.lines = w.lines;
    r.limits = w.limits;
    return r;
}

long double DetailsEngagementLength(const details::Thread& t)
{
    return unified::EngagementLength(t.values.d, t.values.n, InchEngagement(t));
}

} // namespace

bool RecordMeansAThread(const std::uint8_t* record)
{
    const TInchRecord r = Decode(record);
    return family::PositiveFinite(r.Diameter) && (r.UncTpi == 0 || family::PositiveFinite(r.UncTpi)) &&
           (r.UnfTpi == 0 || family::PositiveFinite(r.UnfTpi)) && (r.UnefTpi == 0 || family::PositiveFinite(r.UnefTpi));
}

// ---------------------------------------------------------------------------------------------
// The finder: the designation's forms, and the limits a measurement is held against.

namespace {

using oznaczenie::Designation;

// 1/4-20 UNC-2A, #10-24, No. 10-24, Nr 10-24 UNC-2B, 1 1/8-7 UNC, 1-1/4-7 UNC, 1-8 UNC,
// 0.250-20 UNC, ⅜-24 UNF; the series alone where the size has one pitch in it (3/8 UNF), the
// series first (UNF 3/8-24); LH after the class (1/2-13 UNC-2A-LH) or the series.
std::optional<oznaczenie::Reading> Read(const QString& text)
{
    using namespace skaner;
    static const QRegularExpression numbered = Re("(?:#|No\\.?|Nr\\.?)\\s*([0-9]{1,2})(?![0-9])", true);
    static const QRegularExpression fraction = Re(kFraction);
    static const QRegularExpression decimal = Re("([0-9]?[.,][0-9]{1,4})(?![0-9])");
    static const QRegularExpression inchMark = Re("(?:\"|″|”|'')");
    static const QRegularExpression tpi = Re("-\\s*([0-9]{1,3}(?:[.,]5)?)(?![0-9.,])");
    static const QRegularExpression series = Re("(UNEF|UNC|UNF|UNS|UN)(?![A-Za-z])", true);
    static const QRegularExpression cls = Re("-\\s*([123][AB])(?![0-9A-Za-z])", true);
    Scanner s(text);
    Designation d;
    const bool seriesFirst = s.Take(series);
    if (seriesFirst)
        d.series = s.Last().captured(1).toUpper();
    if (s.Take(numbered)) {
        d.size = QStringLiteral("Nr ") + QString::number(s.Last().captured(1).toInt());
    } else if (s.Take(fraction)) {
        const Fraction f = TakeFraction(s.Last(), 1);
        d.size = f.text;
        d.number = f.value;
        if (f.whole)
            d.numbered = QStringLiteral("Nr ") + d.size;
    } else if (s.Take(decimal)) {
        d.number = Number(s.Last().captured(1));
        d.size = ListText(*d.number);
    } else if (seriesFirst) {
        return Stopped(s);
    } else {
        return std::nullopt;
    }
    d.written = s.Last().captured(0);
    s.Take(inchMark);
    if (s.Take(tpi))
        d.tpi = Number(s.Last().captured(1));
    else if (seriesFirst || !s.Sees(series))
        return Stopped(s);
    if (!seriesFirst && s.Take(series))
        d.series = s.Last().captured(1).toUpper();
    d.leftHand = TakeLeftHand(s);
    if (s.Take(cls)) {
        const QString c = s.Last().captured(1).toUpper();
        (c.endsWith(QLatin1Char('A')) ? d.screwClass : d.nutClass) = c;
    }
    if (!d.leftHand)
        d.leftHand = TakeLeftHand(s);
    return Finish(s, d);
}

// The thread's part of a refusal, as its designation would write it.
QString Named(const Designation& d)
{
    return d.size + (d.tpi ? QLatin1Char('-') + details::Number(*d.tpi) : QString()) +
           (d.series.isEmpty() ? QString() : QLatin1Char(' ') + d.series);
}

// The one item of the series in the size's list, for a designation without threads per inch;
// -1 where the series has none or several there.
int SeriesRow(const QList<family::Pitch>& items, const QString& series)
{
    int found = -1;
    for (qsizetype row = 0; row < items.size(); ++row) {
        if (items[row].series != series)
            continue;
        if (found >= 0)
            return -1;
        found = static_cast<int>(row);
    }
    return found;
}

// The item of a pitch list that stands for the designation's threads per inch: a constant-pitch
// thread of a graded series' pitch is that series' item (the list does not repeat it).
int PitchRow(const QList<family::Pitch>& items, double tpi, const QString& series)
{
    for (qsizetype row = 0; row < items.size(); ++row) {
        const family::Pitch& p = items[row];
        const bool sameSeries = series.isEmpty() || series == p.series || series == QLatin1String("UN");
        if (resolve::Same(p.value, tpi) && sameSeries)
            return static_cast<int>(row);
    }
    return -1;
}

// The size whose list holds the thread (a bare whole number may be inches or a number size);
// else free-size mode for a size in inches.
family::Found ResolveSize(const Designation& d)
{
    const QStringList sizes = Sizes(false);
    bool sizeListed = false;
    for (const QString& name : {d.size, d.numbered}) {
        if (name.isEmpty() || !sizes.contains(name))
            continue;
        sizeListed = true;
        const QList<family::Pitch> items = Pitches(name, false).items;
        const int row = d.tpi ? PitchRow(items, *d.tpi, d.series) : SeriesRow(items, d.series);
        if (row >= 0)
            return {resolve::Listed(Family, name, items, row), {}};
    }
    // A free size is a special thread: no series, or UNS.
    const bool special = d.series.isEmpty() || d.series == QLatin1String("UNS");
    if (d.number && d.tpi && special)
        if (const auto free = resolve::Free(
                Family, d.size, [&](const QList<family::Pitch>& items) { return PitchRow(items, *d.tpi, {}); }))
            return {free, {}};
    if (!sizeListed && !d.number)
        return resolve::Refuse(d.size);
    if (!d.tpi && sizeListed)
        return {std::nullopt, oznaczenie::Refusal(Named(d), QStringLiteral("podaj liczbę zwojów na cal"))};
    return resolve::Refuse(Named(d));
}

family::Found Resolve(const Designation& d)
{
    const family::Found found = ResolveSize(d);
    if (!found.choice)
        return found;
    return resolve::WithClasses(found, d, Named(d) + QLatin1Char('-'));
}

// The default classes over the length of engagement of the pitch's series.
dopasowanie::Candidate Candidate(const QString&, const proc::ThreadValues& v, const family::Pitch* pitch)
{
    const double n = pitch->value;
    const unified::Engagement engagement = SeriesEngagement(pitch->series, n);
    return resolve::Limits(v.d * 25.4, 25.4 / n, unified::Screw(v.d, n, engagement, unified::DefaultScrewClass()),
                           unified::Nut(v.d, n, engagement, unified::DefaultNutClass()), 25.4,
                           static_cast<double>(unified::BasicValues(v.d, n).K.Value() * 25.4L));
}

} // namespace

const family::Descriptor Family = {
    .id = "inch",
    .file = &InchFile,
    .fileName = "calowe.dan",
    .page = {.tab = "Calowe",
             .checkBoxes = true,
             .marker = false,
             .separator = "-",
             .captions = {"S = ", "Ix = ", "Wx = ", "W0 = "},
             .pitchList = true,
             .picture = "metryczny.bmp",
             .sizesAlways = false,
             .standards = {"PN-ISO 725:1997", "Gwinty calowe ISO\nWymiary nominalne", "PN-ISO 263:1997",
                           "Gwinty calowe ISO\nUkład ogólny i wybór wkrętów, srub i nakrętek\nZakres srednic od 0,06 "
                           "cala do 6 cali"},
             .options = {{kInches, "cale"}, {kMillimetres, "milimetry"}}},
    .catalogue = {.Sizes = Sizes, .Pitches = Pitches, .Thread = Thread},
    .FillPitches = FillPitches,
    .SizeChosen = SizeChosen,
    .ReadsFreeSize = ReadsFreeSize,
    .PitchClicked = PitchClicked,
    .OptionChosen = OptionChosen,
    .PageEntered = PageEntered,
    .details = {.ClassesOf = DetailsClasses,
                .ReportOf = DetailsReport,
                .EngagementLength = DetailsEngagementLength,
                .limitsStandard = "ASME B1.1",
                .leftHand = true},
    .recordSize = kRecordSize,
    .RecordMeansAThread = RecordMeansAThread,
    .finder = {.Read = Read, .Resolve = Resolve, .Candidate = Candidate},
};

} // namespace calowe
