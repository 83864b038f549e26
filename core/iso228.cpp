/*
 * Builds the limits of size of pipe threads by laying tabulated tolerances, in micrometres, on
 * basic values computed from the diameter and threads per inch. Screw and Nut need a row that
 * matches both the name and the threads per inch, whereas TapDrill searches by name alone.
 */
#include "core/iso228.h"

#include "core/classrows.h"
#include "core/limittables.h"

namespace iso228 {

using tolerance::Micrometres;
using tolerance::Round;
using L = long double;

namespace {

const limittables::PipeGRow* Find(const QString& name, double tpi)
{
    for (const limittables::PipeGRow& row : limittables::kPipeG)
        if (name == QLatin1String(row.name) && tpi == row.tpi)
            return &row;
    return nullptr;
}

// A screw class and the column of its pitch-diameter tolerance in the table.
struct ScrewClass {
    const char* name;
    // A pointer to member lets Screw read the right column without branching on the class.
    std::int16_t limittables::PipeGRow::*td2;
};

constexpr ScrewClass kScrewClasses[] = {{"A", &limittables::PipeGRow::Td2A}, {"B", &limittables::PipeGRow::Td2B}};

} // namespace

Basic BasicValues(double d, double tpi)
{
    const L P = 25.4L / L(tpi);
    Basic b;
    b.d = Round(d, 3);
    b.P = Round(P, 3);
    b.H = Round(0.960491L * P, 3);
    b.h = Round(0.640327L * P, 3);
    // Subtracting the rounded h twice matters: d = 33.249 at 11 threads per inch has h = 1.479, so
    // d2 = 31.770 and d1 = 30.291, while an unrounded 2h would give 30.292.
    b.d2 = b.d - b.h;
    b.d1 = b.d2 - b.h;
    return b;
}

const QStringList& ScrewClasses()
{
    static const QStringList classes = classrows::Names(kScrewClasses);
    return classes;
}

std::optional<tolerance::ScrewLimits> Screw(const QString& name, double d, double tpi, const QString& cls)
{
    const limittables::PipeGRow* row = Find(name, tpi);
    const ScrewClass* screwClass = classrows::Find(kScrewClasses, cls);
    if (row == nullptr || screwClass == nullptr)
        return std::nullopt;
    const Basic b = BasicValues(d, tpi);
    tolerance::ScrewLimits s;
    s.d.max = b.d;
    s.d.min = b.d - Micrometres(row->Td);
    s.d2.max = b.d2;
    s.d2.min = b.d2 - Micrometres(row->*screwClass->td2);
    return s;
}

std::optional<tolerance::NutLimits> Nut(const QString& name, double d, double tpi)
{
    const limittables::PipeGRow* row = Find(name, tpi);
    if (row == nullptr)
        return std::nullopt;
    const Basic b = BasicValues(d, tpi);
    tolerance::NutLimits n;
    // The major diameter gets only a minimum; the nut's other tolerances extend upwards from the
    // basic size.
    n.D.min = b.d;
    n.D2.min = b.d2;
    n.D2.max = b.d2 + Micrometres(row->TD2);
    n.D1.min = b.d1;
    n.D1.max = b.d1 + Micrometres(row->TD1);
    return n;
}

std::optional<double> TapDrill(const QString& name)
{
    for (const limittables::PipeGRow& row : limittables::kPipeG)
        if (name == QLatin1String(row.name))
            return row.drill > 0 ? std::optional<double>(row.drill) : std::nullopt;
    return std::nullopt;
}

} // namespace iso228
