/*
 * Packs the NPT size table into fixed-size binary records, one after another in table order with
 * no header. A row is checked, encoded through npt::kLayout and then appended.
 */
#include "families/npt.h"
#include "tools/gendata/builders.h"
#include "tools/gendata/table.h"

namespace gendata {

// Rows separated by "|", as sizes hold blanks: size, outside diameter D [in], threads per inch,
// hand-tight engagement L1 [in].
QByteArray BuildNpt(const QString& table)
{
    QByteArray file;
    for (const Row& row : ReadRows(table)) {
        if (row.fields.size() != 4)
            Fail(row, QStringLiteral("needs size, outside diameter, threads per inch and L1"));
        npt::TNptRecord r;
        r.SizeName = row.fields[0];
        if (r.SizeName.isEmpty())
            Fail(row, QStringLiteral("the size is empty"));
        r.Diameter = Number(row, 1);
        r.Tpi = Number(row, 2);
        r.L1 = Number(row, 3);
        // The negated form also rejects a NaN.
        if (!(r.Diameter > 0 && r.Tpi > 0 && r.L1 > 0))
            Fail(row, QStringLiteral("diameter, threads per inch and L1 must be positive"));
        // Cleared for each row, so bytes that the encoder might leave alone are zero and do not
        // carry over from the previous size.
        std::uint8_t record[npt::kRecordSize] = {};
        if (!npt::kLayout.Encode(r, record))
            Fail(row, QStringLiteral("size '%1' is longer than %2 characters or not in Windows-1250")
                          .arg(r.SizeName)
                          .arg(npt::kSizeNameLength));
        file.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return file;
}

} // namespace gendata
