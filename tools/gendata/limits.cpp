/*
 * Turns the five tolerance and drill tables into the text of C++ arrays, with a span over each
 * array. BuildLimitSource hands one output string from writer to writer, so the order of its calls
 * is the order of the definitions in the result. Tables with "@" sections are split first, then
 * written section by section. Rows are checked as they are written, and a bad one throws, so a
 * half-written text does not reach the caller.
 */
#include "tools/gendata/limits.h"
#include "tools/gendata/table.h"

#include <QLocale>
#include <QMap>

#include <cstdint>
#include <iterator>
#include <set>
#include <stdexcept>
#include <utility>

namespace gendata {

namespace {

// The rows of a table grouped by their "@section" line, in order.
QMap<QString, std::vector<Row>> Sections(const QString& table, const QStringList& names)
{
    // The header line switches the section that the following rows go to. A header counts as one
    // when it is the row's sole field, so a data row of several fields may begin with "@".
    QMap<QString, std::vector<Row>> sections;
    QString current;
    for (const Row& row : ReadRows(table)) {
        if (row.fields.size() == 1 && row.fields[0].startsWith(QLatin1Char('@'))) {
            current = row.fields[0].mid(1);
            if (!names.contains(current))
                Fail(row, QStringLiteral("unknown section @%1").arg(current));
            if (sections.contains(current))
                Fail(row, QStringLiteral("section @%1 is given twice").arg(current));
            // The bare index inserts an empty list. This marks the section as seen even before it
            // has rows, which the duplicate test above and the missing test below both rely on.
            sections[current];
            continue;
        }
        if (current.isEmpty())
            Fail(row, QStringLiteral("a row before the first section"));
        sections[current].push_back(row);
    }
    // Callers index the result by fixed names, and a const QMap gives an empty list for an unknown
    // key. Without this check a forgotten section would become an empty array without a message.
    // There is no row to blame, so the message has no line number.
    for (const QString& name : names)
        if (!sections.contains(name))
            throw std::runtime_error(QStringLiteral("section @%1 is missing").arg(name).toStdString());
    return sections;
}

// A micrometre value, or kNone for "-".
QString Micrometres(const Row& row, int field)
{
    // The name itself goes into the output and is resolved where the generated rows are compiled.
    if (row.fields[field] == QLatin1String("-"))
        return QStringLiteral("kNone");
    // The limits keep the value within a signed 16-bit integer.
    return QString::number(Integer(row, field, -32767, 32767));
}

// Pitches rise within a section, and ranges with them, so a look-up can stop early and a
// transposed row is caught.
void CheckOrder(const Row& row, std::pair<double, double>& last, double range, double pitch)
{
    // Written as a negated comparison so that a NaN fails as well.
    if (!(pitch > 0))
        Fail(row, QStringLiteral("pitch %1 is not positive").arg(pitch));
    // Pairs compare by range first and by pitch only when the ranges are equal: {5.6, 0.5} may
    // follow {2.8, 0.6}, but {2.8, 0.5} may not. An equal pair is refused too, which catches
    // duplicates. The caller keeps `last` for one section and starts it at {0, 0}.
    const std::pair<double, double> key{range, pitch};
    if (!(key > last))
        Fail(row, QStringLiteral("rows must rise by range, then by pitch"));
    last = key;
}

// Writes a number as a C++ double literal that reads back as the same value.
QString Double(double value)
{
    // The shortest exact form keeps 0.35 as "0.35". A whole number such as 6 comes out as "6",
    // which would be an int literal, so it becomes "6.0"; a form with an exponent is already a
    // double.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

// Writes rows looked up by pitch alone. `columns` is both the template argument of the row type
// and the number of values demanded from the table, so a row that passes fills its array exactly.
// `array` names the span, and the array behind it gets the suffix "Rows".
void PitchSection(QString& out, const char* array, const std::vector<Row>& rows, int columns)
{
    out += QStringLiteral("const PitchRow<%1> %2Rows[] = {\n").arg(columns).arg(QLatin1String(array));
    std::pair<double, double> last{0, 0};
    for (const Row& row : rows) {
        if (row.fields.size() != 1 + columns)
            Fail(row, QStringLiteral("needs the pitch and %1 values").arg(columns));
        const double pitch = Number(row, 0);
        // With the range fixed at 0 the order check comes down to strictly rising pitches.
        CheckOrder(row, last, 0, pitch);
        QStringList values;
        for (int c = 0; c < columns; ++c)
            values.append(Micrometres(row, 1 + c));
        out += QStringLiteral("    {%1, {%2}},\n").arg(Double(pitch), values.join(QStringLiteral(", ")));
    }
    out += QStringLiteral("};\nconst std::span<const PitchRow<%1>> %2(%2Rows);\n\n")
               .arg(columns)
               .arg(QLatin1String(array));
}

// Works like PitchSection for rows that also depend on a range of diameters. Three leading fields
// come before the values, so 7 columns need 10 fields.
void RangeSection(QString& out, const char* array, const std::vector<Row>& rows, int columns)
{
    out += QStringLiteral("const RangeRow<%1> %2Rows[] = {\n").arg(columns).arg(QLatin1String(array));
    std::pair<double, double> last{0, 0};
    for (const Row& row : rows) {
        if (row.fields.size() != 3 + columns)
            Fail(row, QStringLiteral("needs the range, the pitch and %1 values").arg(columns));
        const double over = Number(row, 0);
        const double upto = Number(row, 1);
        // The lower bound may be 0, but the upper one must lie above it; equal bounds are refused.
        if (!(over >= 0 && upto > over))
            Fail(row, QStringLiteral("the range %1 to %2 is empty").arg(over).arg(upto));
        const double pitch = Number(row, 2);
        // The lower bound stands for the range in the order check, so several pitches can follow
        // one another under the same range.
        CheckOrder(row, last, over, pitch);
        QStringList values;
        for (int c = 0; c < columns; ++c)
            values.append(Micrometres(row, 3 + c));
        out += QStringLiteral("    {%1, %2, %3, {%4}},\n")
                   .arg(Double(over), Double(upto), Double(pitch), values.join(QStringLiteral(", ")));
    }
    out += QStringLiteral("};\nconst std::span<const RangeRow<%1>> %2(%2Rows);\n\n")
               .arg(columns)
               .arg(QLatin1String(array));
}

// Makes a field into a C++ string literal. Characters that would need escaping are refused rather
// than escaped, so the text can be pasted between quotes unchanged; blanks inside it, as in "1
// 1/4", are allowed.
QString Quoted(const Row& row, int field)
{
    const QString text = row.fields[field];
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e || c == QLatin1Char('"') || c == QLatin1Char('\\'))
            Fail(row, QStringLiteral("'%1' must be plain ASCII without quotes").arg(text));
    // Fields are counted from 0 in the code and from 1 in the message.
    if (text.isEmpty())
        Fail(row, QStringLiteral("field %1 is empty").arg(field + 1));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// This table has no sections, so its rows are read directly. Designations must be unique, but
// their order is free and is kept in the output.
void PipeG(QString& out, const QString& table)
{
    out += QStringLiteral("const PipeGRow kPipeGRows[] = {\n");
    std::set<QString> names;
    for (const Row& row : ReadRows(table)) {
        if (row.fields.size() != 8)
            Fail(row, QStringLiteral("needs designation, threads per inch, five tolerances and a drill"));
        if (!names.insert(row.fields[0]).second)
            Fail(row, QStringLiteral("%1 is given twice").arg(row.fields[0]));
        QStringList values;
        // Fields 2 to 6 are the five tolerances. They must be at least 1, and "-" is not accepted
        // here as it is in Micrometres.
        for (int c = 2; c < 7; ++c)
            values.append(QString::number(Integer(row, c, 1, 32767)));
        // A missing drill is written as 0.0.
        const double drill = row.fields[7] == QLatin1String("-") ? 0.0 : Number(row, 7);
        out += QStringLiteral("    {%1, %2, %3, %4},\n")
                   .arg(Quoted(row, 0))
                   .arg(Integer(row, 1, 1, 255))
                   .arg(values.join(QStringLiteral(", ")), Double(drill));
    }
    out += QStringLiteral("};\nconst std::span<const PipeGRow> kPipeG(kPipeGRows);\n\n");
}

// Writes two arrays from one table: the metric sections are merged into the first and the inch
// sections into the second. The section a row came from survives as a field of that row.
void Drills(QString& out, const QString& table)
{
    const auto sections = Sections(table, {QStringLiteral("metric_coarse"), QStringLiteral("metric_fine"),
                                           QStringLiteral("UNC"), QStringLiteral("UNF")});
    out += QStringLiteral("const MetricDrillRow kMetricDrillRows[] = {\n");
    // One set serves both metric sections, so a diameter and pitch listed as coarse cannot appear
    // again as fine.
    std::set<std::pair<double, double>> metric;
    for (const char* name : {"metric_coarse", "metric_fine"}) {
        for (const Row& row : sections[QLatin1String(name)]) {
            if (row.fields.size() != 3)
                Fail(row, QStringLiteral("needs diameter, pitch and drill"));
            const double d = Number(row, 0);
            const double pitch = Number(row, 1);
            const double drill = Number(row, 2);
            // The drill must be smaller than the thread and larger than the diameter less two
            // pitches. For M6 x 1 that means between 4 and 6, so 5 passes; swapped columns are
            // likely to fail here.
            if (!(drill > d - 2 * pitch && drill < d))
                Fail(row, QStringLiteral("drill %1 does not fit M%2 x %3").arg(drill).arg(d).arg(pitch));
            if (!metric.insert({d, pitch}).second)
                Fail(row, QStringLiteral("M%1 x %2 is given twice").arg(d).arg(pitch));
            out += QStringLiteral("    {%1, %2, %3, %4},\n")
                       .arg(Double(d), Double(pitch), Double(drill),
                            QLatin1String(qstrcmp(name, "metric_coarse") == 0 ? "true" : "false"));
        }
    }
    out += QStringLiteral("};\nconst std::span<const MetricDrillRow> kMetricDrills(kMetricDrillRows);\n\n");

    out += QStringLiteral("const InchDrillRow kInchDrillRows[] = {\n");
    // The key is the designation with its threads per inch, shared by both series: 1/4 with 20 and
    // 1/4 with 28 are two entries, while 1/4 with 20 in both sections is refused.
    std::set<std::pair<QString, int>> inch;
    for (const char* series : {"UNC", "UNF"}) {
        for (const Row& row : sections[QLatin1String(series)]) {
            if (row.fields.size() != 4)
                Fail(row, QStringLiteral("needs designation, threads per inch, drill and its designation"));
            const int tpi = Integer(row, 1, 1, 255);
            const double drill = Number(row, 2);
            if (!inch.insert({row.fields[0], tpi}).second)
                Fail(row, QStringLiteral("%1-%2 is given twice").arg(row.fields[0]).arg(tpi));
            // Number drills are written by their number alone: "#" starts a comment in the tables.
            bool number = false;
            // Just the success flag matters; the converted value is dropped. "7" is a number and
            // becomes "#7", while a letter or a fraction such as 13/64 stays as written.
            row.fields[3].toInt(&number);
            QString name = Quoted(row, 3);
            // Position 1 is just after the opening quote that Quoted has added.
            if (number)
                name.insert(1, QLatin1Char('#'));
            out += QStringLiteral("    {%1, \"%2\", %3, %4, %5},\n")
                       .arg(Quoted(row, 0), QLatin1String(series))
                       .arg(tpi)
                       .arg(Double(drill), name);
        }
    }
    out += QStringLiteral("};\nconst std::span<const InchDrillRow> kInchDrills(kInchDrillRows);\n");
}

// Merges three sections with different columns into one array. The loops check the shape of their
// own rows, and `add` does the checks and the output they share.
void TaperDrills(QString& out, const QString& table)
{
    const auto sections = Sections(table, {QStringLiteral("Rp"), QStringLiteral("Rc"), QStringLiteral("NPT")});
    out += QStringLiteral("\nconst TaperDrillRow kTaperDrillRows[] = {\n");
    // The basis is part of the key, so an Rc size may be listed once with l and once with t.
    std::set<std::pair<QString, QString>> seen;
    // `inch` must arrive as a finished literal, quotes included, because it is pasted as it
    // stands. `basis` must be the name of a TaperDrillBasis enumerator.
    const auto add = [&](const Row& row, const char* thread, const QString& inch, const char* basis) {
        const double drill = Number(row, 1);
        if (!(drill > 0))
            Fail(row, QStringLiteral("drill %1 is not positive").arg(row.fields[1]));
        if (!seen.insert({QLatin1String(thread) + row.fields[0], QLatin1String(basis)}).second)
            Fail(row, QStringLiteral("%1 %2 is given twice").arg(QLatin1String(thread), row.fields[0]));
        out += QStringLiteral("    {\"%1\", %2, %3, %4, TaperDrillBasis::%5},\n")
                   .arg(QLatin1String(thread), Quoted(row, 0), Double(drill), inch, QLatin1String(basis));
    };
    for (const Row& row : sections[QStringLiteral("Rp")]) {
        if (row.fields.size() != 2)
            Fail(row, QStringLiteral("needs size and drill"));
        add(row, "Rp", QStringLiteral("\"\""), "Chart");
    }
    for (const Row& row : sections[QStringLiteral("Rc")]) {
        // The field count is tested first, so a short row is reported before its third field is
        // read.
        if (row.fields.size() != 3 || (row.fields[2] != QLatin1String("l") && row.fields[2] != QLatin1String("t")))
            Fail(row, QStringLiteral("needs size, drill and l or t"));
        add(row, "Rc", QStringLiteral("\"\""), row.fields[2] == QLatin1String("l") ? "RunOut" : "Full");
    }
    // Spellings in the table, paired with enumerator names; "B94.9" needs another form because an
    // identifier cannot hold a point.
    const std::pair<const char*, const char*> bases[] = {{"B94.9", "B94_9"}, {"chart", "Chart"}, {"larger", "Larger"}};
    for (const Row& row : sections[QStringLiteral("NPT")]) {
        // Stays null for a wrong number of fields as well as for an unknown word, so one message
        // covers both.
        const char* basis = nullptr;
        for (const auto& [name, value] : bases)
            if (row.fields.size() == 4 && row.fields[3] == QLatin1String(name))
                basis = value;
        if (basis == nullptr)
            Fail(row, QStringLiteral("needs size, drill, the inch drill and B94.9, chart or larger"));
        add(row, "NPT", Quoted(row, 2), basis);
    }
    out += QStringLiteral("};\nconst std::span<const TaperDrillRow> kTaperDrills(kTaperDrillRows);\n");
}

} // namespace

QByteArray BuildLimitSource(const QStringList& tables)
{
    // Must come first, as the tables are indexed by position below.
    if (static_cast<std::size_t>(tables.size()) != std::size(kLimitTables))
        throw std::runtime_error("one text for each of kLimitTables");
    QString out =
        QStringLiteral("// Written by tools/gendata from tools/tables (tol_*.txt, wiertla*.txt): edit those and run\n"
                       "// the regenerate-tables target.\n\n");
    // Row messages carry the line but not the table, so each block adds the file name in front. A
    // new table needs its own block with the matching index.
    try {
        const auto metric = Sections(tables[0], {QStringLiteral("deviations"), QStringLiteral("Td"),
                                                 QStringLiteral("TD1"), QStringLiteral("Td2"), QStringLiteral("TD2")});
        // The number is the count of value columns and ends up in the row type, so it must agree
        // with both the table and the code that uses the span. Section names are case-sensitive:
        // "Td2" and "TD2" are different sections.
        PitchSection(out, "kMetricDeviations", metric[QStringLiteral("deviations")], 4);
        PitchSection(out, "kMetricTd", metric[QStringLiteral("Td")], 3);
        PitchSection(out, "kMetricTD1", metric[QStringLiteral("TD1")], 5);
        RangeSection(out, "kMetricTd2", metric[QStringLiteral("Td2")], 7);
        RangeSection(out, "kMetricTD2", metric[QStringLiteral("TD2")], 5);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string(kLimitTables[0]) + ": " + failure.what());
    }
    try {
        const auto trapezoidal =
            Sections(tables[1], {QStringLiteral("pitch"), QStringLiteral("Td2"), QStringLiteral("TD2")});
        PitchSection(out, "kTrapezoidalPitch", trapezoidal[QStringLiteral("pitch")], 3);
        RangeSection(out, "kTrapezoidalTd2", trapezoidal[QStringLiteral("Td2")], 2);
        RangeSection(out, "kTrapezoidalTD2", trapezoidal[QStringLiteral("TD2")], 2);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string(kLimitTables[1]) + ": " + failure.what());
    }
    try {
        PipeG(out, tables[2]);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string(kLimitTables[2]) + ": " + failure.what());
    }
    try {
        Drills(out, tables[3]);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string(kLimitTables[3]) + ": " + failure.what());
    }
    try {
        TaperDrills(out, tables[4]);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string(kLimitTables[4]) + ": " + failure.what());
    }
    // Quoted admits only ASCII from the tables, so the UTF-8 result is plain ASCII.
    return out.toUtf8();
}

} // namespace gendata
