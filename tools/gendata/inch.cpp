#include "families/calowe.h"
#include "tools/gendata/builders.h"
#include "tools/gendata/table.h"

#include <algorithm>

namespace gendata {

namespace {

// Threads per inch of a graded series, "-" when the size has no thread of it.
double Tpi(const Row& row, int field)
{
    if (row.fields[field] == QLatin1String("-"))
        return 0;
    const double tpi = Number(row, field);
    if (!(tpi > 0))
        Fail(row, QStringLiteral("threads per inch %1 is not positive").arg(row.fields[field]));
    return tpi;
}

} // namespace

// Rows separated by "|", as designations hold blanks: designation, series, major diameter in
// inches, UNC, UNF and UNEF threads per inch, then the constant-pitch series of the size by
// their threads per inch ("-" for none).
QByteArray BuildInch(const QString& table)
{
    QByteArray file;
    for (const Row& row : ReadRows(table)) {
        if (row.fields.size() != 7)
            Fail(row, QStringLiteral("needs designation, series, diameter, UNC, UNF, UNEF and constant pitches"));
        calowe::TInchRecord r;
        r.SizeName = row.fields[0];
        if (r.SizeName.isEmpty())
            Fail(row, QStringLiteral("the designation is empty"));
        r.Series = static_cast<std::uint8_t>(Integer(row, 1, 0, 255));
        r.Diameter = Number(row, 2);
        if (!(r.Diameter > 0))
            Fail(row, QStringLiteral("diameter %1 is not positive").arg(row.fields[2]));
        r.UncTpi = Tpi(row, 3);
        r.UnfTpi = Tpi(row, 4);
        r.UnefTpi = Tpi(row, 5);
        if (row.fields[6] != QLatin1String("-")) {
            for (const QString& text : row.fields[6].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int tpi = text.toInt(&ok);
                const auto* found = std::find(calowe::kConstantPitches.begin(), calowe::kConstantPitches.end(), tpi);
                if (!ok || found == calowe::kConstantPitches.end())
                    Fail(row, QStringLiteral("%1 is not one of the constant-pitch series").arg(text));
                std::uint8_t& flag = r.UnFlags[static_cast<std::size_t>(found - calowe::kConstantPitches.begin())];
                if (flag != 0)
                    Fail(row, QStringLiteral("constant-pitch series %1 is given twice").arg(text));
                flag = 1;
            }
        }
        std::uint8_t record[calowe::kRecordSize] = {};
        if (!calowe::Encode(r, record))
            Fail(row, QStringLiteral("designation '%1' is longer than %2 characters or not in Windows-1250")
                          .arg(r.SizeName)
                          .arg(calowe::kSizeNameLength));
        file.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return file;
}

} // namespace gendata
