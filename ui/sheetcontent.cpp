#include "ui/sheetcontent.h"

#include "ui/main.h"
#include "ui/szczegoly.h"

namespace sheetcontent {

sheet::Content FromMainWindow(const details::Report& report)
{
    sheet::Content c;
    c.report = report;
    // Titled by what was asked for: a nut found by its designation leads with the nut's.
    const szczegoly::Shown* shown = szczegoly::LastThread();
    c.title = details::Title(report, shown && shown->asked ? shown->asked->part : details::Part::Fit);
    c.date = QDate::currentDate();
    const TForm1* form = Form1;
    if (form == nullptr)
        return c;
    c.profile = form->Image1->Picture();
    // The rows as Ctrl+C of the main window copies them, after its designation line.
    const QStringList rows = szczegoly::LastThread() ? form->ResultLines() : QStringList();
    for (const QString& row : rows) {
        const qsizetype eq = row.indexOf(QStringLiteral(" = "));
        if (eq >= 0)
            c.mainValues.append({row.left(eq + 3), row.mid(eq + 3)});
        else
            c.mainValues.append({row, QString()});
    }
    for (const QLabel* label : {form->Label11, form->Label12, form->Label13, form->Label14})
        c.standards.append(label->text());
    return c;
}

} // namespace sheetcontent
