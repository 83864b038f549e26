// The print module: the system's print dialog and the printer, loaded by printing::Run.

#include "ui/printing.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT void TarnexPrintJob(printing::Job* job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(job->documentName);
    QPrintDialog dialog(&printer, job->parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // Blocks until the dialog closes, so the job must outlive it: the outcome is written back
    // through the pointer.
    job->accepted = dialog.exec() == QDialog::Accepted;
    if (!job->accepted)
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        job->pdfFile = printer.outputFileName();
        return;
    }
    // Both are set before paint opens a painter: the origin moves to the paper's corner, and A4
    // measures about 595 by 842 units.
    printer.setFullPage(true);
    printer.setResolution(72);
    job->paint(printer);
}
