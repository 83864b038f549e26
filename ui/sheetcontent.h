#pragma once
// What the sheet holds beside the details report: the main window's drawing, rows and
// standards, and the date.

#include "core/details.h"
#include "ui/sheet.h"

namespace sheetcontent {

// The sheet of the thread that the main window shows, with the report for the chosen classes.
sheet::Content FromMainWindow(const details::Report& report);

} // namespace sheetcontent
