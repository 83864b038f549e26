#pragma once
// Lookup in a family's constant table of tolerance classes: rows whose first member is the
// class's name (`const char* name`), in the order the window offers them.

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace classrows {

// The row named `cls`, or nullptr.
template <typename Row, std::size_t N>
const Row* Find(const Row (&rows)[N], const QString& cls)
{
    for (const Row& row : rows)
        if (cls == QLatin1String(row.name))
            return &row;
    return nullptr;
}

// The rows' names in table order.
template <typename Row, std::size_t N>
QStringList Names(const Row (&rows)[N])
{
    QStringList names;
    names.reserve(N);
    for (const Row& row : rows)
        names.append(QLatin1String(row.name));
    return names;
}

} // namespace classrows
