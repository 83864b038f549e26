#pragma once
// Reading the text tables: one row a line, fields separated by blanks or by "|" where a field
// holds blanks itself; "#" starts a comment; empty lines are skipped.

#include <QString>
#include <QStringList>

#include <vector>

namespace gendata {

struct Row {
    int line = 0; // 1-based line number in the table, for messages
    QStringList fields;
};

// Splits on "|" when the line holds one, else on blanks; fields are trimmed.
std::vector<Row> ReadRows(const QString& table);

// A number written with a point; throws naming the row when it is not one.
double Number(const Row& row, int field);
int Integer(const Row& row, int field, int lowest, int highest);

[[noreturn]] void Fail(const Row& row, const QString& what);

} // namespace gendata
