#include "ui/commandpdf.h"

#include "ui/sheet.h"
#include "ui/sheetcontent.h"
#include "ui/szczegoly.h"

namespace commandpdf {

int WriteShownPdf(const QString& file)
{
    const szczegoly::Shown* shown = szczegoly::LastThread();
    if (shown == nullptr)
        return sheet::WritePdf(file, sheetcontent::FromMainWindow({}));
    // As the details window shows the thread: what its designation asked, else the defaults.
    details::Thread thread = shown->thread;
    const details::Asked asked = shown->asked.value_or(details::Asked{});
    if (shown->family->Recommend) {
        thread.quality = asked.quality;
        thread.group = asked.group;
    }
    const details::Classes classes = details::ClassesOf(*shown->family, thread);
    const QString screw = classes.screw.contains(asked.screwClass) ? asked.screwClass : classes.screwDefault;
    const QString nut = classes.nut.contains(asked.nutClass) ? asked.nutClass : classes.nutDefault;
    return sheet::WritePdf(file, sheetcontent::FromMainWindow(details::ReportOf(*shown->family, thread, screw, nut)));
}

} // namespace commandpdf
