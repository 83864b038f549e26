/*
 * Turns one text table with the sections @lengths and @classes into C++ source: two constant
 * arrays, each followed by a std::span over it. BuildEngagementSource first sorts the rows into
 * the two sections, then passes them to Lengths and Classes, which check each row and append it to
 * the same output string. A bad row ends the run through an exception, so no partial text is
 * returned. The checks rely on Fail not returning, as the code after them uses the values just
 * tested.
 */
#include "tools/gendata/engagement.h"
#include "tools/gendata/table.h"

#include <QLocale>

#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace gendata {

namespace {

// A length in whole micrometres; the table writes millimetres with at most three decimals.
int Micrometres(const Row& row, int field)
{
    const double mm = Number(row, field);
    // The product can miss a whole number by a tiny binary error, hence the rounding and the
    // tolerance of 1e-6. 0.0015 mm gives 1.5, which rounds to 2 and is refused for the difference
    // of 0.5; 1.5 mm gives 1500. The upper bound is 1000 mm.
    const double um = std::round(mm * 1000);
    if (!(mm > 0) || std::fabs(um - mm * 1000) > 1e-6 || um > 1e6)
        Fail(row, QStringLiteral("'%1' is no length in millimetres to three decimals").arg(row.fields[field]));
    return static_cast<int>(um);
}

// Writes the shortest text that reads back as the same double. A whole number gets ".0" so that it
// stays a floating-point literal: 3 becomes 3.0, while 0.35 and 1e-05 are left as they are.
QString Double(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

void Lengths(QString& out, const std::vector<Row>& rows)
{
    out += QStringLiteral("const LengthRow kLengthRows[] = {\n");
    // Tuples compare field by field from the left, so a repeated row is refused as well as a
    // falling one. The zeros let any valid first row pass, since its upper bound is above 0.
    std::tuple<double, double, double> last{0, 0, 0};
    for (const Row& row : rows) {
        if (row.fields.size() != 5)
            Fail(row, QStringLiteral("needs the range, the pitch and the limits of S and L"));
        const double over = Number(row, 0);
        const double upto = Number(row, 1);
        const double pitch = Number(row, 2);
        if (!(over >= 0 && upto > over && pitch > 0))
            Fail(row, QStringLiteral("the range %1 to %2 or the pitch %3 is wrong").arg(over).arg(upto).arg(pitch));
        // Rising by range, then pitch: a transposed row is caught.
        const std::tuple<double, double, double> key{over, upto, pitch};
        if (!(key > last))
            Fail(row, QStringLiteral("rows must rise by range, then by pitch"));
        last = key;
        const int s = Micrometres(row, 3);
        const int l = Micrometres(row, 4);
        // Group N lies between the two limits, so equal limits would leave no length for it.
        if (!(l > s))
            Fail(row, QStringLiteral("group N from %1 to %2 is empty").arg(row.fields[3], row.fields[4]));
        out +=
            QStringLiteral("    {%1, %2, %3, %4, %5},\n").arg(Double(over), Double(upto), Double(pitch)).arg(s).arg(l);
    }
    out += QStringLiteral("};\nconst std::span<const LengthRow> kLengths(kLengthRows);\n\n");
}

void Classes(QString& out, const std::vector<Row>& rows)
{
    // The index found here also picks from qualityNames, so both lists must keep the same order.
    // The group letters are written out unchanged as enumerators.
    static const QStringList qualities = {QStringLiteral("fine"), QStringLiteral("medium"), QStringLiteral("coarse")};
    static const QStringList groups = {QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("L")};
    static const char* const qualityNames[] = {"Fine", "Medium", "Coarse"};
    out += QStringLiteral("const ClassRow kClassRows[] = {\n");
    // One class per quality, group and position.
    std::set<std::tuple<int, int, QChar>> cells;
    for (const Row& row : rows) {
        if (row.fields.size() != 4)
            Fail(row, QStringLiteral("needs quality, group, class and choice"));
        const auto quality = qualities.indexOf(row.fields[0]);
        const auto group = groups.indexOf(row.fields[1]);
        if (quality < 0 || group < 0)
            Fail(row, QStringLiteral("unknown quality or group"));
        const QString cls = row.fields[2];
        // Accepts a digit and a letter, as in 6g, or two such pairs with the same letter, as in
        // 5g6g; 5g6h is refused. The length is tested first, which keeps the indexing within the
        // text.
        const bool shape = (cls.size() == 2 || (cls.size() == 4 && cls[3] == cls[1] && cls[2].isDigit())) &&
                           cls[0].isDigit() && QStringLiteral("efghGH").contains(cls[1]);
        if (!shape)
            Fail(row, QStringLiteral("'%1' is no tolerance class").arg(cls));
        // The key holds the letter alone, not the grade, so 6g and 5g6g cannot both stand under
        // the same quality and group.
        if (!cells.insert({int(quality), int(group), cls[1]}).second)
            Fail(row, QStringLiteral("a second class for position %1").arg(cls[1]));
        const int choice = Integer(row, 3, 1, 3);
        // Integer admits 1 to 3 and this takes out 2, leaving 1, written as false, and 3, written
        // as true.
        if (choice == 2)
            Fail(row, QStringLiteral("choice 1 stands for first or second"));
        out += QStringLiteral("    {Quality::%1, Group::%2, \"%3\", %4},\n")
                   .arg(QLatin1String(qualityNames[quality]), groups[group], cls,
                        QLatin1String(choice == 3 ? "true" : "false"));
    }
    out += QStringLiteral("};\nconst std::span<const ClassRow> kClasses(kClassRows);\n");
}

} // namespace

QByteArray BuildEngagementSource(const QString& table)
{
    QString out = QStringLiteral("// Written by tools/gendata from tools/tables/%1: edit that and run the\n"
                                 "// regenerate-tables target.\n\n")
                      .arg(QLatin1String(kEngagementTable));
    try {
        std::vector<Row> lengths;
        std::vector<Row> classes;
        std::vector<Row>* section = nullptr;
        for (const Row& row : ReadRows(table)) {
            if (row.fields.size() == 1 && row.fields[0].startsWith(QLatin1Char('@'))) {
                // Rows go to whichever vector the last header selected. A section that already
                // holds rows cannot be opened again, so its rows stay together.
                std::vector<Row>* next = row.fields[0] == QLatin1String("@lengths")   ? &lengths
                                         : row.fields[0] == QLatin1String("@classes") ? &classes
                                                                                      : nullptr;
                if (next == nullptr || !next->empty())
                    Fail(row, QStringLiteral("unknown or repeated section %1").arg(row.fields[0]));
                section = next;
                continue;
            }
            if (section == nullptr)
                Fail(row, QStringLiteral("a row before the first section"));
            section->push_back(row);
        }
        // Thrown inside the try block so that this message, too, gets the table's name in front.
        if (lengths.empty() || classes.empty())
            throw std::runtime_error("sections @lengths and @classes are both needed");
        Lengths(out, lengths);
        Classes(out, classes);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string(kEngagementTable) + ": " + failure.what());
    }
    return out.toUtf8();
}

} // namespace gendata
