#include "families/szukaj.h"

#include "core/iso228.h"
#include "core/iso2903.h"
#include "core/iso965.h"
#include "core/unified.h"
#include "families/calowe.h"
#include "families/table.h"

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

const family::Descriptor& FamilyOf(int page)
{
    return *family::OfPage(page);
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

// The item of a pitch list that stands for the designation's pitch.
int PitchRow(const QList<family::Pitch>& items, const Designation& d)
{
    for (qsizetype row = 0; row < items.size(); ++row) {
        const family::Pitch& p = items[row];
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

Choice Listed(int page, const QString& size, const QList<family::Pitch>& items, int row)
{
    Choice c;
    c.page = page;
    c.size = size;
    if (row >= 0) {
        c.pitchRow = row;
        c.pitch = items[row];
    }
    return c;
}

// Free-size mode: the size typed as `text` with an item of the free-size list, where the
// window computes it without an input error.
std::optional<Choice> Free(int page, const QString& text, const Designation& des)
{
    const family::Descriptor& f = FamilyOf(page);
    const QList<family::Pitch> items = f.catalogue.Pitches(text, true).items;
    Designation plain = des;
    plain.series.clear();
    const int row = PitchRow(items, plain);
    if (row < 0)
        return std::nullopt;
    Choice c = Listed(page, text, items, row);
    c.freeSize = true;
    proc::ThreadValues values;
    if (f.catalogue.Thread(values, {text, c.pitch, true, 0}).error)
        return std::nullopt;
    return c;
}

// Metric and trapezoidal: the size by its diameter, the pitch by its value (none: the coarse
// one); a size or pitch the lists lack, in free-size mode where its list has the pitch.
Found ResolveByDiameter(const Designation& d)
{
    const int page = PageOf(d.kind);
    const family::Descriptor& f = FamilyOf(page);
    QString size;
    // The window reads a listed size's diameter from its text too.
    for (const QString& text : f.catalogue.Sizes(false))
        if (Same(zamiana::CommaStrToFloat(text), *d.number))
            size = text;
    const QList<family::Pitch> items = size.isEmpty() ? QList<family::Pitch>{} : f.catalogue.Pitches(size, false).items;
    if (!d.pitch) {
        if (items.isEmpty() || !items[0].coarse)
            return Refuse(Named(d, false));
        return {Listed(page, size, items, 0), {}};
    }
    const int row = PitchRow(items, d);
    if (row >= 0)
        return {Listed(page, size, items, row), {}};
    if (const auto free = Free(page, details::Number(*d.number), d))
        return {free, {}};
    return Refuse(Named(d, true));
}

// Inch: the size whose list holds the thread (a bare whole number may be inches or a number
// size); else free-size mode for a size in inches.
Found ResolveInch(const Designation& d)
{
    const int page = PageOf(Kind::Inch);
    const family::Descriptor& f = FamilyOf(page);
    const QStringList sizes = f.catalogue.Sizes(false);
    bool sizeListed = false;
    for (const QString& name : {d.size, d.numbered}) {
        if (name.isEmpty() || !sizes.contains(name))
            continue;
        sizeListed = true;
        const QList<family::Pitch> items = f.catalogue.Pitches(name, false).items;
        const int row = PitchRow(items, d);
        if (row >= 0)
            return {Listed(page, name, items, row), {}};
    }
    // A free size is a special thread: no series, or UNS.
    const bool special = d.series.isEmpty() || d.series == QLatin1String("UNS");
    if (d.number && special)
        if (const auto free = Free(page, d.size, d))
            return {free, {}};
    if (!sizeListed && !d.number)
        return Refuse(Named(d, false));
    return Refuse(Named(d, true, true));
}

Found ResolveNamed(const Designation& d)
{
    const int page = PageOf(d.kind);
    if (!FamilyOf(page).catalogue.Sizes(false).contains(d.size))
        return Refuse(Named(d, false));
    return {Listed(page, d.size, {}, -1), {}};
}

// The classes given must be ones the details window offers for the thread.
Found WithClasses(Found found, const Designation& d)
{
    Choice& c = *found.choice;
    if (!d.screwClass.isEmpty() || !d.nutClass.isEmpty()) {
        const details::Family& family = FamilyOf(c.page).details;
        const details::Classes offered = family.ClassesOf ? family.ClassesOf(ThreadOf(c)) : details::Classes{};
        const QString part = Named(d, true, true) + (d.kind == Kind::PipeG ? QLatin1Char(' ') : QLatin1Char('-'));
        if (!d.screwClass.isEmpty() && !offered.screw.contains(d.screwClass))
            return Refuse(part + d.screwClass);
        if (!d.nutClass.isEmpty() && !offered.nut.contains(d.nutClass))
            return Refuse(part + d.nutClass);
    }
    c.screwClass = d.screwClass;
    c.nutClass = d.nutClass;
    c.designated = true;
    if (d.kind == Kind::Metric)
        c.group = d.length.isNull() ? QLatin1Char('N') : d.length;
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

// The limits of size of one listed thread of diameter `d` (the page's unit), in millimetres,
// for the default classes.
dopasowanie::Candidate LimitsOf(int page, const QString& size, const proc::ThreadValues& v, const family::Pitch* pitch)
{
    dopasowanie::Candidate c;
    std::optional<tolerance::ScrewLimits> screw;
    std::optional<tolerance::NutLimits> nut;
    double scale = 1;
    c.d = v.d;
    double minor = 0; // basic minor diameter, for a thread without limits
    switch (page) {
    case 0: {
        const double P = pitch->value;
        c.P = P;
        // The default classes, when offered, without listing every class offered first.
        screw = iso965::Screw(v.d, P, v.d < 1.6 ? QStringLiteral("6h") : QStringLiteral("6g"));
        if (!screw)
            screw = iso965::Screw(v.d, P, iso965::DefaultScrewClass(v.d, P));
        nut = iso965::Nut(v.d, P, QStringLiteral("6H"));
        if (!nut)
            nut = iso965::Nut(v.d, P, iso965::DefaultNutClass(v.d, P));
        minor = static_cast<double>(iso965::BasicValues(v.d, P).d1.Value());
        break;
    }
    case 1: {
        const double P = pitch->value;
        c.P = P;
        screw = iso2903::Screw(v.d, P, iso2903::DefaultScrewClass());
        nut = iso2903::Nut(v.d, P, iso2903::DefaultNutClass());
        minor = static_cast<double>(iso2903::BasicValues(v.d, P).D1.Value());
        break;
    }
    case 2: {
        const double n = pitch->value;
        scale = 25.4;
        c.d = v.d * 25.4;
        c.P = 25.4 / n;
        const unified::Engagement engagement = calowe::SeriesEngagement(pitch->series, n);
        screw = unified::Screw(v.d, n, engagement, unified::DefaultScrewClass());
        nut = unified::Nut(v.d, n, engagement, unified::DefaultNutClass());
        minor = static_cast<double>(unified::BasicValues(v.d, n).K.Value() * 25.4L);
        break;
    }
    case 3:
        c.P = 25.4 / v.n;
        screw = iso228::Screw(size, v.d, v.n, iso228::DefaultScrewClass());
        nut = iso228::Nut(size, v.d, v.n);
        minor = static_cast<double>(iso228::BasicValues(v.d, v.n).d1.Value());
        break;
    default:
        c.P = 25.4 / v.n;
        minor = v.d1;
        break;
    }
    // Where the standard gives no limits, a window around the nominal diameters.
    c.screw = screw && screw->d.min && screw->d.max ? RangeOf(screw->d, scale) : dopasowanie::AroundNominal(c.d);
    c.nut = nut && nut->D1.min && nut->D1.max ? RangeOf(nut->D1, scale) : dopasowanie::AroundNominal(minor);
    return c;
}

} // namespace

void BindFiles()
{
    for (const family::Descriptor* family : family::All())
        if (family->file->Name().isEmpty())
            family->file->Assign(QString::fromLatin1(family->fileName));
}

details::Thread ThreadOf(const Choice& c)
{
    const family::Descriptor& f = FamilyOf(c.page);
    if (!c.freeSize)
        return family::ListedThread(f, c.size, c.pitch, c.option.value_or(0)).thread;
    proc::ThreadValues values;
    return f.catalogue.Thread(values, {c.size, c.pitch, true, c.option.value_or(0)}).thread;
}

details::Thread AskedThread(const Choice& choice, const details::Asked& asked)
{
    details::Thread t = ThreadOf(choice);
    t.quality = asked.quality;
    t.group = asked.group;
    return t;
}

details::Asked AskedOf(const Choice& choice)
{
    const details::Family& family = FamilyOf(choice.page).details;
    details::Asked asked;
    if (const qsizetype group = engagement::GroupTexts().indexOf(QString(choice.group)); group >= 0 && family.Recommend)
        asked.group = static_cast<engagement::Group>(group);
    const details::Thread t = AskedThread(choice, asked);
    const details::Classes offered = family.ClassesOf ? family.ClassesOf(t) : details::Classes{};
    auto side = [&](bool screw) {
        const QString& written = screw ? choice.screwClass : choice.nutClass;
        if (!written.isEmpty())
            return written;
        const QString& fallback = screw ? offered.screwDefault : offered.nutDefault;
        return family.Recommend && !fallback.isEmpty() ? family.Recommend(t, screw, fallback) : fallback;
    };
    asked.screwClass = side(true);
    asked.nutClass = side(false);
    const bool screwWritten = !choice.screwClass.isEmpty(), nutWritten = !choice.nutClass.isEmpty();
    if (nutWritten && !screwWritten)
        asked.part = details::Part::Nut;
    else if (screwWritten && !nutWritten)
        asked.part = details::Part::Screw;
    else if (!screwWritten && !nutWritten && offered.nut.isEmpty() && !offered.screw.isEmpty())
        asked.part = details::Part::Nut; // "G 1/2": the nut's designation has no class
    return asked;
}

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
        const family::Descriptor& f = FamilyOf(page);
        for (const QString& size : f.catalogue.Sizes(false)) {
            if (!f.catalogue.Pitches) {
                // The size alone is the thread; its record gives the diameters.
                const Choice choice = Listed(page, size, {}, -1);
                all.candidates.push_back(LimitsOf(page, size, ThreadOf(choice).values, nullptr));
                all.choices.push_back(choice);
                continue;
            }
            const family::PitchList list = f.catalogue.Pitches(size, false);
            proc::ThreadValues values;
            values.d = zamiana::CommaStrToFloat(size);
            list.ApplyTo(values);
            for (int row = 0; row < static_cast<int>(list.items.size()); ++row) {
                if (list.items[row].value == 0)
                    continue; // the "-" of a size without a coarse pitch
                all.candidates.push_back(LimitsOf(page, size, values, &list.items[row]));
                all.choices.push_back(Listed(page, size, list.items, row));
            }
        }
    }
    return all;
}

QString DesignationOf(const Choice& choice)
{
    return FamilyOf(choice.page).details.ReportOf(ThreadOf(choice), QString(), QString()).designation.value(0);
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
