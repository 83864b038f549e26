/*
 * Reads the families' data files into plain lists of sizes with their pitches, and joins one size
 * and one pitch into a thread for the details window. The files must be bound before Sizes is
 * called, because its readers walk the global file variables. Each Size carries the stored
 * dimensions in its record; Thread copies that record and lays the pitch over it, deriving no
 * further dimensions. A page number picks the family, in the order of the table in family::All.
 */
#include "families/wykaz.h"

#include "core/recordfile.h"
#include "families/calowe.h"
#include "families/metryczne.h"
#include "families/rurki_instalacyjne.h"
#include "families/rurowe_G.h"
#include "families/table.h"
#include "families/trapezowe.h"

namespace wykaz {

using proc::FormatGeneral;

namespace {

// The text stays as the item's caption and is also read as a number with a decimal comma, so "1,5"
// gives 1.5.
QList<Pitch> Plain(const QStringList& texts)
{
    QList<Pitch> items;
    for (const QString& text : texts)
        items.append({text, zamiana::CommaStrToFloat(text), {}, false});
    return items;
}

QList<Size> MetricSizes()
{
    QList<Size> sizes;
    recordfile::ListingWalk(MetricFile, metryczne::kRecordSize, [&](const std::uint8_t* bytes) {
        const metryczne::TMetricRecord r = metryczne::Decode(bytes);
        Size s;
        s.text = FormatGeneral(r.Diameter, 3, 1);
        s.series = r.Series;
        s.record.d = r.Diameter;
        // The coarse pitch, or its "-" when the size has none, is always the first row.
        s.pitches.append(r.CoarsePitch != 0 ? Pitch{FormatGeneral(r.CoarsePitch, 4, 4), r.CoarsePitch, {}, true}
                                            : Pitch{QStringLiteral("-"), 0, {}, false});
        // Flag i stands for entry i of both the texts and the values, so all three must keep the
        // same order.
        for (std::size_t i = 0; i < r.FineFlags.size(); ++i)
            if (r.FineFlags[i] == 1)
                s.pitches.append(
                    {metryczne::FinePitchTexts().at(static_cast<qsizetype>(i)), metryczne::kFinePitches[i], {}, false});
        sizes.append(s);
    });
    return sizes;
}

QList<Size> TrapezoidalSizes()
{
    QList<Size> sizes;
    recordfile::ListingWalk(TrapezoidalFile, trapezowe::kRecordSize, [&](const std::uint8_t* bytes) {
        const trapezowe::TTrapezoidalRecord r = trapezowe::Decode(bytes);
        Size s;
        s.text = FormatGeneral(r.Diameter, 3, 1);
        s.series = r.Series;
        s.record.d = r.Diameter;
        // Empty slots are dropped, so an item's row is not its slot number: slots 4, 0 and 2 give
        // rows 0 and 1.
        for (double slot : {r.Pitch1, r.Pitch2, r.Pitch3})
            if (slot != 0)
                s.pitches.append({FormatGeneral(slot, 3, 1), slot, {}, false});
        sizes.append(s);
    });
    return sizes;
}

QList<Size> InchSizes()
{
    QList<Size> sizes;
    recordfile::ListingWalk(InchFile, calowe::kRecordSize, [&](const std::uint8_t* bytes) {
        const calowe::TInchRecord r = calowe::Decode(bytes);
        Size s;
        s.text = r.SizeName;
        s.series = r.Series;
        s.record.d = r.Diameter;
        const std::pair<double, const char*> graded[] = {{r.UncTpi, "UNC"}, {r.UnfTpi, "UNF"}, {r.UnefTpi, "UNEF"}};
        for (const auto& [tpi, series] : graded)
            if (tpi != 0)
                s.pitches.append({FormatGeneral(tpi, 3, 3) + QLatin1Char(' ') + QLatin1String(series), tpi,
                                  QLatin1String(series), false});
        // As the page lists them: a constant-pitch thread that a graded series already lists
        // is not listed twice; for the 4-UN series only the coarse one is compared.
        for (std::size_t i = 0; i < calowe::kConstantPitches.size(); ++i) {
            const double tpi = calowe::kConstantPitches[i];
            if (r.UnFlags[i] == 0)
                continue;
            // With UncTpi 4 and the first flag set, the size keeps its UNC item and gets no second
            // one for 4 UN.
            const bool listed = i == 0 ? r.UncTpi == tpi : (r.UncTpi == tpi || r.UnfTpi == tpi || r.UnefTpi == tpi);
            if (!listed)
                s.pitches.append({QString::number(calowe::kConstantPitches[i]) + QStringLiteral(" UN"), tpi,
                                  QStringLiteral("UN"), false});
        }
        sizes.append(s);
    });
    return sizes;
}

QList<Size> PipeGSizes()
{
    QList<Size> sizes;
    recordfile::ListingWalk(PipeGFile, rurowe_G::kRecordSize, [&](const std::uint8_t* bytes) {
        const rurowe_G::TPipeGRecord r = rurowe_G::Decode(bytes);
        Size s;
        s.text = r.SizeName;
        s.record.d = r.Diameter;
        // The thread count belongs to the size itself, so pitches stays empty and Thread takes a
        // null pitch.
        s.record.n = r.Tpi;
        sizes.append(s);
    });
    return sizes;
}

QList<Size> TubeSizes()
{
    QList<Size> sizes;
    recordfile::ListingWalk(TubeFile, rurki_instalacyjne::kRecordSize, [&](const std::uint8_t* bytes) {
        const rurki_instalacyjne::TTubeRecord r = rurki_instalacyjne::Decode(bytes);
        Size s;
        s.text = r.SizeName;
        s.record.d = r.Diameter;
        s.record.n = r.Tpi;
        // These diameters and the radius are taken as stored, since Thread computes none of them.
        s.record.d1 = r.MinorDiameter;
        s.record.d2 = r.PitchDiameter;
        s.record.R = r.Radius;
        sizes.append(s);
    });
    return sizes;
}

} // namespace

void BindFiles()
{
    // A file that already has a name keeps it, so an earlier binding to another path survives.
    for (const family::Descriptor* family : family::All())
        if (family->file->Name().isEmpty())
            family->file->Assign(QString::fromLatin1(family->fileName));
}

// Each call walks the data file again; a page outside 0 to 4 gives an empty list.
QList<Size> Sizes(int page)
{
    switch (page) {
    case 0: return MetricSizes();
    case 1: return TrapezoidalSizes();
    case 2: return InchSizes();
    case 3: return PipeGSizes();
    case 4: return TubeSizes();
    default: return {};
    }
}

// Pages 3 and 4 have no free-size pitches and get an empty list, as does an unknown page.
QList<Pitch> FreeSizePitches(int page)
{
    switch (page) {
    case 0: return Plain(metryczne::FreeSizePitches());
    case 1: return Plain(trapezowe::FreeSizePitches());
    case 2: return Plain(calowe::FreeSizePitches());
    default: return {};
    }
}

details::Thread Thread(int page, const Size& size, const Pitch* pitch, bool freeSize)
{
    details::Thread t;
    t.size = size.text;
    t.freeSize = freeSize;
    t.values = size.record;
    // Must follow the copy of the record, which would otherwise overwrite the series.
    t.values.Series = size.series;
    if (pitch != nullptr) {
        // A free inch size is a special thread, whatever the item (calowe's report says UNS).
        t.series = freeSize ? QString() : pitch->series;
        t.coarse = !freeSize && pitch->coarse;
        // An inch item's value is threads per inch, so 20 goes into n; elsewhere it is a pitch in
        // millimetres and goes into P. A metric "-" item would set P to 0, so callers must pass
        // over it.
        if (page == 2)
            t.values.n = pitch->value;
        else
            t.values.P = pitch->value;
    }
    return t;
}

} // namespace wykaz
