#include "families/rurowe_G.h"
#include "tools/gendata/builders.h"
#include "tools/gendata/table.h"

namespace gendata {

// Rows separated by "|", as designations hold blanks: designation, major diameter [mm],
// threads per inch (a whole number, as the record holds one byte).
QByteArray BuildPipeG(const QString& table)
{
    QByteArray file;
    for (const Row& row : ReadRows(table)) {
        if (row.fields.size() != 3)
            Fail(row, QStringLiteral("needs designation, major diameter and threads per inch"));
        rurowe_G::TPipeGRecord r;
        r.SizeName = row.fields[0];
        if (r.SizeName.isEmpty())
            Fail(row, QStringLiteral("the designation is empty"));
        r.Diameter = Number(row, 1);
        if (!(r.Diameter > 0))
            Fail(row, QStringLiteral("diameter %1 is not positive").arg(row.fields[1]));
        r.Tpi = static_cast<std::uint8_t>(Integer(row, 2, 1, 255));
        std::uint8_t record[rurowe_G::kRecordSize] = {};
        if (!rurowe_G::kLayout.Encode(r, record))
            Fail(row, QStringLiteral("designation '%1' is longer than %2 characters or not in Windows-1250")
                          .arg(r.SizeName)
                          .arg(rurowe_G::kSizeNameLength));
        file.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return file;
}

} // namespace gendata
