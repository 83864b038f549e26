#pragma once
// What the two taper pipe families write alike in their reports and result rows: lengths in
// their own unit with the millimetres beside, turns, the taper and the notes on what these
// threads do not have.

#include "core/tolerance.h"

#include <QString>
#include <QStringList>

namespace taperreport {

using tolerance::Decimal;

// "20,955 [mm]", "0,77843 [in]" with the decimal separator of the window.
QString Mm(Decimal value);
QString In(Decimal value);
// "0,77843 [in] = 19,772 [mm]"
QString InAndMm(Decimal in, Decimal mm);
// "1 1/4 zw." (turns in quarters), "4,48 zw."
QString Turns(int quarters);
QString Turns(Decimal turns);

// The result row's value: the number and its unit, as the main window's rows write them.
QString Row(Decimal value, bool inches);

// "Stożek 1:16, połowa kąta 1°47′24″"
QString TaperLine();
// Why there are no wires, no core section and no stress area.
void Notes(QStringList& lines);

} // namespace taperreport
