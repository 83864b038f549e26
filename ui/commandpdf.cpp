#include "ui/commandpdf.h"

#include "ui/sheet.h"
#include "ui/sheetcontent.h"

namespace commandpdf {

int WriteThreadPdf(const QString& file, const details::Family& family, const details::Thread& thread,
                   const QString& screwClass, const QString& nutClass)
{
    const details::Classes classes = details::ClassesOf(family, thread);
    const QString screw = classes.screw.contains(screwClass) ? screwClass : classes.screwDefault;
    const QString nut = classes.nut.contains(nutClass) ? nutClass : classes.nutDefault;
    return sheet::WritePdf(file, sheetcontent::FromMainWindow(details::ReportOf(family, thread, screw, nut)));
}

} // namespace commandpdf
