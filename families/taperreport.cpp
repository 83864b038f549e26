/*
 * Builds the Polish texts of taper thread reports: lengths, turns, the taper line and the notes.
 * Decimal values pass through Text, which applies the window's decimal separator, and no state is
 * kept between calls.
 */
#include "families/taperreport.h"

#include "core/format.h"
#include "core/separator.h"
#include "core/taper.h"

namespace taperreport {

namespace {

QString Text(Decimal value)
{
    return tolerance::Format(value, separator::Decimal());
}

} // namespace

QString Mm(Decimal value)
{
    return Text(value) + proc::kMm;
}

QString In(Decimal value)
{
    return Text(value) + proc::kIn;
}

// Nothing is converted here: the caller must pass two values for the same length.
QString InAndMm(Decimal in, Decimal mm)
{
    return In(in) + QStringLiteral(" = ") + Mm(mm);
}

// The argument's type sets its meaning: int 5 is five quarters, "1 1/4 zw.", while a Decimal
// counts whole turns.
QString Turns(int quarters)
{
    return taper::TurnsText(quarters) + QStringLiteral(" zw.");
}

QString Turns(Decimal turns)
{
    return Text(turns) + QStringLiteral(" zw.");
}

QString Row(Decimal value, bool inches)
{
    return Text(value) + (inches ? proc::kIn : proc::kMm);
}

QString TaperLine()
{
    return QStringLiteral("Stożek 1:%1, połowa kąta %2")
        .arg(taper::kTaper)
        .arg(taper::AngleText(taper::HalfAngleSeconds()));
}

void Notes(QStringList& lines)
{
    lines.append(QStringLiteral("Wałeczki: brak (średnica podziałowa zmienia się wzdłuż osi)"));
    lines.append(QStringLiteral("Przekrój rdzenia: brak (rdzeń zmienia się wzdłuż gwintu)"));
    lines.append(QStringLiteral("As: brak (nie jest znormalizowane dla gwintów stożkowych)"));
}

} // namespace taperreport
