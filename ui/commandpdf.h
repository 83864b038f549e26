#pragma once
// The sheet that `tarnex --pdf` writes.

#include "core/details.h"

#include <QString>

namespace commandpdf {

// The sheet of `thread` with the classes given (one the thread does not offer, or none: the
// family's default), with the main window's drawing, rows and standards as it shows them now.
// 0, or the error number of a file that could not be written.
int WriteThreadPdf(const QString& file, const details::Family& family, const details::Thread& thread,
                   const QString& screwClass, const QString& nutClass);

} // namespace commandpdf
