#pragma once
// The numbers shared by all thread families, in four units: the current-thread record
// (core/thread.h), the input-error messages (core/inputerror.h), the thread formulas and section
// properties (core/formulas.h) and the general number format of every result (core/format.h).
// A unit that needs one of them includes that one.

#include "core/format.h"
#include "core/formulas.h"
#include "core/inputerror.h"
#include "core/thread.h"
