#pragma once
// The thread sheet: the limits table's cells, the tolerance zones as a picture, and the one-page
// A4 sheet that is printed or written as PDF. The details window shows the first two
// (ui/sheetviews.h); the page is painted from the same parts, so paper and screen agree. Qt Gui
// only: `tarnex --pdf` paints it with no widget in the process.

#include "core/details.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;
class QPagedPaintDevice;

namespace sheet {

// The limits table's columns: symbol, nominal, max, min, tolerance, fundamental deviation.
enum Column { kSymbol, kNominal, kMax, kMin, kTolerance, kDeviation, kColumns };

// The column headings in the table's unit ("max [mm]", "T [µm]").
QStringList ColumnHeadings(const details::LimitTable& table);

// A cell's text as copied (no alignment padding); empty where the standard gives no value.
QString CellText(const details::LimitSide& side, const details::LimitRow& row, int column, bool inches);

// The digits after the decimal separator of a cell's text (the columns align on it).
int DecimalsOf(const QString& text);

// The tolerance zones against the zero line (the basic profile), to one scale: the nut's zones
// above, the screw's below, for the major, pitch and minor diameters.
void PaintZones(QPainter& painter, const QRectF& area, const details::LimitTable& table);
// What the picture shows, as a sentence for assistive technology.
QString ZonesDescription(const details::LimitTable& table);

// Everything one sheet shows.
struct Content {
    details::Report report;
    QString title;                             // the designation the sheet leads with, one of the report's
    QImage profile;                            // the main window's drawing of the page
    QString picture;                           // its picture file, whose drawing the sheet draws again as lines
    QString limitsStandard;                    // the standard the limits come from (empty: none named)
    QList<QPair<QString, QString>> mainValues; // the main window's result rows ("d = ", "10 [mm]")
    QStringList standards;                     // number, title, number, title (empty: none)
    QDate date;
};

// The sheet's name for a file or a print job: its title without characters a file name cannot
// hold ("M10x1,25-6H-6g"), and the file name proposed ("M10x1,25-6H-6g.pdf").
QString DocumentName(const QString& title);
QString ProposedFileName(const QString& title);

// Paints the sheet on a page of `pageSize` points (A4 portrait: 595 x 842).
void PaintPage(QPainter& painter, const QSizeF& pageSize, const Content& content);

// Writes the sheet as a one-page A4 PDF, whole or not at all: 0, or the system's error code.
int WritePdf(const QString& file, const Content& content);

// Prints the sheet on the printer chosen, set up by the print module (the whole page at 72 dots
// per inch), painted as the PDF is.
void Print(QPagedPaintDevice& printer, const Content& content);

} // namespace sheet
