#pragma once
// The tolerance and tap-drill tables become C++ rows (core/limittables.inc) rather than a data
// file: the program cannot run without them, and they never change with the user's files.

#include <QByteArray>
#include <QStringList>

namespace gendata {

inline constexpr const char* kLimitTables[] = {"tol_metryczne.txt", "tol_trapezowe.txt", "tol_rurowe_G.txt",
                                               "wiertla.txt", "wiertla_stozkowe.txt"};
inline constexpr const char* kLimitSource = "core/limittables.inc";

// The texts of kLimitTables in that order; throws naming the table and line that is wrong.
QByteArray BuildLimitSource(const QStringList& tables);

} // namespace gendata
