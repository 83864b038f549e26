/*
 * A designation already split into parts is matched against a family's catalogue, giving either a
 * choice like the one a user would make or a refusal with its reason. Listed sizes and pitches are
 * tried first, and free-size mode only when they do not fit. Classes are checked afterwards, on a
 * choice already found. Limits stands apart: it turns tolerance limits into the ranges a
 * measurement is compared with.
 */
#include "families/resolve.h"

#include "core/details.h"
#include "core/zamiana.h"

#include <cmath>

namespace resolve {

// The empty choice is what callers test to tell a refusal from a result.
Found Refuse(const QString& part)
{
    return {std::nullopt, oznaczenie::Refusal(part)};
}

// The tolerance is relative to b but never below 1e-9: it is 6e-9 for a pitch of 6 and 1e-9 for
// 0.25.
bool Same(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

// Items of value 0 carry no pitch and are passed over. The first match wins.
int PitchRow(const QList<Pitch>& items, double pitch)
{
    for (qsizetype row = 0; row < items.size(); ++row)
        if (items[row].value != 0 && Same(items[row].value, pitch))
            return static_cast<int>(row);
    return -1;
}

// A row of -1 leaves the pitch fields at their defaults; any other row must lie within items. The
// address of the family is kept, so the descriptor has to outlive the choice.
Selection Listed(const Descriptor& family, const QString& size, const QList<Pitch>& items, int row)
{
    Selection c;
    c.family = &family;
    c.size = size;
    if (row >= 0) {
        c.pitchRow = row;
        c.pitch = items[row];
    }
    return c;
}

std::optional<Selection> Free(const Descriptor& family, const QString& text,
                              const std::function<int(const QList<Pitch>&)>& rowOf)
{
    const QList<Pitch> items = family.catalogue.Pitches(text, true).items;
    const int row = rowOf(items);
    if (row < 0)
        return std::nullopt;
    Selection c = Listed(family, text, items, row);
    c.freeSize = true;
    // A trial computation: the values are thrown away and only the error counts, so a listed pitch
    // that does not suit the size gives no choice.
    proc::ThreadValues values;
    if (family.catalogue.Thread(values, {text, c.pitch, true, {}}).error)
        return std::nullopt;
    return c;
}

// The number must be set, as it is read without a check; the pitch may be missing.
Found ByDiameter(const Descriptor& family, const Designation& d, const QString& head)
{
    const QString named = head + details::Number(*d.number);
    QString size;
    // The window reads a listed size's diameter from its text too.
    for (const QString& text : family.catalogue.Sizes(false))
        if (Same(zamiana::CommaStrToFloat(text), *d.number))
            size = text;
    const QList<Pitch> items = size.isEmpty() ? QList<Pitch>{} : family.catalogue.Pitches(size, false).items;
    // Without a pitch only a coarse one will do, and it is looked for in the first row alone. An
    // unlisted size has no items and is refused here.
    if (!d.pitch) {
        if (items.isEmpty() || !items[0].coarse)
            return Refuse(named);
        return {Listed(family, size, items, 0), {}};
    }
    const int row = PitchRow(items, *d.pitch);
    if (row >= 0)
        return {Listed(family, size, items, row), {}};
    // Reached by an unlisted size, or by a listed one whose own list lacks the pitch.
    const auto free =
        Free(family, details::Number(*d.number), [&](const QList<Pitch>& list) { return PitchRow(list, *d.pitch); });
    if (free)
        return {free, {}};
    const QString part = named + QStringLiteral("×") + details::Number(*d.pitch);
    // A pitch that free-size mode lists too is the size's trouble (too small for it), not the pitch's.
    const QList<Pitch> freeList = family.catalogue.Pitches(details::Number(*d.number), true).items;
    if (PitchRow(freeList, *d.pitch) >= 0)
        return Refuse(part);
    // The refusal names the pitches of the size's own list, or those of free-size mode if the size
    // is not listed.
    const QList<Pitch>& offered = items.isEmpty() ? freeList : items;
    QStringList texts;
    for (const Pitch& p : offered)
        if (p.value != 0)
            texts.append(details::Number(p.value));
    return {std::nullopt,
            oznaczenie::Refusal(part, QStringLiteral("skok %1 nie występuje dla %2; dostępne: %3")
                                          .arg(details::Number(*d.pitch), named, texts.join(QStringLiteral("; "))))};
}

// The name must match exactly, character for character. Row -1 says that there is no pitch to
// choose.
Found ByName(const Descriptor& family, const Designation& d)
{
    if (!family.catalogue.Sizes(false).contains(d.size))
        return Refuse(d.size);
    return {Listed(family, d.size, {}, -1), {}};
}

// Needs a found choice, since it is read at once. The reference c points into found, so the
// classes set below are in the value returned.
Found WithClasses(Found found, const Designation& d, const QString& part)
{
    Selection& c = *found.choice;
    if (!d.screwClass.isEmpty() || !d.nutClass.isEmpty()) {
        const details::Classes offered = details::ClassesOf(c.family->details, family::ThreadOf(c));
        // An empty class means none was written and passes. The screw comes first, so if neither
        // class is offered the refusal names the screw's.
        for (const auto& [written, list] : {std::pair{d.screwClass, offered.screw}, {d.nutClass, offered.nut}})
            if (!written.isEmpty() && !list.contains(written))
                return {std::nullopt,
                        oznaczenie::Refusal(
                            part + written,
                            QStringLiteral("klasa %1 nie występuje w tablicach dla tego gwintu").arg(written))};
    }
    c.screwClass = d.screwClass;
    c.nutClass = d.nutClass;
    return found;
}

namespace {

// Millimetres of limits held in the thread's unit.
dopasowanie::Range RangeOf(const tolerance::Bounds& b, double scale)
{
    // Both limits must be present, which Limits checks before calling. With a scale of 25.4, a
    // limit of 0.5 in becomes 12.7 mm.
    return {static_cast<double>(b.min->Value() * scale), static_cast<double>(b.max->Value() * scale)};
}

} // namespace

dopasowanie::Candidate Limits(double d, double P, const std::optional<tolerance::ScrewLimits>& screw,
                              const std::optional<tolerance::NutLimits>& nut, double scale, double minor)
{
    dopasowanie::Candidate c;
    c.d = d;
    c.P = P;
    // A screw is compared by its major diameter and a nut by its minor one. Each side falls back
    // separately, so one may have real limits while the other has the window.
    c.screw = screw && screw->d.min && screw->d.max ? RangeOf(screw->d, scale) : dopasowanie::AroundNominal(c.d);
    c.nut = nut && nut->D1.min && nut->D1.max ? RangeOf(nut->D1, scale) : dopasowanie::AroundNominal(minor);
    return c;
}

} // namespace resolve
