#pragma once
// What the families' finders share: a designation's thread looked up in a family's catalogue
// as the user would choose it, the refusal, and a candidate's limits for the measurements.

#include "core/dopasowanie.h"
#include "core/oznaczenie.h"
#include "core/tolerance.h"
#include "families/family.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace resolve {

using family::Descriptor;
using family::Found;
using family::Pitch;
using family::Selection;
using oznaczenie::Designation;

Found Refuse(const QString& part);

// Two pitches the same, whatever the binary rounding of the text they were read from.
bool Same(double a, double b);

// The row of `items` whose item stands for the pitch `pitch` [mm]; -1 where none does.
int PitchRow(const QList<Pitch>& items, double pitch);

// The choice of a listed size (with the item at `row` of its pitch list; -1: none).
Selection Listed(const Descriptor& family, const QString& size, const QList<Pitch>& items, int row);

// Free-size mode: the size typed as `text` with the item of the free-size list that `rowOf`
// picks, where the window computes it without an input error.
std::optional<Selection> Free(const Descriptor& family, const QString& text,
                              const std::function<int(const QList<Pitch>&)>& rowOf);

// A size by its diameter (`d.number`, in the page's unit), the pitch by its value (none: the
// coarse one); a size or pitch the lists lack, in free-size mode where its list has the pitch.
// `head` starts the refusal's part ("M", "Tr ").
Found ByDiameter(const Descriptor& family, const Designation& d, const QString& head);

// The size by its name, on a page whose size alone is the thread.
Found ByName(const Descriptor& family, const Designation& d);

// The designation's classes, where the details window offers them for the thread: else the
// refusal of `part` with the class not offered.
Found WithClasses(Found found, const Designation& d, const QString& part);

// A candidate of diameter `d` and pitch `P` [mm] with the limits of the default classes, held
// in the thread's unit (`scale` millimetres to one); a side without both limits, the standard
// giving none, takes the window around its nominal diameter (`minor`: the basic minor one, mm).
dopasowanie::Candidate Limits(double d, double P, const std::optional<tolerance::ScrewLimits>& screw,
                              const std::optional<tolerance::NutLimits>& nut, double scale, double minor);

} // namespace resolve
