#include "families/rurki_instalacyjne.h"
#include "tools/gendata/builders.h"
#include "tools/gendata/table.h"

namespace gendata {

// Rows separated by "|", as designations hold blanks, in the record's order: designation,
// threads per inch, major diameter d, minor diameter d1, pitch diameter d2, radius R [mm].
QByteArray BuildTube(const QString& table)
{
    QByteArray file;
    for (const Row& row : ReadRows(table)) {
        if (row.fields.size() != 6)
            Fail(row, QStringLiteral("needs designation, threads per inch, d, d1, d2 and R"));
        rurki_instalacyjne::TTubeRecord r;
        r.SizeName = row.fields[0];
        if (r.SizeName.isEmpty())
            Fail(row, QStringLiteral("the designation is empty"));
        r.Tpi = Number(row, 1);
        r.Diameter = Number(row, 2);
        r.MinorDiameter = Number(row, 3);
        r.PitchDiameter = Number(row, 4);
        r.Radius = Number(row, 5);
        if (!(r.Tpi > 0) || !(r.Radius > 0))
            Fail(row, QStringLiteral("threads per inch and radius must be positive"));
        // The page shows d2 before d1 while the table keeps the record's order; a swap of the
        // two columns is the mistake this catches.
        if (!(r.Diameter > r.PitchDiameter && r.PitchDiameter > r.MinorDiameter && r.MinorDiameter > 0))
            Fail(row, QStringLiteral("diameters must fall from d over d2 to d1"));
        std::uint8_t record[rurki_instalacyjne::kRecordSize] = {};
        if (!rurki_instalacyjne::kLayout.Encode(r, record))
            Fail(row, QStringLiteral("designation '%1' is longer than %2 characters or not in Windows-1250")
                          .arg(r.SizeName)
                          .arg(rurki_instalacyjne::kSizeNameLength));
        file.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return file;
}

} // namespace gendata
