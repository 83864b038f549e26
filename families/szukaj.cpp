#include "families/szukaj.h"

#include "core/iso228.h"
#include "core/iso2903.h"
#include "core/iso965.h"
#include "core/unified.h"
#include "families/table.h"
#include "families/wykaz.h"

#include <cmath>

namespace szukaj {

using oznaczenie::Designation;
using oznaczenie::Kind;

namespace {

bool Same(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

int PageOf(Kind kind)
{
    return static_cast<int>(kind);
}

const details::Family& DetailsOf(int page)
{
    return family::OfPage(page)->details;
}

// The thread's part of a refusal, as its designation would write it.
QString Named(const Designation& d, bool withPitch, bool withSeries = false)
{
    switch (d.kind) {
    case Kind::Metric:
    case Kind::Trapezoidal: {
        const QString head = d.kind == Kind::Metric ? QStringLiteral("M") : QStringLiteral("Tr ");
        return head + details::Number(*d.number) +
               (withPitch && d.pitch ? QStringLiteral("×") + details::Number(*d.pitch) : QString());
    }
    case Kind::Inch:
        return d.size + (withPitch ? QLatin1Char('-') + details::Number(*d.tpi) : QString()) +
               (withSeries && !d.series.isEmpty() ? QLatin1Char(' ') + d.series : QString());
    case Kind::PipeG:
    case Kind::Conduit: break;
    }
    return d.size;
}

Found Refuse(const QString& part)
{
    return {std::nullopt, oznaczenie::Refusal(part)};
}

// A free size the window computes without an input error: the profile's minor diameters are
// positive. The window's own formulas decide, on a copy of the current thread.
bool FreeSizeComputes(int page, double d, double pitch)
{
    const proc::ThreadValues kept = proc::CurrentThread;
    bool computes = false;
    try {
        proc::ThreadValues& t = proc::CurrentThread;
        t.d = d;
        if (page == 0) {
            t.P = pitch;
            proc::ComputeMetric();
            computes = t.d1 > 0;
        } else if (page == 1) {
            t.P = pitch;
            proc::ComputeTrapezoidal();
            computes = t.d3 > 0 && t.d1 > 0;
        } else {
            t.n = pitch;
            proc::ComputeInch();
            computes = t.d1 > 0;
        }
    } catch (...) {
        computes = false;
    }
    proc::CurrentThread = kept;
    return computes;
}

// The item of a pitch list that stands for the designation's pitch.
int PitchRow(const QList<wykaz::Pitch>& items, const Designation& d)
{
    for (qsizetype row = 0; row < items.size(); ++row) {
        const wykaz::Pitch& p = items[row];
        if (d.kind == Kind::Inch) {
            // A constant-pitch thread of a graded series' pitch is that series' item (the list
            // does not repeat it).
            const bool series = d.series.isEmpty() || d.series == p.series || d.series == QLatin1String("UN");
            if (Same(p.value, *d.tpi) && series)
                return static_cast<int>(row);
        } else if (p.value != 0 && Same(p.value, *d.pitch)) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

std::optional<wykaz::Size> SizeNamed(const QList<wykaz::Size>& sizes, const QString& text)
{
    for (const wykaz::Size& s : sizes)
        if (s.text == text)
            return s;
    return std::nullopt;
}

std::optional<wykaz::Size> SizeOfDiameter(const QList<wykaz::Size>& sizes, double d)
{
    for (const wykaz::Size& s : sizes)
        if (Same(s.record.d, d))
            return s;
    return std::nullopt;
}

Choice Listed(int page, const wykaz::Size& size, int row)
{
    Choice c;
    c.page = page;
    c.size = size.text;
    const wykaz::Pitch* pitch = row >= 0 ? &size.pitches[row] : nullptr;
    if (pitch) {
        c.pitchRow = row;
        c.pitchText = pitch->text;
    }
    c.thread = wykaz::Thread(page, size, pitch, false);
    return c;
}

// Free-size mode: the size typed as `text` (in the page's unit `d`) with an item of the list.
std::optional<Choice> Free(int page, const QString& text, double d, const Designation& des)
{
    const QList<wykaz::Pitch> items = wykaz::FreeSizePitches(page);
    Designation plain = des;
    plain.series.clear();
    const int row = PitchRow(items, plain);
    if (row < 0 || !FreeSizeComputes(page, d, items[row].value))
        return std::nullopt;
    wykaz::Size size;
    size.text = text;
    size.record.d = d;
    Choice c;
    c.page = page;
    c.size = text;
    c.freeSize = true;
    c.pitchRow = row;
    c.pitchText = items[row].text;
    c.thread = wykaz::Thread(page, size, &items[row], true);
    return c;
}

// Metric and trapezoidal: the size by its diameter, the pitch by its value (none: the coarse
// one); a size or pitch the lists lack, in free-size mode where its list has the pitch.
Found ResolveByDiameter(const Designation& d)
{
    const int page = PageOf(d.kind);
    const QList<wykaz::Size> sizes = wykaz::Sizes(page);
    const std::optional<wykaz::Size> size = SizeOfDiameter(sizes, *d.number);
    if (!d.pitch) {
        if (!size)
            return Refuse(Named(d, false));
        if (size->pitches.isEmpty() || !size->pitches[0].coarse)
            return Refuse(Named(d, false));
        return {Listed(page, *size, 0), {}};
    }
    if (size) {
        const int row = PitchRow(size->pitches, d);
        if (row >= 0)
            return {Listed(page, *size, row), {}};
    }
    if (const auto free = Free(page, details::Number(*d.number), *d.number, d))
        return {free, {}};
    return Refuse(Named(d, true));
}

// Inch: the size whose list holds the thread (a bare whole number may be inches or a number
// size); else free-size mode for a size in inches.
Found ResolveInch(const Designation& d)
{
    const QList<wykaz::Size> sizes = wykaz::Sizes(PageOf(Kind::Inch));
    bool sizeListed = false;
    for (const QString& name : {d.size, d.numbered}) {
        if (name.isEmpty())
            continue;
        const std::optional<wykaz::Size> size = SizeNamed(sizes, name);
        if (!size)
            continue;
        sizeListed = true;
        const int row = PitchRow(size->pitches, d);
        if (row >= 0)
            return {Listed(PageOf(Kind::Inch), *size, row), {}};
    }
    // A free size is a special thread: no series, or UNS.
    const bool special = d.series.isEmpty() || d.series == QLatin1String("UNS");
    if (d.number && special)
        if (const auto free = Free(PageOf(Kind::Inch), d.size, *d.number, d))
            return {free, {}};
    if (!sizeListed && !d.number)
        return Refuse(Named(d, false));
    return Refuse(Named(d, true, true));
}

Found ResolveNamed(const Designation& d)
{
    const int page = PageOf(d.kind);
    const std::optional<wykaz::Size> size = SizeNamed(wykaz::Sizes(page), d.size);
    if (!size)
        return Refuse(Named(d, false));
    return {Listed(page, *size, -1), {}};
}

// The classes given must be ones the details window offers for the thread.
Found WithClasses(Found found, const Designation& d)
{
    Choice& c = *found.choice;
    const details::Family& family = DetailsOf(c.page);
    const details::Classes offered = family.ClassesOf ? family.ClassesOf(c.thread) : details::Classes{};
    const auto refuse = [&](const QString& cls) {
        QString part = Named(d, true, true);
        if (d.kind == Kind::PipeG)
            return Refuse(part + QLatin1Char(' ') + cls);
        return Refuse(part + QLatin1Char('-') + cls);
    };
    if (!d.screwClass.isEmpty() && !offered.screw.contains(d.screwClass))
        return refuse(d.screwClass);
    if (!d.nutClass.isEmpty() && !offered.nut.contains(d.nutClass))
        return refuse(d.nutClass);
    c.screwClass = d.screwClass;
    c.nutClass = d.nutClass;
    // A nut's class alone means the nut; a screw's alone the screw.
    if (d.kind == Kind::Trapezoidal && d.screwClass.isEmpty() != d.nutClass.isEmpty())
        c.option = d.nutClass.isEmpty() ? 0 : 1;
    return found;
}

// Millimetres of limits held in the thread's unit.
dopasowanie::Range RangeOf(const tolerance::Bounds& b, double scale)
{
    return {static_cast<double>(b.min->Value() * scale), static_cast<double>(b.max->Value() * scale)};
}

// The length of engagement the inch tolerances assume for a listed item.
unified::Engagement EngagementOf(const wykaz::Pitch& p)
{
    const bool diameter = p.series == QLatin1String("UNC") || p.series == QLatin1String("UNF") ||
                          (p.series == QLatin1String("UN") && (p.value == 4 || p.value == 6 || p.value == 8));
    return diameter ? unified::Engagement::Diameter : unified::Engagement::NinePitches;
}

// The limits of size of one listed thread, in millimetres, for the default classes.
dopasowanie::Candidate LimitsOf(int page, const wykaz::Size& size, const wykaz::Pitch* pitch)
{
    dopasowanie::Candidate c;
    const proc::ThreadValues& r = size.record;
    std::optional<tolerance::ScrewLimits> screw;
    std::optional<tolerance::NutLimits> nut;
    double scale = 1;
    c.d = r.d;
    double minor = 0; // basic minor diameter, for a thread without limits
    switch (page) {
    case 0: {
        const double P = pitch->value;
        c.P = P;
        // The default classes, when offered, without listing every class offered first.
        screw = iso965::Screw(r.d, P, r.d < 1.6 ? QStringLiteral("6h") : QStringLiteral("6g"));
        if (!screw)
            screw = iso965::Screw(r.d, P, iso965::DefaultScrewClass(r.d, P));
        nut = iso965::Nut(r.d, P, QStringLiteral("6H"));
        if (!nut)
            nut = iso965::Nut(r.d, P, iso965::DefaultNutClass(r.d, P));
        minor = static_cast<double>(iso965::BasicValues(r.d, P).d1.Value());
        break;
    }
    case 1: {
        const double P = pitch->value;
        c.P = P;
        screw = iso2903::Screw(r.d, P, iso2903::DefaultScrewClass());
        nut = iso2903::Nut(r.d, P, iso2903::DefaultNutClass());
        minor = static_cast<double>(iso2903::BasicValues(r.d, P).D1.Value());
        break;
    }
    case 2: {
        const double n = pitch->value;
        scale = 25.4;
        c.d = r.d * 25.4;
        c.P = 25.4 / n;
        screw = unified::Screw(r.d, n, EngagementOf(*pitch), unified::DefaultScrewClass());
        nut = unified::Nut(r.d, n, EngagementOf(*pitch), unified::DefaultNutClass());
        minor = static_cast<double>(unified::BasicValues(r.d, n).K.Value() * 25.4L);
        break;
    }
    case 3:
        c.P = 25.4 / r.n;
        screw = iso228::Screw(size.text, r.d, r.n, iso228::DefaultScrewClass());
        nut = iso228::Nut(size.text, r.d, r.n);
        minor = static_cast<double>(iso228::BasicValues(r.d, r.n).d1.Value());
        break;
    default:
        c.P = 25.4 / r.n;
        minor = r.d1;
        break;
    }
    // Where the standard gives no limits, a window around the nominal diameters.
    c.screw = screw && screw->d.min && screw->d.max ? RangeOf(screw->d, scale) : dopasowanie::AroundNominal(c.d);
    c.nut = nut && nut->D1.min && nut->D1.max ? RangeOf(nut->D1, scale) : dopasowanie::AroundNominal(minor);
    return c;
}

} // namespace

Found Find(const QString& text)
{
    const oznaczenie::Reading reading = oznaczenie::Read(text);
    if (!reading.designation)
        return Refuse(reading.unread.isEmpty() ? text.trimmed() : reading.unread);
    const Designation& d = *reading.designation;
    Found found;
    switch (d.kind) {
    case Kind::Metric:
    case Kind::Trapezoidal: found = ResolveByDiameter(d); break;
    case Kind::Inch: found = ResolveInch(d); break;
    case Kind::PipeG:
    case Kind::Conduit: found = ResolveNamed(d); break;
    }
    if (!found.choice)
        return found;
    return WithClasses(found, d);
}

Catalogue Candidates()
{
    Catalogue all;
    for (int page = 0; page < static_cast<int>(family::All().size()); ++page) {
        for (const wykaz::Size& size : wykaz::Sizes(page)) {
            const int rows = static_cast<int>(size.pitches.size());
            for (int row = rows > 0 ? 0 : -1; row < rows; ++row) {
                const wykaz::Pitch* pitch = row >= 0 ? &size.pitches[row] : nullptr;
                if (pitch && pitch->value == 0)
                    continue; // the "-" of a size without a coarse pitch
                Choice choice = Listed(page, size, row);
                dopasowanie::Candidate c = LimitsOf(page, size, pitch);
                all.candidates.push_back(c);
                all.choices.push_back(choice);
            }
        }
    }
    return all;
}

QString DesignationOf(const Choice& choice)
{
    return DetailsOf(choice.page).ReportOf(choice.thread, QString(), QString()).designation.value(0);
}

MeasurementReading ReadMeasurement(const QString& diameter, const QString& pitch, bool tpi, bool internal)
{
    if (diameter.trimmed().isEmpty())
        return {std::nullopt, QStringLiteral("Podaj zmierzoną średnicę")};
    const std::optional<double> d = oznaczenie::ReadLength(diameter);
    if (!d)
        return {std::nullopt, QStringLiteral("Nie rozpoznano średnicy: ") + diameter.trimmed()};
    dopasowanie::Measurement m;
    m.diameter = *d;
    m.internal = internal;
    if (!pitch.trimmed().isEmpty()) {
        m.pitch = oznaczenie::ReadPitch(pitch, tpi);
        if (!m.pitch)
            return {std::nullopt, QStringLiteral("Nie rozpoznano skoku: ") + pitch.trimmed()};
    }
    return {m, {}};
}

} // namespace szukaj
