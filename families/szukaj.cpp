/*
 * Turns designation texts into catalogue threads and writes them back, and reads measurements for
 * matching. Find hands its text to Read, which asks the families in table order, and then the
 * family that read it resolves the designation into a choice; AskedOf and AskedThread turn such a
 * choice into a request for the details window. Candidates walks the same table to list the
 * catalogue's threads. The families' file variables are shared state: they must be bound, here by
 * BindFiles, before Find or Candidates runs. ReadMeasurement needs no family and works from its
 * arguments alone.
 */
#include "families/szukaj.h"

#include "core/engagement.h"
#include "core/recordfile.h"
#include "core/zamiana.h"
#include "families/resolve.h"
#include "families/table.h"

#include <QRegularExpression>

namespace szukaj {

void BindFiles()
{
    // A name already bound is kept, so a second call, or one made after the window's own binding,
    // changes nothing.
    for (const family::Descriptor* family : family::All())
        if (family->file->Name().isEmpty())
            family->file->Assign(QString::fromLatin1(family->fileName));
}

details::Thread ThreadOf(const Choice& c)
{
    return family::ThreadOf(c);
}

details::Thread AskedThread(const Choice& choice, const details::Asked& asked)
{
    details::Thread t = family::ThreadOf(choice);
    t.quality = asked.quality;
    t.group = asked.group;
    // The left hand is dropped for a family whose details do not offer it, even when the choice
    // carries it.
    t.leftHand = asked.leftHand && choice.family->details.leftHand;
    return t;
}

details::Asked AskedOf(const Choice& choice)
{
    const details::Family& family = choice.family->details;
    details::Asked asked;
    asked.leftHand = choice.leftHand;
    // indexOf gives -1 for a text that is no group; then, as for a family without Recommend, the
    // group stays at its default. The index is cast straight to the enum, so GroupTexts must keep
    // the enum's order.
    if (const qsizetype group = engagement::GroupTexts().indexOf(QString(choice.group)); group >= 0 && family.Recommend)
        asked.group = static_cast<engagement::Group>(group);
    // Built only once hand and group are set: the classes offered and recommended below are worked
    // out from this thread.
    const details::Thread t = AskedThread(choice, asked);
    const details::Classes offered = details::ClassesOf(family, t);
    // A written class wins; otherwise the family's default is used, passed through Recommend where
    // there is one. An empty default stays empty and Recommend is not asked.
    auto side = [&](bool screw) {
        const QString& written = screw ? choice.screwClass : choice.nutClass;
        if (!written.isEmpty())
            return written;
        const QString& fallback = screw ? offered.screwDefault : offered.nutDefault;
        return family.Recommend && !fallback.isEmpty() ? family.Recommend(t, screw, fallback) : fallback;
    };
    asked.screwClass = side(true);
    asked.nutClass = side(false);
    // The part is judged by the classes written, not by those just filled in, since defaults could
    // make both sides look named. With both written, the part keeps its initial value.
    const bool screwWritten = !choice.screwClass.isEmpty(), nutWritten = !choice.nutClass.isEmpty();
    if (nutWritten && !screwWritten)
        asked.part = details::Part::Nut;
    else if (screwWritten && !nutWritten)
        asked.part = details::Part::Screw;
    else if (!screwWritten && !nutWritten && offered.nut.isEmpty() && !offered.screw.isEmpty())
        asked.part = details::Part::Nut; // "G 1/2": the nut's designation has no class
    return asked;
}

Reading Read(const QString& given)
{
    const QString text = oznaczenie::Plain(given);
    // One family's forms may begin as another's ("1/2-14 NPT" as an inch screw thread): the
    // family that reads the whole text goes before the first one that stops in it.
    std::optional<Reading> stopped;
    for (const family::Descriptor* family : family::All()) {
        if (!family->finder.Read)
            continue;
        // No value means that the text is not this family's form at all; a value without a
        // designation means that reading began and stopped.
        if (std::optional<oznaczenie::Reading> r = family->finder.Read(text)) {
            if (r->designation)
                return {family, *r};
            if (!stopped)
                stopped = Reading{family, *r};
        }
    }
    // With no family at all the pointer is null, so a caller must check for a designation before
    // using it.
    return stopped ? *stopped : Reading{nullptr, {std::nullopt, text.trimmed()}};
}

namespace {

// Forms that drawings write for threads that no family of the table covers: what the line
// says instead of "not read".
struct Uncovered {
    const char* pattern;
    const char* reason;
};
// Patterns are searched anywhere in the text, in either case. The look-ahead wants no letter after
// the word: "1/2 nptf" matches, "NPTFX" does not.
const Uncovered kUncovered[] = {
    {"NPTF(?![A-Za-z])", "gwinty NPTF nie są obsługiwane"},
};

QString Reason(const QString& text)
{
    for (const Uncovered& u : kUncovered)
        if (QRegularExpression(QString::fromUtf8(u.pattern), QRegularExpression::CaseInsensitiveOption)
                .match(text)
                .hasMatch())
            return QString::fromUtf8(u.reason);
    return {};
}

} // namespace

Found Find(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {std::nullopt, QString::fromUtf8(oznaczenie::kEmpty), {}};
    const recordfile::Kept kept; // a family's file read once, however many sizes are looked up
    const Reading r = Read(text);
    // The reading's own reason comes before the table of uncovered forms; with neither, the
    // refusal names the unread rest, or the whole text if no rest was reported.
    if (!r.reading.designation) {
        const QString reason = r.reading.reason.isEmpty() ? Reason(text) : r.reading.reason;
        if (!reason.isEmpty())
            return {std::nullopt, oznaczenie::Refusal(text, reason), {}};
        return resolve::Refuse(r.reading.unread.isEmpty() ? text.trimmed() : r.reading.unread);
    }
    const oznaczenie::Designation& d = *r.reading.designation;
    Found found = r.family->finder.Resolve(d);
    // Without a choice, what Resolve returned goes back unchanged, its message included.
    if (found.choice) {
        found.choice->designated = true;
        found.choice->leftHand = d.leftHand;
        if (d.boltLength)
            found.note =
                QStringLiteral("%1 mm przyjęto jako długość śruby i pominięto").arg(details::Number(*d.boltLength));
    }
    return found;
}

// Both lists grow together, one entry each per thread, so an index into one serves the other; a
// step that skips a row must skip it in both.
Catalogue Candidates()
{
    // Every size of a family is looked up: its file is read once, and each look-up goes
    // straight to its records.
    const recordfile::Kept kept;
    Catalogue all;
    for (const family::Descriptor* f : family::All()) {
        if (!f->finder.Candidate)
            continue;
        for (const QString& size : f->catalogue.Sizes(false)) {
            if (!f->catalogue.Pitches) {
                // The size alone is the thread; its record gives the diameters.
                const Choice choice = resolve::Listed(*f, size, {}, -1);
                // A family without pitch lists gets a null pitch here, so its Candidate must not
                // dereference it.
                all.candidates.push_back(f->finder.Candidate(size, family::ThreadOf(choice).values, nullptr));
                all.choices.push_back(choice);
                continue;
            }
            const family::PitchList list = f->catalogue.Pitches(size, false);
            proc::ThreadValues values;
            values.d = zamiana::CommaStrToFloat(size);
            list.ApplyTo(values);
            for (int row = 0; row < static_cast<int>(list.items.size()); ++row) {
                if (list.items[row].value == 0)
                    continue; // the "-" of a size without a coarse pitch
                all.candidates.push_back(f->finder.Candidate(size, values, &list.items[row]));
                // The row counts skipped items too: after a leading "-" the first real pitch is
                // row 1, its place in the full list.
                all.choices.push_back(resolve::Listed(*f, size, list.items, row));
            }
        }
    }
    return all;
}

QString DesignationOf(const Choice& choice)
{
    // A whole report is written just for its first designation; value(0) gives an empty text where
    // the report lists none.
    return details::ReportOf(choice.family->details, family::ThreadOf(choice), QString(), QString())
        .designation.value(0);
}

MeasurementReading ReadMeasurement(const QString& diameter, const QString& pitch, bool tpi, bool internal, bool inches)
{
    if (diameter.trimmed().isEmpty())
        return {std::nullopt, QStringLiteral("Podaj zmierzoną średnicę")};
    // The lazy group leaves the unit and the spaces before it out of the number: "0,495 in"
    // captures "0,495".
    static const QRegularExpression inchMark(QStringLiteral("^(.*?)\\s*(?:\"|″|”|in)\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch marked = inchMark.match(diameter);
    const std::optional<double> d = oznaczenie::ReadLength(marked.hasMatch() ? marked.captured(1) : diameter);
    if (!d)
        return {std::nullopt, QStringLiteral("Nie rozpoznano średnicy: ") + diameter.trimmed()};
    MeasurementReading r;
    r.unitWritten = marked.hasMatch();
    dopasowanie::Measurement m;
    // Either the mark or the flag converts, and both together convert only once: 0,495" becomes
    // 0.495 × 25.4 = 12.573 mm.
    m.diameter = r.unitWritten || inches ? *d * 25.4 : *d;
    m.internal = internal;
    // A blank pitch is accepted and leaves the measurement without one; a pitch that is written
    // but unreadable refuses the whole measurement.
    if (!pitch.trimmed().isEmpty()) {
        m.pitch = oznaczenie::ReadPitch(pitch, tpi);
        if (!m.pitch)
            return {std::nullopt, QStringLiteral("Nie rozpoznano skoku: ") + pitch.trimmed()};
        r.overPitches = pitch.contains(QLatin1Char('/'));
    }
    r.measurement = m;
    return r;
}

} // namespace szukaj
