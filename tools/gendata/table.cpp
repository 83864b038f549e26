/*
 * Splits table text into rows of string fields and converts single fields on request. Each Row
 * carries its line number, so that Number and Integer, which check fields only when a builder
 * asks, can still say where the fault is. Errors leave as std::runtime_error thrown by Fail.
 */
#include "tools/gendata/table.h"

#include <stdexcept>

namespace gendata {

std::vector<Row> ReadRows(const QString& table)
{
    std::vector<Row> rows;
    const QStringList lines = table.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // The comment goes first, so a "|" inside it does not change how the line is split.
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        if (line.trimmed().isEmpty())
            continue;
        Row row;
        row.line = static_cast<int>(i + 1);
        if (line.contains(QLatin1Char('|'))) {
            // Empty fields are kept here, so "a||b" gives three; runs of blanks below give none.
            for (const QString& field : line.split(QLatin1Char('|')))
                row.fields.append(field.trimmed());
        } else {
            row.fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        rows.push_back(row);
    }
    return rows;
}

void Fail(const Row& row, const QString& what)
{
    throw std::runtime_error(QStringLiteral("line %1: %2").arg(row.line).arg(what).toStdString());
}

double Number(const Row& row, int field)
{
    // Fields count from 0 in code but from 1 in the message: a missing field 2 reads "field 3
    // missing".
    if (field >= row.fields.size())
        Fail(row, QStringLiteral("field %1 missing").arg(field + 1));
    bool ok = false;
    const double value = row.fields[field].toDouble(&ok);
    if (!ok)
        Fail(row, QStringLiteral("'%1' is not a number").arg(row.fields[field]));
    return value;
}

int Integer(const Row& row, int field, int lowest, int highest)
{
    if (field >= row.fields.size())
        Fail(row, QStringLiteral("field %1 missing").arg(field + 1));
    bool ok = false;
    const int value = row.fields[field].toInt(&ok);
    if (!ok || value < lowest || value > highest)
        Fail(
            row,
            QStringLiteral("'%1' is not a whole number from %2 to %3").arg(row.fields[field]).arg(lowest).arg(highest));
    return value;
}

} // namespace gendata
