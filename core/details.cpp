#include "core/details.h"

#include "core/separator.h"
#include "core/threadchecks.h"

namespace details {

const QString kNoTolerances = QStringLiteral("Tolerancje: norma nie obejmuje tej średnicy");

QString Number(double value)
{
    return proc::FormatGeneral(value, 15, 1);
}

QString DrillText(double mm)
{
    QString text = QString::number(mm, 'f', 3);
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 2)
        text.chop(1);
    return text.replace(QLatin1Char('.'), separator::Decimal());
}

QString Writer::Length(Decimal value) const
{
    const QChar sep = separator::Decimal();
    if (unit_ == Unit::InchesInMillimetres)
        return tolerance::Format(tolerance::ToMillimetres(value), sep) + proc::kMm;
    return tolerance::Format(value, sep) + (HeldInInches() ? proc::kIn : proc::kMm);
}

QString Writer::Length(long double value) const
{
    if (unit_ == Unit::InchesInMillimetres)
        return Length(tolerance::Round(value * 25.4L, 3), false);
    return Length(tolerance::Round(value, HeldInInches() ? 4 : 3), HeldInInches());
}

QString Writer::Length(Decimal value, bool inches) const
{
    return tolerance::Format(value, separator::Decimal()) + (inches ? proc::kIn : proc::kMm);
}

void Writer::Value(const QString& symbol, const QString& text)
{
    lines.append(symbol + QStringLiteral(" = ") + text);
}

void Writer::Value(const QString& symbol, Decimal value)
{
    Value(symbol, Length(value));
}

void Writer::Values(std::initializer_list<std::pair<const char*, Decimal>> values)
{
    for (const auto& [symbol, value] : values)
        Value(QString::fromLatin1(symbol), value);
}

void Writer::Bounds(const QString& symbol, const tolerance::Bounds& b, bool maxFirst)
{
    if (maxFirst && b.max)
        Value(symbol + QStringLiteral(" max"), *b.max);
    if (b.min)
        Value(symbol + QStringLiteral(" min"), *b.min);
    if (!maxFirst && b.max)
        Value(symbol + QStringLiteral(" max"), *b.max);
}

void Writer::Screw(const QString& heading, const tolerance::ScrewLimits& s)
{
    lines.append(heading + QStringLiteral(": ") + tolerance::SourceText(s.source));
    Bounds(QStringLiteral("d"), s.d, true);
    Bounds(QStringLiteral("d2"), s.d2, true);
    Bounds(QStringLiteral("d3"), s.d3, true);
}

void Writer::Nut(const QString& heading, const tolerance::NutLimits& n)
{
    lines.append(heading + QStringLiteral(": ") + tolerance::SourceText(n.source));
    Bounds(QStringLiteral("D"), n.D, false);
    Bounds(QStringLiteral("D1"), n.D1, false);
    Bounds(QStringLiteral("D2"), n.D2, false);
    Bounds(QStringLiteral("D4"), n.D4, false);
}

void Writer::Limits(const QString& screwClass, const tolerance::ScrewLimits& s, const QString& nutClass,
                    const tolerance::NutLimits& n)
{
    Screw(QStringLiteral("Śruba ") + screwClass, s);
    Nut(QStringLiteral("Nakrętka ") + nutClass, n);
}

void Writer::StressArea(long double area)
{
    const bool inchArea = unit_ == Unit::Inches;
    const long double shown = unit_ == Unit::InchesInMillimetres ? area * 645.16L : area;
    Value(QStringLiteral("As"),
          tolerance::Format(tolerance::RoundSignificant(shown, inchArea ? 4 : 3), separator::Decimal()) +
              (inchArea ? proc::kIn2 : proc::kMm2));
}

void Writer::Wires(long double P, double angle, const std::optional<Decimal>& d2max,
                   const std::optional<Decimal>& d2min, Decimal d2)
{
    Value(QStringLiteral("w"), Length(wires::BestWire(P, angle)));
    if (d2max && d2min) {
        Value(QStringLiteral("M max"), Length(wires::OverWires(d2max->Value(), P, angle)));
        Value(QStringLiteral("M min"), Length(wires::OverWires(d2min->Value(), P, angle)));
    } else {
        Value(QStringLiteral("M"), Length(wires::OverWires(d2.Value(), P, angle)));
    }
    lines.append(QStringLiteral("M bez poprawki na kąt wzniosu linii śrubowej"));
}

void Writer::DrillRange(const tolerance::Bounds& D1)
{
    if (!D1.min || !D1.max)
        return;
    Value(QStringLiteral("Wiertło"),
          tolerance::Format(unit_ == Unit::InchesInMillimetres ? tolerance::ToMillimetres(*D1.min) : *D1.min,
                            separator::Decimal()) +
              QStringLiteral(" ... ") + Length(*D1.max) + QStringLiteral(" (w granicach D1)"));
}

} // namespace details
