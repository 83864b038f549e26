#include "families/trapezowe.h"
#include "tools/gendata/builders.h"
#include "tools/gendata/table.h"

namespace gendata {

// Rows: diameter, series, normal pitch, then one to three pitches, largest first; they fill the
// pitchSlots in that order and the pitchSlots after them stay empty.
QByteArray BuildTrapezoidal(const QString& table)
{
    QByteArray file;
    for (const Row& row : ReadRows(table)) {
        if (row.fields.size() < 4 || row.fields.size() > 6)
            Fail(row, QStringLiteral("needs diameter, series, normal pitch and one to three pitches"));
        trapezowe::TTrapezoidalRecord r;
        r.Diameter = static_cast<std::uint16_t>(Integer(row, 0, 1, 65535));
        r.Series = static_cast<std::uint8_t>(Integer(row, 1, 0, 255));
        r.NormalPitch = Number(row, 2);
        double* pitchSlots[3] = {&r.Pitch1, &r.Pitch2, &r.Pitch3};
        bool normalListed = false;
        for (int f = 3; f < row.fields.size(); ++f) {
            const double pitch = Number(row, f);
            if (!(pitch > 0))
                Fail(row, QStringLiteral("pitch %1 is not positive").arg(row.fields[f]));
            if (f > 3 && !(pitch < *pitchSlots[f - 4]))
                Fail(row, QStringLiteral("pitches must go from the largest down"));
            *pitchSlots[f - 3] = pitch;
            normalListed = normalListed || pitch == r.NormalPitch;
        }
        // The pitch list marks the normal pitch by its slot; one that is in no slot goes unmarked.
        if (!normalListed)
            Fail(row, QStringLiteral("normal pitch %1 is not one of the pitches").arg(row.fields[2]));
        std::uint8_t record[trapezowe::kRecordSize] = {};
        trapezowe::Encode(r, record);
        file.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return file;
}

} // namespace gendata
