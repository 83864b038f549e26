/*
 * Packs metric thread rows into fixed-size binary records, laid end to end in table order.
 * ReadRows splits the text, Number and Integer check the fields, and Encode fills the record's
 * bytes. One bad row throws through Fail, so no partial result is returned.
 */
#include "families/metryczne.h"
#include "tools/gendata/builders.h"
#include "tools/gendata/table.h"

namespace gendata {

// Rows: diameter, series, coarse pitch ("-" when none), then the fine pitches offered.
QByteArray BuildMetric(const QString& table)
{
    QByteArray file;
    for (const Row& row : ReadRows(table)) {
        if (row.fields.size() < 3)
            Fail(row, QStringLiteral("needs diameter, series and coarse pitch"));
        metryczne::TMetricRecord r;
        r.Diameter = Number(row, 0);
        r.Series = static_cast<std::uint8_t>(Integer(row, 1, 0, 255));
        r.CoarsePitch = row.fields[2] == QLatin1String("-") ? 0.0 : Number(row, 2);
        for (int f = 3; f < row.fields.size(); ++f) {
            const double pitch = Number(row, f);
            bool known = false;
            for (std::size_t i = 0; i < metryczne::kFinePitches.size(); ++i) {
                // Compared exactly, with no tolerance: 1.5 and 1.50 parse to the same double, but
                // a rounded value matches nothing and the row is refused.
                if (metryczne::kFinePitches[i] == pitch) {
                    r.FineFlags[i] = 1;
                    known = true;
                }
            }
            if (!known)
                Fail(row, QStringLiteral("%1 is not one of the 13 fine pitches").arg(row.fields[f]));
        }
        std::uint8_t record[metryczne::kRecordSize] = {};
        metryczne::Encode(r, record);
        file.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return file;
}

} // namespace gendata
