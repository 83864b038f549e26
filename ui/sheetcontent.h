#pragma once
// What the sheet holds beside the details report: the main window's drawing, rows and
// standards, the title and the date.

#include "core/details.h"
#include "ui/sheet.h"
#include "ui/shown.h"

namespace sheetcontent {

// The sheet of what a main window shows, with the report for the chosen classes, titled by the
// part asked for.
sheet::Content Of(const shown::Page& page, const details::Report& report, details::Part part);

} // namespace sheetcontent
