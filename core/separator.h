#pragma once
// The decimal separator of the system's regional settings, used by every shown number. It is
// read at start and again whenever the system announces a change (the window passes that on).

#include <QChar>

namespace separator {

// The separator in force: "," on a Polish system, "." when the system gives none.
QChar Decimal();

// Reads the separator again from the system's regional settings.
void ReadFromSystem();

// Sets it directly; tests use this to pin the Polish comma.
void Set(QChar decimal);

} // namespace separator
