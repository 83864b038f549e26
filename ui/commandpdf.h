#pragma once
// The sheet that `tarnex --pdf FILE DESIGNATION` writes: the thread found as the main window
// would show it and the details window would report it, made from the catalogue alone, so no
// widget is made.

#include "families/family.h"
#include "ui/sheet.h"

#include <QString>

#include <optional>

namespace commandpdf {

// The sheet of a found choice: what its designation asked (else the family's defaults), the
// page's drawing, rows and standards; none, with the line that refuses it, where the window
// would refuse the choice. A file that cannot be read throws.
struct Sheet {
    std::optional<sheet::Content> content;
    QString refusal;
};
Sheet SheetOf(const family::Selection& choice);

// Finds `designation` and writes its sheet to `path`: the line that refuses the designation,
// or the error number of a file that could not be written (0: written). The data files must
// be bound; one that cannot be read throws.
struct Outcome {
    QString refusal;
    int failure = 0;
};
Outcome WriteSheet(const QString& path, const QString& designation);

} // namespace commandpdf
