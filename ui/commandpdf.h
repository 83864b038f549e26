#pragma once
// The sheet that `tarnex --pdf` writes.

#include "core/details.h"

#include <QString>

namespace commandpdf {

// The sheet of the thread the main window shows, as the details window shows it (what a found
// designation asked, else the family's defaults), with the main window's drawing, rows and
// standards; no window is needed. 0, or the error number of a file that could not be written.
int WriteShownPdf(const QString& file);

} // namespace commandpdf
