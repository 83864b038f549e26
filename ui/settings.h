#pragma once
// What the program keeps between runs: each family's classes and the quality chosen in the
// details window, the find window's last designations, the last folder a PDF went to, and the
// details and find windows' size and place. One INI file in the user's configuration folder
// ($XDG_CONFIG_HOME/tarnex/tarnex.conf), read on first use, which is never during start-up; nothing else is written. A
// file that cannot be read or parsed counts as none, silently: the defaults hold.

#include <QString>
#include <QVariant>

class QWidget;

namespace details {
struct Family;
}

namespace settings {

QVariant Value(const QString& key);
// Written to the file when the event loop next runs, and at the end.
void SetValue(const QString& key, const QVariant& value);

// The key of a family's value (`name` under the family's short id); empty for a family that
// is not in the table.
QString FamilyKey(const details::Family* family, const QString& name);

// Puts `window` where it was kept under `key`, when that is on a screen now; false when there
// was none (the window is placed as new).
bool RestoreGeometry(QWidget* window, const QString& key);
void SaveGeometry(const QWidget* window, const QString& key);

// For the tests: forgets every value, in memory and in the file.
void Forget();

} // namespace settings
