/*
 * Packs the R taper thread table into fixed-size binary records in table order. The helpers
 * convert and check single fields, and the first bad field throws, so no partial file is returned.
 */
#include "core/taper.h"
#include "families/rurowe_R.h"
#include "tools/gendata/builders.h"
#include "tools/gendata/table.h"

namespace gendata {

namespace {

// Reads a number of turns as a count of quarter turns. The record keeps it in one byte, so the
// limit of 255 quarters is 63 3/4 turns; the check must precede the cast, which would otherwise
// wrap 256 to 0.
std::uint8_t Quarters(const Row& row, int field)
{
    const auto quarters = taper::ReadTurns(row.fields[field]);
    if (!quarters || *quarters > 255)
        Fail(row, QStringLiteral("'%1' is not a number of turns in quarters").arg(row.fields[field]));
    return static_cast<std::uint8_t>(*quarters);
}

// Zero is refused too, which leaves 0.0 free to mean "none" in the last field of the record.
double Positive(const Row& row, int field)
{
    const double value = Number(row, field);
    if (!(value > 0))
        Fail(row, QStringLiteral("%1 is not positive").arg(row.fields[field]));
    return value;
}

} // namespace

// Rows separated by "|": size, gauge diameter [mm], threads per inch, gauge length [mm], T1/2,
// T2/2 and the fitting allowance in turns, the Rp tolerance, t and l [mm] ("-": none).
QByteArray BuildTaperR(const QString& table)
{
    QByteArray file;
    for (const Row& row : ReadRows(table)) {
        if (row.fields.size() != 10)
            Fail(row, QStringLiteral("needs size, diameter, threads per inch, gauge length, three numbers of turns, "
                                     "the Rp tolerance, t and l"));
        rurowe_R::TTaperRecord r;
        r.SizeName = row.fields[0];
        if (r.SizeName.isEmpty())
            Fail(row, QStringLiteral("the size is empty"));
        r.Diameter = Positive(row, 1);
        r.Tpi = static_cast<std::uint8_t>(Integer(row, 2, 1, 255));
        r.GaugeLength = Positive(row, 3);
        r.GaugeTol = Quarters(row, 4);
        r.PlaneTol = Quarters(row, 5);
        r.Fitting = Quarters(row, 6);
        r.RpTolerance = Positive(row, 7);
        r.UsefulNoRunout = Positive(row, 8);
        // Of the two lengths just l may be absent; "-" for t fails in Positive.
        r.UsefulWithRunout = row.fields[9] == QLatin1String("-") ? 0.0 : Positive(row, 9);
        std::uint8_t record[rurowe_R::kRecordSize] = {};
        if (!rurowe_R::kLayout.Encode(r, record))
            Fail(row, QStringLiteral("size '%1' is longer than %2 characters or not in Windows-1250")
                          .arg(r.SizeName)
                          .arg(rurowe_R::kSizeNameLength));
        file.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return file;
}

} // namespace gendata
