/*
 * Finds the thread that a designation names and writes its sheet as a PDF. WriteSheet passes the
 * found choice to SheetOf, which builds the page, settles the classes and adds the report. A
 * refusal at either step returns before WritePdf runs, so no file is written.
 */
#include "ui/commandpdf.h"

#include "core/inputerror.h"
#include "families/szukaj.h"
#include "ui/sheetcontent.h"
#include "ui/shown.h"

namespace commandpdf {

Sheet SheetOf(const family::Selection& choice)
{
    const shown::Made made = shown::Of(choice);
    if (made.error)
        return {std::nullopt, proc::InputErrorMessage(*made.error)};
    const details::Family& family = choice.family->details;
    // As the details window shows the thread: what its designation asked, else the defaults.
    details::Thread thread = *made.page.thread;
    const details::Asked asked = choice.designated ? szukaj::AskedOf(choice) : details::Asked{};
    if (family.Recommend) {
        thread.quality = asked.quality;
        thread.group = asked.group;
    }
    thread.leftHand = asked.leftHand && family.leftHand;
    // Needs the thread with its quality, group and hand already set, as it is passed in whole. A
    // class that is not in the resulting list gives way to the default.
    const details::Classes classes = details::ClassesOf(family, thread);
    const QString screw = classes.screw.contains(asked.screwClass) ? asked.screwClass : classes.screwDefault;
    const QString nut = classes.nut.contains(asked.nutClass) ? asked.nutClass : classes.nutDefault;
    return {sheetcontent::Of(made.page, details::ReportOf(family, thread, screw, nut), asked.part), {}};
}

Outcome WriteSheet(const QString& path, const QString& designation)
{
    const szukaj::Found found = szukaj::Find(designation);
    if (!found.choice)
        return {found.message, 0};
    const Sheet s = SheetOf(*found.choice);
    if (!s.content)
        return {s.refusal, 0};
    return {{}, sheet::WritePdf(path, *s.content)};
}

} // namespace commandpdf
