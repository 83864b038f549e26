#pragma once
// Printing the sheet through the system's print dialog. Print support (Qt PrintSupport and its
// dialog) lives in a module of its own, loaded when the first print asks for it: the window's
// start-up and --pdf never map it.

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace printing {

// One print, as the module receives it.
struct Job {
    QWidget* parent = nullptr;
    QString documentName; // the name the dialog proposes for a file
    // Paints the sheet on the printer the dialog set up: the whole A4 page at 72 dots per inch.
    std::function<void(QPagedPaintDevice& printer)> paint;
    bool accepted = false; // the dialog's choice taken
    QString pdfFile;       // printed to this PDF file: the caller writes it, nothing is painted
};

// The module's one entry: shows the dialog (its object name "PrintDialog") for one A4 page and
// prints, or says which PDF file was chosen.
using Entry = void (*)(Job* job);
inline constexpr const char* kEntry = "TarnexPrintJob";

// Runs the job through the module, loading it first. Throws errors::InOutError with the
// loader's message when the module cannot be loaded.
void Run(Job& job);

} // namespace printing
