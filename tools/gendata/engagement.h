#pragma once
// ISO 965-1's lengths of engagement and recommended classes become C++ rows
// (core/engagementtables.inc), as the tolerance tables do.

#include <QByteArray>
#include <QString>

namespace gendata {

inline constexpr const char* kEngagementTable = "skrecenie_metryczne.txt";
inline constexpr const char* kEngagementSource = "core/engagementtables.inc";

// The text of kEngagementTable; throws naming the line that is wrong.
QByteArray BuildEngagementSource(const QString& table);

} // namespace gendata
