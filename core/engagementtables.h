#pragma once
// ISO 965-1's table of lengths of engagement and its recommended classes as the program holds
// them. The rows are written by tools/gendata from tools/tables/skrecenie_metryczne.txt into
// engagementtables.inc; nothing here is edited by hand.

#include "core/engagement.h"

#include <cstdint>
#include <span>

namespace engagementtables {

using engagement::Group;
using engagement::Quality;

// For the diameters over `over` up to and including `upto`: S up to `sUpto`, L over `lOver` [µm].
struct LengthRow {
    double over = 0;
    double upto = 0;
    double pitch = 0;
    std::int32_t sUpto = 0;
    std::int32_t lOver = 0;
};
extern const std::span<const LengthRow> kLengths;

struct ClassRow {
    Quality quality = Quality::Medium;
    Group group = Group::N;
    const char* cls = "";
    bool third = false; // printed in parentheses
};
extern const std::span<const ClassRow> kClasses;

} // namespace engagementtables
