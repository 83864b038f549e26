#include "ui/sheetcontent.h"

namespace sheetcontent {

sheet::Content Of(const shown::Page& page, const details::Report& report, details::Part part)
{
    sheet::Content c;
    c.report = report;
    // Titled by what was asked for: a nut found by its designation leads with the nut's.
    c.title = details::Title(report, part);
    c.date = QDate::currentDate();
    c.profile = page.picture;
    if (page.family != nullptr) {
        c.picture = QString::fromLatin1(page.family->page.picture);
        if (page.family->details.limitsStandard != nullptr && !report.limits.Empty())
            c.limitsStandard = QString::fromUtf8(page.family->details.limitsStandard);
    }
    // The rows as Ctrl+C of the main window copies them, after its designation line.
    for (const QString& row : page.rows) {
        const qsizetype eq = row.indexOf(QStringLiteral(" = "));
        if (eq >= 0)
            c.mainValues.append({row.left(eq + 3), row.mid(eq + 3)});
        else
            c.mainValues.append({row, QString()});
    }
    c.standards = page.standards;
    return c;
}

} // namespace sheetcontent
