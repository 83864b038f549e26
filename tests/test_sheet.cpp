// The details window as a sheet: its limits table, the tolerance-zone picture, the PDF written
// through the window's file dialog, its failures, the classes kept per family, the keys, and
// where the window opens.

#include "support.h"

#include "core/sysfile.h"
#include "ui/sheet.h"
#include "families/szukaj.h"
#include "families/table.h"
#include "ui/commandpdf.h"
#include "ui/mainkeys.h"
#include "ui/szczegoly.h"
#include "ui/windowhints.h"
#include "ui/znajdz.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <climits>
#include <csignal>
#include <functional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using support::ActivateDetails;
using support::ChooseClass;
using support::Window;

namespace {

// The page's text in reading order, where a line wrapped within its column stays one run of
// words (side by side, as -layout sets them, the other column's words would come between).
QString PdfText(const QString& file)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        return {};
    return QString::fromUtf8(run.readAllStandardOutput()).simplified();
}

// A word of a PDF page as pdftotext -bbox places it, in points from the top left.
struct Word {
    QString text;
    QRectF box;
};

struct PdfPage {
    QSizeF size;
    QList<Word> words;
};

PdfPage PdfWords(const QString& file)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    PdfPage page;
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        return page;
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    static const QRegularExpression pageTag(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    if (const auto m = pageTag.match(html); m.hasMatch())
        page.size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    static const QRegularExpression wordTag(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = wordTag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        page.words.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return page;
}

// The words with their places to a tenth of a point, one a line, for comparing two sheets.
QString Placed(const PdfPage& page)
{
    QStringList lines;
    for (const Word& w : page.words)
        lines.append(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(w.box.left(), 0, 'f', 1)
                         .arg(w.box.top(), 0, 'f', 1)
                         .arg(w.box.right(), 0, 'f', 1)
                         .arg(w.box.bottom(), 0, 'f', 1)
                         .arg(w.text));
    return lines.join(QLatin1Char('\n'));
}

// The words of the page's first line.
QString FirstLine(const PdfPage& page)
{
    QStringList words;
    for (const Word& w : page.words)
        if (std::abs(w.box.top() - page.words.first().box.top()) < 1)
            words.append(w.text);
    return words.join(QLatin1Char(' '));
}

// Saves through the window's own dialog: the button, the proposed name, the path typed, Enter.
// Returns the name the dialog proposed.
QString SaveThroughDialog(const QString& path, const QString& folder, const std::function<void()>& beforeEnter = {})
{
    // Qt's own dialog on the offscreen platform says this once.
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    QTest::mouseClick(Form3->PdfButton, Qt::LeftButton);
    auto* dialog = Form3->findChild<QFileDialog*>(QStringLiteral("PdfDialog"));
    if (dialog == nullptr || !dialog->isVisible())
        return QStringLiteral("<no dialog>");
    // Away from the home folder, which the dialog cannot watch while the test runs as nobody.
    dialog->setDirectory(folder);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr)
        return QStringLiteral("<no name field>");
    const QString proposed = name->text();
    // The path is put in whole: typed key by key, the field's completer would list the folders.
    name->setText(path);
    if (beforeEnter)
        beforeEnter();
    QTest::keyClick(name, Qt::Key_Return);
    return proposed;
}

// The built program in the working directory, with a runtime folder of its own, as a desktop
// session gives it (else Qt notes its absence on standard error).
void StartProgram(QProcess& run, const QTemporaryDir& runtime, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral(TARNEX_BINARY_DIR "/tarnex"), arguments);
}

} // namespace

class TestSheet : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetCore(); }

    void tableEqualsTheReport_data();
    void tableEqualsTheReport();
    void tableCopiesTabSeparated();
    void zonesToScale();
    void zonesWithinThePicture_data();
    void zonesWithinThePicture();
    void zonesOfTheirDiameters_data();
    void zonesOfTheirDiameters();
    void pdfOfEachFamily_data();
    void pdfOfEachFamily();
    void sheetForPaper_data();
    void sheetForPaper();
    void sheetWithinItsPage_data();
    void sheetWithinItsPage();
    void foundAsTheCommandLineWrites_data();
    void foundAsTheCommandLineWrites();
    void pdfWithoutAWindow_data();
    void pdfWithoutAWindow();
    void taperSheetOfEverySize_data();
    void taperSheetOfEverySize();
    void pdfFromTheCommandLineFails_data();
    void pdfFromTheCommandLineFails();
    void pdfFailures_data();
    void pdfFailures();
    void pdfFromTheCommandLineFileFaults_data();
    void pdfFromTheCommandLineFileFaults();
    void printDialog();
    void printToFileFailures_data();
    void printToFileFailures();
    void classesKeptPerFamily();
    void escapeAndKeys();
    void keysInsideBoxes();
    void errorKeepsTheThread_data();
    void errorKeepsTheThread();
    void placement_data();
    void placement();
    void placementOnCommonScreens_data();
    void placementOnCommonScreens();
    void userPlaceKept();
};

// The table against its report for each family's kind of rows (the comparison itself, for
// every thread and class, is in test_details' everyThreadAndClass).
void TestSheet::tableEqualsTheReport_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<bool>("millimetres");
    QTest::addColumn<QString>("expectedRows"); // symbols of the table's rows, headings as "|"
    QTest::newRow("metric") << 0 << "10" << "1,5" << false << "|d d2 d3|D D2 D1";
    QTest::newRow("trapezoidal") << 1 << "20" << "4" << false << "|d d2 d3|D2 D1 D4";
    QTest::newRow("inch") << 2 << "1/4" << "20 UNC" << false << "|d d2 d3|D D2 D1";
    QTest::newRow("inch in millimetres") << 2 << "1/4" << "20 UNC" << true << "|d d2 d3|D D2 D1";
    QTest::newRow("pipe G") << 3 << "G 1/2" << "" << false << "|d d2 d1|D D2 D1";
}

void TestSheet::tableEqualsTheReport()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(bool, millimetres);
    QFETCH(QString, expectedRows);
    support::WorkDir dir;
    Window w;
    w.ShowThread(page, size, pitch, millimetres);
    w.OpenDetails();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    QString rows;
    const QString mismatch = support::LimitsTableMismatch(&rows);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(rows, expectedRows);
    // Each part whole, one below the other, below the buttons, inside the report's page (which
    // scrolls in a window made shorter than it).
    int bottom = Form3->PdfButton->mapTo(Form3, QPoint(0, Form3->PdfButton->height())).y();
    QWidget* reportPage = Form3->ReportArea->widget();
    for (QWidget* part : {static_cast<QWidget*>(Form3->Content), static_cast<QWidget*>(Form3->LimitsTable),
                          static_cast<QWidget*>(Form3->Notes), static_cast<QWidget*>(Form3->Zones)}) {
        QVERIFY2(part->mapTo(Form3, QPoint(0, 0)).y() >= bottom, qPrintable(part->objectName()));
        if (auto* label = qobject_cast<QLabel*>(part))
            QVERIFY2(label->height() >= label->sizeHint().height(),
                     qPrintable(QStringLiteral("%1 is %2 px for %3 px of text")
                                    .arg(part->objectName())
                                    .arg(part->height())
                                    .arg(label->sizeHint().height())));
        bottom = part->mapTo(Form3, QPoint(0, part->height() - 1)).y();
    }
    QVERIFY(Form3->Zones->geometry().bottom() < reportPage->height());
    // The table shows every row without scrolling.
    QTableView* table = Form3->LimitsTable;
    const int last = table->model()->rowCount() - 1;
    QVERIFY(table->rowViewportPosition(0) == 0);
    QVERIFY(table->rowViewportPosition(last) + table->rowHeight(last) <= table->viewport()->height());
    QVERIFY(Form3->Zones->height() > 120);
}

void TestSheet::tableCopiesTabSeparated()
{
    support::WorkDir dir;
    Window w;
    w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,5"), false);
    w.OpenDetails();
    ActivateDetails();
    QTableView* table = Form3->LimitsTable;
    // By keys alone: Tab from the last box above it (the group of engagement on a metric
    // thread) into the table, then a block chosen with Shift.
    Form3->EngagementGroup->setFocus();
    QTest::keyClick(Form3->EngagementGroup, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table);
    // From the first cell: down to d, right to its max, then a block of two by two.
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(table, key);
    QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_Right, Qt::ShiftModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("9,968\t9,732\n8,994\t8,862\n"));
    // Everything: the headings first, alignment padding left out.
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(copied.value(0), QStringLiteral("\tnominalny [mm]\tmax [mm]\tmin [mm]\tT [µm]\tes, EI [µm]"));
    QCOMPARE(copied.value(1), QStringLiteral("Śruba 6g: wg tablic\t\t\t\t\t"));
    QCOMPARE(copied.value(3), QStringLiteral("d2\t9,026\t8,994\t8,862\t132\t-32"));
    QCOMPARE(copied.value(5), QStringLiteral("Nakrętka 6H: wg tablic\t\t\t\t\t"));
    QCOMPARE(copied.value(6), QStringLiteral("D\t10,000\t\t10,000\t\t0"));
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QChar(0x2007)));
    // Part of the table, from its first row or up to its last: the cells alone, no headings.
    for (const bool fromTop : {true, false}) {
        QTest::keyClick(table, fromTop ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(table, fromTop ? Qt::Key_Down : Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QStringList part = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(part.size(), 2);
        QVERIFY2(!part.first().contains(QStringLiteral("nominalny")), qPrintable(part.first()));
    }
    // "Kopiuj" still copies the report.
    QTest::mouseClick(Form3->CopyButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), Form3->ReportText());
}

// Every bar and label inside the picture, and the bars clear of its caption line: the scale
// reaches each zone's far end, the nut's above as the screw's below.
void TestSheet::zonesWithinThePicture_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<bool>("millimetres");
    QTest::newRow("metric") << 0 << "10" << "1,5" << false;
    QTest::newRow("metric fine") << 0 << "1" << "0,2" << false;
    QTest::newRow("trapezoidal") << 1 << "20" << "4" << false;
    QTest::newRow("inch") << 2 << "1/4" << "20 UNC" << false;
    QTest::newRow("inch in millimetres") << 2 << "4" << "4 UNC" << true;
    QTest::newRow("pipe G") << 3 << "G 1/2" << "" << false;
}

void TestSheet::zonesWithinThePicture()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(bool, millimetres);
    support::WorkDir dir;
    Window w;
    w.ShowThread(page, size, pitch, millimetres);
    w.OpenDetails();
    const details::LimitTable table = Form3->ShownReport().limits;
    QVERIFY(!table.Empty());
    for (const QSizeF area : {QSizeF(380, 240), QSizeF(511, 170)}) {
        // The picture with 30 px of white around it, where nothing may be drawn.
        const QRectF inside(30, 30, area.width(), area.height());
        QImage image((area + QSizeF(60, 60)).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        qreal line = 0;
        {
            QPainter painter(&image);
            line = QFontMetricsF(painter.font(), &image).height();
            sheet::PaintZones(painter, inside, table);
        }
        const QColor nut(150, 190, 230), screw(240, 190, 120);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const QString at = QStringLiteral("%1 at %2, %3 in %4 x %5")
                                       .arg(c.name())
                                       .arg(x)
                                       .arg(y)
                                       .arg(area.width())
                                       .arg(area.height());
                if (c != Qt::white)
                    QVERIFY2(inside.adjusted(-1, -1, 1, 1).contains(QPointF(x, y)), qPrintable(at));
                if (c == nut || c == screw)
                    QVERIFY2(y >= inside.top() + line, qPrintable(QStringLiteral("bar over the caption: ") + at));
            }
    }
}

// Each zone under what belongs to its diameter, against the zero line the standard draws.
void TestSheet::zonesOfTheirDiameters_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("length"); // typed in the LE field, empty: none
    QTest::addColumn<QString>("expected");
    // ISO 2903's worked Tr 20x4 7H/7e: the class is d2's; d and D1 take ISO 965-1's grade 4 (Td
    // 300, TD1 375), d3 its own Td3 = 331 + 95, D4 no maximum.
    QTest::newRow("trapezoidal") << 1 << "20" << "4" << ""
                                 << "Pola tolerancji względem linii zerowej [µm]: D4: od 0, bez drugiej granicy; "
                                    "d 4h: od 0 do −300; D2 7H: od 0 do +355; d2 7e: od −95 do −360; "
                                    "D1 4H: od 0 do +375; d3: od 0 do −426";
    // 1/2-13 UNC at LE 1 in: es = 0.3 x 0.004965 (the series' own LE) = 0.0015, Td = 0.0109,
    // Td2 = T(LE 1) = 0.005404, TD2 = 1.3 T = 0.0070; the nut starts at the basic profile, and
    // its minor limits 0.417 ... 0.434 (K = 0.4167, TD1 = 0.0169) are 170 apart; the zones keep
    // the classes with the length in the headings.
    QTest::newRow("inch at a typed LE")
        << 2 << "1/2" << "13 UNC" << "1"
        << "Pola tolerancji względem linii zerowej [0,0001 in]: D 2B: od 0, bez drugiej granicy; "
           "d 2A: od −15 do −124; D2 2B: od 0 do +70; d2 2A: od −15 do −69; D1 2B: od 0 do +170; "
           "d3 2A: od −15, bez drugiej granicy";
}

void TestSheet::zonesOfTheirDiameters()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(QString, length);
    QFETCH(QString, expected);
    support::WorkDir dir;
    Window w;
    w.ShowThread(page, size, pitch, false);
    w.OpenDetails();
    if (!length.isEmpty()) {
        ActivateDetails();
        QLineEdit* field = Form3->EngagementLength;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, length);
        QTest::keyClick(field, Qt::Key_Return);
    }
    QCOMPARE(Form3->Zones->accessibleDescription(), expected);
}

// The bars to one scale and on their side of the zero line: M10 6g/6H has Td2 = 132 and
// TD2 = 180 (es = -32, EI = 0), so the nut's pitch zone is 180/132 of the screw's and starts on
// the zero line. Drawn at twice the pixels, as on a screen of scale 2, and read in pixels.
void TestSheet::zonesToScale()
{
    support::WorkDir dir;
    Window w;
    w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,5"), false);
    w.OpenDetails();
    QCOMPARE(Form3->Zones->accessibleDescription(),
             QStringLiteral("Pola tolerancji względem linii zerowej [µm]: D 6H: od 0, bez drugiej granicy; "
                            "d 6g: od −32 do −268; D2 6H: od 0 do +180; d2 6g: od −32 do −164; "
                            "D1 6H: od 0 do +300; d3 6g: od −32 do −222"));
    QImage image(QSize(380, 240) * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        sheet::PaintZones(painter, QRectF(0, 0, 380, 240), Form3->ShownReport().limits);
    }
    // The tallest run of one fill colour in each pixel column, and where it starts.
    auto run = [&](QRgb colour, int fromX, int toX) {
        int best = 0, top = -1;
        for (int x = fromX; x < toX; ++x) {
            int length = 0;
            for (int y = 0; y < image.height(); ++y) {
                length = image.pixel(x, y) == colour ? length + 1 : 0;
                if (length > best)
                    best = length, top = y - length + 1;
            }
        }
        return std::pair{best, top};
    };
    const QRgb nut = qRgb(150, 190, 230), screw = qRgb(240, 190, 120);
    // The middle of three columns: pitch diameters.
    const int third = image.width() / 3;
    const auto [nutHeight, nutTop] = run(nut, third, 2 * third);
    const auto [screwHeight, screwTop] = run(screw, third, 2 * third);
    QVERIFY(nutHeight > 20 && screwHeight > 20);
    QVERIFY2(std::abs(nutHeight * 132.0 / screwHeight - 180.0) < 180.0 * 0.04,
             qPrintable(QStringLiteral("%1 against %2").arg(nutHeight).arg(screwHeight)));
    // The nut's zone sits on the zero line, the screw's 32 below it.
    const int zero = nutTop + nutHeight;
    QVERIFY(screwTop > zero);
    // Within the two bars' outlines (a pixel or two each, some 4 µm at this scale).
    QVERIFY2(std::abs((screwTop - zero) * 132.0 / screwHeight - 32.0) < 7,
             qPrintable(QStringLiteral("%1 px from the zero line at %2 px for 132 µm").arg(screwTop - zero).arg(screwHeight)));
}

// The sheet for paper: each nominal value once (the trapezoidal page's d1 is the report's d3),
// the core section named as such, the units and signs typeset, the standard of the limits named
// with the page's, the foot line with the program and the fields to fill in, and the program
// as the PDF's creator.
void TestSheet::sheetForPaper_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("limits");  // the standard of the limits
    QTest::addColumn<QString>("core");    // a line of the core section, typeset; empty: none
    QTest::addColumn<QStringList>("absent"); // what must not be on the sheet
    QTest::newRow("metric") << 0 << "10" << "1,5" << "PN-ISO 965-1 (ISO 965-1:1998)" << "S = 55,1 [mm²]"
                            << QStringList{"[mm^2]", "d2 = 9,03 "};
    QTest::newRow("trapezoidal") << 1 << "36" << "6" << "PN-ISO 2903" << "Ix = 34718,6 [mm⁴]"
                                 << QStringList{"d1 = 29 ", "-118", "[mm^4]"};
    QTest::newRow("inch") << 2 << "1/4" << "20 UNC" << "ASME B1.1" << "Wx = 0,000737779 [in³]"
                          << QStringList{"[in^3]", "d2 = 0,218 "};
    QTest::newRow("pipe G") << 3 << "G 1 1/4" << "" << "PN-EN ISO 228-1" << ""
                            << QStringList{"d2 = 40,43 ", "d1 = 38,95 "};
}

void TestSheet::sheetForPaper()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(QString, limits);
    QFETCH(QString, core);
    QFETCH(QStringList, absent);
    support::WorkDir dir;
    Window w;
    w.ShowThread(page, size, pitch, false);
    w.OpenDetails();
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("arkusz.pdf"));
    QVERIFY(Form3->SavePdf(file));
    const QString text = PdfText(file) + QLatin1Char(' ');
    for (const char* symbol : {"d", "d1", "d2", "d3", "D", "D1", "D2", "D4", "P", "H", "H1", "h3", "n", "S"}) {
        const qsizetype times = text.count(QRegularExpression(QStringLiteral("(^| )%1 = ").arg(QLatin1String(symbol))));
        QVERIFY2(times <= 1, qPrintable(QStringLiteral("%1 %2 times").arg(QLatin1String(symbol)).arg(times)));
    }
    QVERIFY2(text.contains(limits), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Tolerancje gwintów, wymiary graniczne")));
    if (!core.isEmpty()) {
        QVERIFY(text.contains(QStringLiteral("Przekrój rdzenia: ")));
        QVERIFY2(text.contains(core), qPrintable(core));
    }
    for (const QString& part : absent)
        QVERIFY2(!text.contains(part), qPrintable(part));
    for (const QString& foot : {QStringLiteral("Tarnex 2.0"), QStringLiteral("Rysunek nr"), QStringLiteral("Opracował"),
                                QStringLiteral("Data: ") + QDate::currentDate().toString(Qt::ISODate)})
        QVERIFY2(text.contains(foot), qPrintable(foot));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    QVERIFY(info.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Creator:\\s+Tarnex 2.0\\n"))));
    // ReportText(), which Kopiuj copies, keeps its plain signs.
    if (page == 1)
        QVERIFY(Form3->ReportText().contains(QStringLiteral("-118")) || Form3->ReportText().contains(QStringLiteral("−118")) ||
                !Form3->ReportText().contains(QStringLiteral("118")));
}

void TestSheet::pdfOfEachFamily_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<bool>("millimetres");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("designation"); // for --pdf; empty where it cannot say the unit
    QTest::newRow("metric") << 0 << "12" << "1,25" << false << "M12x1,25-6H-6g.pdf" << "M12x1,25-6H/6g";
    QTest::newRow("trapezoidal") << 1 << "20" << "4" << false << "Tr 20x4-7H-7e.pdf" << "Tr 20x4-7H/7e";
    QTest::newRow("inch") << 2 << "1/4" << "20 UNC" << false << "1-4-20 UNC-2A.pdf" << "1/4-20 UNC-2A";
    QTest::newRow("inch in millimetres") << 2 << "1/2" << "13 UNC" << true << "1-2-13 UNC-2A.pdf" << "";
    QTest::newRow("pipe G") << 3 << "G 1/2" << "" << false << "G 1-2 A.pdf" << "G 1/2 A";
    QTest::newRow("tubes") << 4 << "Pg 21" << "" << false << "Pg 21.pdf" << "Pg 21";
    QTest::newRow("taper with Rc") << 5 << "1/2" << "" << true << "R 1-2.pdf" << "Rc 1/2";
    QTest::newRow("NPT") << 6 << "1/2" << "" << false << "1-2-14 NPT.pdf" << "1/2-14 NPT";
}

// The PDF of the thread the windows show: its text holds every value of the report, the main
// window's rows and the page's standards; its page is kept as an image beside the screenshots.
void TestSheet::pdfOfEachFamily()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(bool, millimetres);
    QFETCH(QString, proposed);
    QFETCH(QString, designation);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.ShowThread(page, size, pitch, millimetres);
    w.OpenDetails();
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("arkusz.pdf"));
    QCOMPARE(SaveThroughDialog(file, out.path()), proposed);
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("arkusz.pdf")});
    const QString text = PdfText(file);
    QVERIFY2(!text.isEmpty(), "pdftotext read no text");
    // The limits are in the table, as numbers under their headings; every other line is whole.
    static const QRegularExpression limit(QStringLiteral("^[dD][0-9]? (max|min) = ([0-9,]+) \\["));
    for (const QString& line : Form3->ReportText().split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch found = limit.match(line);
        // The sheet raises the units' powers and sets minus signs ("[mm^2]" as "[mm²]").
        const QString value = (found.hasMatch() ? found.captured(2) : line.simplified())
                                  .replace(QStringLiteral("^2"), QStringLiteral("²"))
                                  .replace(QStringLiteral("^3"), QStringLiteral("³"))
                                  .replace(QStringLiteral("^4"), QStringLiteral("⁴"))
                                  .replace(QRegularExpression(QStringLiteral("(^|[ =(:])-(?=[0-9])")), QStringLiteral("\\1−"));
        QVERIFY2(text.contains(value), qPrintable(line + QStringLiteral(" -> ") + value));
    }
    // The main window's rows are there once: in the report's nominal values, at its precision,
    // or as the main window writes them (the powers of the units raised).
    for (const QString& row : mainkeys::MainWindowText().split(QLatin1Char('\n')).mid(1)) {
        const QString symbol = row.section(QStringLiteral(" = "), 0, 0);
        const qsizetype times = text.count(QRegularExpression(QStringLiteral("(^| )%1 = ").arg(QRegularExpression::escape(symbol))));
        QVERIFY2(row.contains(QStringLiteral(" = ")) ? times <= 1 : text.contains(row.simplified()), qPrintable(row));
    }
    for (const QString& standard : w.Standards())
        for (const QString& part : standard.split(QLatin1Char('\n')))
            QVERIFY2(text.contains(part.simplified()), qPrintable(part));
    QVERIFY(text.contains(QDate::currentDate().toString(Qt::ISODate)));
    // One page, and no image on it: the profile is drawn as lines and text.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    QVERIFY(info.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    QVERIFY(images.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split('\n').size(), 2); // the heading alone
    // The page as an image, to be looked at.
    const QString shots = QStringLiteral(TARNEX_BINARY_DIR "/screenshots");
    QDir().mkpath(shots);
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-singlefile"), file,
                  shots + QStringLiteral("/sheet-") + QString(QTest::currentDataTag()).replace(' ', '-')});
    QVERIFY(render.waitForFinished(30000) && render.exitCode() == 0);

    // The same sheet from the command line, for the designation of the same thread.
    if (designation.isEmpty())
        return;
    const QString fromCommandLine = out.filePath(QStringLiteral("wiersz.pdf"));
    QProcess run;
    QTemporaryDir runtime;
    StartProgram(run, runtime, {QStringLiteral("--pdf"), fromCommandLine, designation});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.readAllStandardError(), QByteArray());
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(PdfText(fromCommandLine), text);
}

// Every family's sheet keeps its words within the page's margins of 42 pt, none over another,
// and draws the zones only where the standard gives limits.
void TestSheet::sheetWithinItsPage_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<bool>("limits");
    QTest::newRow("metric") << "M10x1,25-6H/6g" << true;
    QTest::newRow("metric small") << "M1-5H/6h" << true;
    QTest::newRow("metric long") << "M20x2-7H/7g6g-L" << true;
    QTest::newRow("metric above the tables") << "M400x6" << false;
    QTest::newRow("trapezoidal") << "Tr 40x7" << true;
    QTest::newRow("trapezoidal nut") << "Tr 300x24-8H" << true;
    QTest::newRow("inch") << "1/4-20 UNC-2A" << true;
    QTest::newRow("inch large") << "4-4 UNC" << true;
    QTest::newRow("pipe G") << "G 1/2 A" << true;
    QTest::newRow("pipe G nut") << "G 6" << true;
    QTest::newRow("Pg") << "Pg 21" << false;
}

void TestSheet::sheetWithinItsPage()
{
    QFETCH(QString, designation);
    QFETCH(bool, limits);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.OpenDetails();
    w.Click(w->FindThreadButton);
    QLineEdit* edit = Form4->DesignationEdit;
    QTest::keyClicks(edit, designation);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(Form4->DesignationMessage->text(), QString());
    QCOMPARE(Form3->Zones->isVisible(), limits);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("arkusz.pdf"));
    QVERIFY(Form3->SavePdf(file));
    const PdfPage page = PdfWords(file);
    QVERIFY(!page.words.isEmpty());
    QCOMPARE(page.words.first().text.startsWith(QStringLiteral("Pola")), false);
    const QRectF printable(42, 42, 595 - 84, 842 - 84);
    auto where = [](const Word& w) {
        return QStringLiteral("\"%1\" at %2, %3 ... %4, %5")
            .arg(w.text)
            .arg(w.box.left())
            .arg(w.box.top())
            .arg(w.box.right())
            .arg(w.box.bottom());
    };
    bool zones = false;
    for (qsizetype i = 0; i < page.words.size(); ++i) {
        const Word& a = page.words[i];
        zones = zones || a.text == QStringLiteral("Pola");
        // Glyph boxes reach a little beyond the line's own height.
        QVERIFY2(printable.adjusted(-0.5, -1, 0.5, 1).contains(a.box), qPrintable(where(a)));
        for (qsizetype j = i + 1; j < page.words.size(); ++j) {
            const QRectF both = a.box.intersected(page.words[j].box);
            QVERIFY2(both.width() < 0.5 || both.height() < 1.5,
                     qPrintable(where(a) + QStringLiteral(" over ") + where(page.words[j])));
        }
    }
    QCOMPARE(zones, limits);
    QCOMPARE(boxes.Texts(), QStringList());
}

// A designation found in the find window gives the sheet that --pdf writes for it, whatever
// the user chose before: its own classes, else the family's defaults (for a written group of
// engagement the classes the group recommends), medium quality, and the part it names first.
void TestSheet::foundAsTheCommandLineWrites_data()
{
    QTest::addColumn<QStringList>("before"); // designations found, or "Jakość: ..." / "Grupa: ..." chosen
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("line"); // a line of the report, empty: none checked
    // clang-format off
    QTest::newRow("M16 after L classes") << QStringList{"M20x2-7H/7g6g-L"} << "M16" << "M16-6H/6g" << "";
    QTest::newRow("M6 after fine and L") << QStringList{"M20x2", "Jakość: dokładna", "Grupa: L"} << "M6"
                                         << "M6-6H/6g" << "Długość skręcenia N: 3 ... 9 [mm]";
    QTest::newRow("M16x1.5 after S") << QStringList{"M3-5H/5g6g-S"} << "M16 x 1.5" << "M16×1,5-6H/6g" << "";
    // ISO 965-1, 2.8 ... 5.6 mm at 0.5 mm: S up to 1.5 mm.
    QTest::newRow("group S") << QStringList{"M10"} << "M3-5H/5g6g-S" << "M3-5H/5g6g-S"
                             << "Długość skręcenia S: do 1,5 [mm]";
    // Medium quality, group L: H gives 7H, g gives 7g6g.
    QTest::newRow("group L alone") << QStringList{"M10-4H/4h"} << "M20x2-L" << "M20×2-7H/7g6g-L" << "";
    // 5.6 ... 11.2 mm at 1.25 mm: N 4 ... 12 mm.
    QTest::newRow("group N written") << QStringList{"M10-5H/5g6g-S"} << "M10x1,25-6H/6g-N" << "M10×1,25-6H/6g"
                                     << "Długość skręcenia N: 4 ... 12 [mm]";
    QTest::newRow("screw with group N") << QStringList{"M10-5H/5g6g-S"} << "M10-6g-N" << "M10-6g"
                                        << "Długość skręcenia N: 5 ... 15 [mm]";
    QTest::newRow("Tr after 8H/8e") << QStringList{"Tr 40x7-8H/8e"} << "Tr40x7" << "Tr 40×7-7H/7e" << "";
    QTest::newRow("Tr nut") << QStringList{"Tr 40x7-8e"} << "Tr 40x7-7H" << "Tr 40×7-7H" << "Tr 40×7-7H/7e";
    QTest::newRow("inch after 3A") << QStringList{"1/4-20 UNC-3A"} << "1/4-20 UNC" << "1/4-20 UNC-2A" << "";
    QTest::newRow("inch nut") << QStringList{"1/2-13 UNC-1A"} << "#8-32 UNC-2B" << "Nr 8-32 UNC-2B"
                              << "Nr 8-32 UNC-2A";
    QTest::newRow("G nut") << QStringList{"G 3/4 B"} << "G 1/2" << "G 1/2" << "G 1/2 A";
    QTest::newRow("G screw") << QStringList{"G 1/2"} << "G 1 B" << "G 1 B" << "";
    QTest::newRow("Pg") << QStringList{"M10-6H/6g-L"} << "Pg 21" << "Pg 21" << "";
    QTest::newRow("left hand") << QStringList{"M10"} << "M16x1LH-6G" << "M16×1-6G-LH" << "M16×1-6G/6g-LH";
    QTest::newRow("right after left") << QStringList{"Tr 40x7LH-7e"} << "Tr 40x7-7e" << "Tr 40×7-7e" << "Tr 40×7-7H/7e";
    QTest::newRow("G left hand") << QStringList{"G 1/2"} << "G 1/2 A LH" << "G 1/2 A LH" << "G 1/2 LH";
    // clang-format on
}

void TestSheet::foundAsTheCommandLineWrites()
{
    QFETCH(QStringList, before);
    QFETCH(QString, designation);
    QFETCH(QString, title);
    QFETCH(QString, line);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.OpenDetails();
    w.Click(w->FindThreadButton);
    QVERIFY(Form4 && Form4->isVisible());
    auto find = [](const QString& text) {
        QLineEdit* edit = Form4->DesignationEdit;
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    for (const QString& step : before) {
        if (step.startsWith(QStringLiteral("Jakość: ")))
            ChooseClass(Form3->Quality, step.section(QStringLiteral(": "), 1));
        else if (step.startsWith(QStringLiteral("Grupa: ")))
            // The box names the group with its bounds ("L: ponad 9").
            support::ChooseItem(Form3->EngagementGroup,
                                Form3->EngagementGroup->findText(step.section(QStringLiteral(": "), 1) + QLatin1Char(':'),
                                                                 Qt::MatchStartsWith),
                                step);
        else
            find(step);
        QCOMPARE(Form4->DesignationMessage->text(), QString());
    }
    find(designation);
    QCOMPARE(Form4->DesignationMessage->text(), QString());
    if (Form3->Quality->isVisible())
        QCOMPARE(Form3->Quality->currentText(), QStringLiteral("średnia"));
    if (!line.isEmpty())
        QVERIFY2(support::ReportLines().contains(line), qPrintable(Form3->ReportText()));
    QTemporaryDir out;
    const QString fromWindow = out.filePath(QStringLiteral("okno.pdf"));
    // Saved through the window's dialog, which proposes the title as the file's name.
    QString proposed = title;
    proposed.replace(QChar(0x00D7), QLatin1Char('x')).replace(QLatin1Char('/'), QLatin1Char('-'));
    QCOMPARE(SaveThroughDialog(fromWindow, out.path()), proposed + QStringLiteral(".pdf"));
    QVERIFY(QFile::exists(fromWindow));
    const QString fromCommandLine = out.filePath(QStringLiteral("wiersz.pdf"));
    QProcess run;
    QTemporaryDir runtime;
    StartProgram(run, runtime, {QStringLiteral("--pdf"), fromCommandLine, designation});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.readAllStandardError(), QByteArray());
    QCOMPARE(run.exitCode(), 0);
    const PdfPage window = PdfWords(fromWindow);
    QVERIFY(!window.words.isEmpty());
    QCOMPARE(FirstLine(window), title);
    QCOMPARE(Placed(PdfWords(fromCommandLine)), Placed(window));
    QCOMPARE(boxes.Texts(), QStringList());
}

// The command line's sheet is made from the catalogue: no widget exists while it is written,
// and it is the sheet that the window writes after showing the same designation.
void TestSheet::pdfWithoutAWindow_data()
{
    QTest::addColumn<QString>("designation");
    QTest::newRow("metric nut") << "M12×1,25-6H";
    QTest::newRow("inch screw") << "1/4-20 UNC-2A";
    QTest::newRow("pipe without classes") << "G 1/2";
    QTest::newRow("taper nut") << "Rc 1/2";
    QTest::newRow("NPT") << "1/2-14 NPT";
}

void TestSheet::pdfWithoutAWindow()
{
    QFETCH(QString, designation);
    support::WorkDir dir;
    szukaj::BindFiles();
    QVERIFY(QApplication::allWidgets().isEmpty());
    QTemporaryDir out;
    const QString alone = out.filePath(QStringLiteral("bez-okna.pdf"));
    const commandpdf::Outcome outcome = commandpdf::WriteSheet(alone, designation);
    QCOMPARE(outcome.refusal, QString());
    QCOMPARE(outcome.failure, 0);
    QVERIFY(QApplication::allWidgets().isEmpty());
    QVERIFY(Form1 == nullptr);

    support::BoxRecorder boxes;
    Window w;
    w.OpenDetails();
    const szukaj::Found found = szukaj::Find(designation);
    QVERIFY(found.choice);
    w->Show(*found.choice);
    const QString fromWindow = out.filePath(QStringLiteral("okno.pdf"));
    QVERIFY(Form3->SavePdf(fromWindow));
    QCOMPARE(Placed(PdfWords(alone)), Placed(PdfWords(fromWindow)));
    QCOMPARE(boxes.Texts(), QStringList());
}

void TestSheet::taperSheetOfEverySize_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("symbol"); // written before the size, or after it for NPT
    QTest::newRow("R with Rp") << "pipe_R" << "Rp ";
    QTest::newRow("R with Rc") << "pipe_R" << "Rc ";
    QTest::newRow("NPT") << "npt" << " NPT";
}

// The sheet of every taper size as the command line writes it: every word on the page, no
// value that is not a number.
void TestSheet::taperSheetOfEverySize()
{
    QFETCH(QString, id);
    QFETCH(QString, symbol);
    support::WorkDir dir;
    szukaj::BindFiles();
    const family::Descriptor* f = nullptr;
    for (const family::Descriptor* each : family::All())
        if (id == QLatin1String(each->id))
            f = each;
    QVERIFY(f);
    QTemporaryDir out;
    static const QRegularExpression bad(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& size : f->catalogue.Sizes(false)) {
        const QString designation = symbol.startsWith(QLatin1Char(' ')) ? size + symbol : symbol + size;
        const QString file = out.filePath(QStringLiteral("arkusz.pdf"));
        const commandpdf::Outcome outcome = commandpdf::WriteSheet(file, designation);
        QCOMPARE(outcome.refusal, QString());
        QCOMPARE(outcome.failure, 0);
        const PdfPage page = PdfWords(file);
        QVERIFY2(page.words.size() > 100, qPrintable(designation));
        const QRectF paper(QPointF(0, 0), page.size);
        for (const Word& word : page.words) {
            QVERIFY2(paper.contains(word.box), qPrintable(designation + QStringLiteral(": ") + word.text));
            QVERIFY2(!bad.match(word.text).hasMatch(), qPrintable(designation + QStringLiteral(": ") + word.text));
        }
    }
}

// A designation the reader refuses (status 2) or a file that cannot be written (status 1):
// one line on standard error, no file.
void TestSheet::pdfFromTheCommandLineFails_data()
{
    QTest::addColumn<QString>("file"); // under the temporary folder
    QTest::addColumn<QString>("designation");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line");
    QTest::newRow("unknown designation") << "a.pdf" << "M10x7" << 2 << "tarnex: M10×7: skok 7 nie występuje dla M10; dostępne: 1,5; 1,25; 1; 0,75";
    QTest::newRow("class not offered") << "a.pdf" << "M10-9H/6g" << 2 << "";
    // A free size outside ISO 2903's diameters (5.6 ... 355 mm) has no classes to give.
    QTest::newRow("class of a size without tolerances") << "a.pdf" << "Tr 5x1,5-7e" << 2 << "";
    QTest::newRow("folder missing") << "brak/a.pdf" << "M10" << 1 << "tarnex: nie można zapisać pliku %1: %2";
}

void TestSheet::pdfFromTheCommandLineFails()
{
    QFETCH(QString, file);
    QFETCH(QString, designation);
    QFETCH(int, status);
    QFETCH(QString, line);
    support::WorkDir dir;
    QTemporaryDir out;
    const QString path = out.filePath(file);
    QProcess run;
    QTemporaryDir runtime;
    StartProgram(run, runtime, {QStringLiteral("--pdf"), path, designation});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), status);
    const QStringList lines = QString::fromUtf8(run.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    if (line.contains(QStringLiteral("%1")))
        line = line.arg(path, support::SystemText(ENOENT));
    if (!line.isEmpty())
        QCOMPARE(lines.first(), line);
    QCOMPARE(run.readAllStandardOutput(), QByteArray());
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestSheet::pdfFromTheCommandLineFileFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // after "tarnex: "; %1 the file as given, %2 the system's reason
    QTest::addColumn<int>("code");     // the reason's error number
    const QString cannot = QStringLiteral("nie można zapisać pliku %1: %2");
    const QString unreadable = QStringLiteral("Cannot open file \"%1\". %2");
    QTest::newRow("empty file name") << "empty" << 2 << "opcja „--pdf” wymaga wartości (pomoc: tarnex --help)" << 0;
    QTest::newRow("working folder deleted") << "no folder" << 1 << cannot << ENOENT;
    QTest::newRow("no XDG_RUNTIME_DIR: no line of Qt's") << "no runtime" << 0 << "" << 0;
    QTest::newRow("read-only file kept") << "read-only" << 1 << cannot << EACCES;
    QTest::newRow("mode 0600 kept") << "0600" << 0 << "" << 0;
    QTest::newRow("symlink followed") << "symlink" << 0 << "" << 0;
    QTest::newRow("FIFO without a reader") << "fifo" << 1 << cannot << ENXIO;
    QTest::newRow("name of NAME_MAX bytes") << "long name" << 0 << "" << 0;
    QTest::newRow("name not UTF-8") << "not utf-8" << 0 << "" << 0;
    QTest::newRow("line break in the name") << "line break" << 1 << cannot << ENOENT;
    QTest::newRow("killed during the write") << "killed" << -1 << "" << 0;
    QTest::newRow("picture unreadable") << "picture" << 1 << unreadable << EISDIR;
    QTest::newRow("picture a FIFO") << "picture fifo" << 1 << unreadable << sysfile::kNotRegularFile;
    QTest::newRow("data file a FIFO") << "data fifo" << 1 << unreadable << sysfile::kNotRegularFile;
    QTest::newRow("data file of random bytes")
        << "random data" << 1
        << "Plik danych „metryczne.dan” jest uszkodzony: rekord 1 podaje średnicę lub skok, które nie są dodatnią "
           "liczbą skończoną."
        << 0;
}

// What --pdf replaces, and what it says: only a file the user may write, through links,
// keeping its mode and the kind of file it is, with nothing left beside it even when killed;
// one line on standard error for a fault, status 1 for a file's fault.
void TestSheet::pdfFromTheCommandLineFileFaults()
{
    QFETCH(QString, fault);
    QFETCH(int, status);
    QFETCH(QString, line);
    QFETCH(int, code);
    support::WorkDir dir;
    QTemporaryDir out;
    QVERIFY(::chmod(QFile::encodeName(out.path()).constData(), 0777) == 0);
    QTemporaryDir other;
    QTemporaryDir runtime;
    QString file = out.filePath(QStringLiteral("arkusz.pdf"));
    QString written = file; // where the sheet must land
    QStringList arguments{QStringLiteral("--pdf"), file, QStringLiteral("M10")};
    const QByteArray old = "the old file";
    auto make = [](const QString& path, const QByteArray& bytes, int mode) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() &&
               ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QString program = QStringLiteral(TARNEX_BINARY_DIR "/tarnex");
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t nobodyUid = nobody ? nobody->pw_uid : 0;
    const gid_t nobodyGid = nobody ? nobody->pw_gid : 0;
    QByteArray removed; // the working folder the child removes
    bool killed = false, asNobody = false;
    if (fault == QLatin1String("empty")) {
        arguments[1].clear();
    } else if (fault == QLatin1String("no folder")) {
        const QString gone = other.filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkdir(gone));
        removed = QFile::encodeName(gone);
        run.setWorkingDirectory(gone);
        arguments[1] = file = QStringLiteral("out.pdf");
    } else if (fault == QLatin1String("no runtime")) {
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    } else if (fault == QLatin1String("read-only")) {
        QVERIFY(make(file, old, 0444));
        // Root may write any file: the program runs as nobody, who may not write this one.
        asNobody = ::geteuid() == 0;
        if (asNobody && !nobody)
            QSKIP("running as root without the user nobody");
        QVERIFY(::chmod(QFile::encodeName(dir.Path(QString())).constData(), 0755) == 0);
        // nobody must reach the program too, and the build tree may lie in a folder only its
        // owner may enter: a copy in the working folder (it reads its files from there anyway),
        // with the sheet's module beside it, where the program looks first.
        const QString copy = dir.Path(QStringLiteral("tarnex"));
        QVERIFY(QFile::copy(program, copy));
        QVERIFY(::chmod(QFile::encodeName(copy).constData(), 0755) == 0);
        const QString module = dir.Path(QStringLiteral("libtarnexpdf.so"));
        QVERIFY(QFile::copy(QFileInfo(program).dir().filePath(QStringLiteral("libtarnexpdf.so")), module));
        QVERIFY(::chmod(QFile::encodeName(module).constData(), 0755) == 0);
        program = copy;
    } else if (fault == QLatin1String("0600")) {
        QVERIFY(make(file, old, 0600));
    } else if (fault == QLatin1String("symlink")) {
        written = other.filePath(QStringLiteral("cel.pdf"));
        QVERIFY(make(written, old, 0640));
        QVERIFY(QFile::link(written, file));
    } else if (fault == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0644) == 0);
    } else if (fault == QLatin1String("long name")) {
        arguments[1] = file = written = out.filePath(QString(NAME_MAX - 4, QLatin1Char('n')) + QStringLiteral(".pdf"));
    } else if (fault == QLatin1String("not utf-8")) {
        // The bytes go through a shell: a QProcess argument is text.
        arguments = QStringList{QStringLiteral("-c"),
                                QStringLiteral("exec \"$0\" --pdf \"$(printf '%1/\\377\\376.pdf')\" M10").arg(out.path()),
                                program};
        program = QStringLiteral("/bin/sh");
    } else if (fault == QLatin1String("line break")) {
        arguments[1] = file = out.filePath(QStringLiteral("brak\nfolder/a.pdf"));
        line = line.arg(out.filePath(QStringLiteral("brak\\nfolder/a.pdf")), support::SystemText(code));
    } else if (fault == QLatin1String("killed")) {
        killed = true;
        QVERIFY(make(file, old, 0644));
    } else if (fault == QLatin1String("picture")) {
        // Another page's: the window starts, and fails when it shows the thread.
        dir.Remove(QStringLiteral("trapezowy.bmp"));
        QVERIFY(QDir().mkdir(dir.Path(QStringLiteral("trapezowy.bmp"))));
        arguments[2] = QStringLiteral("Tr 20x4");
        line = line.arg(QDir::cleanPath(dir.Path(QStringLiteral("trapezowy.bmp"))), support::SystemText(code)) +
               QLatin1Char('.');
    } else if (fault == QLatin1String("picture fifo") || fault == QLatin1String("data fifo")) {
        const QString name = fault.startsWith(QLatin1String("picture")) ? QStringLiteral("metryczny.bmp")
                                                                        : QStringLiteral("metryczne.dan");
        dir.Remove(name);
        QVERIFY(::mkfifo(QFile::encodeName(dir.Path(name)).constData(), 0644) == 0);
        line = line.arg(fault.startsWith(QLatin1String("picture")) ? QDir::cleanPath(dir.Path(name)) : name,
                        sysfile::ErrorText(code)) +
               QLatin1Char('.');
    } else if (fault == QLatin1String("random data")) {
        QByteArray random(40 * 64, '\0');
        QRandomGenerator generator(29);
        for (char& byte : random)
            byte = static_cast<char>(generator.bounded(256));
        random[7] = char(0xff); // a NaN diameter first
        random[6] = char(0xff);
        dir.Write(QStringLiteral("metryczne.dan"), random);
    }
    if (line.contains(QStringLiteral("%1")))
        line = line.arg(file, support::SystemText(code));
    run.setProcessEnvironment(environment);
    run.setChildProcessModifier([removed, killed, asNobody, nobodyUid, nobodyGid] {
        if (!removed.isEmpty())
            ::rmdir(removed.constData());
        if (killed) {
            // The file may grow to 1000 bytes: the sheet's write is ended by SIGXFSZ midway.
            const rlimit small{1000, 1000};
            ::setrlimit(RLIMIT_FSIZE, &small);
            std::signal(SIGXFSZ, SIG_DFL);
        }
        if (asNobody && (::setgid(nobodyGid) != 0 || ::setuid(nobodyUid) != 0))
            ::_exit(99);
    });
    run.start(program, arguments);
    QVERIFY2(run.waitForFinished(30000), "the program did not end");
    const QStringList lines = QString::fromUtf8(run.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(run.readAllStandardOutput(), QByteArray());
    if (killed) {
        QCOMPARE(run.exitStatus(), QProcess::CrashExit);
        QCOMPARE(support::ReadFile(file), old);
    } else {
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), status);
        QCOMPARE(lines, line.isEmpty() ? QStringList() : QStringList{QStringLiteral("tarnex: ") + line});
    }

    // Nothing beside what the folder held.
    const QStringList left = QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                        QDir::NoDotAndDotDot);
    if (fault == QLatin1String("not utf-8")) {
        QCOMPARE(left.size(), 0); // Qt lists no name it cannot decode: the file is checked by its bytes
        const QByteArray raw = QFile::encodeName(out.path()) + "/\xff\xfe.pdf";
        struct stat info {};
        QVERIFY(::stat(raw.constData(), &info) == 0 && info.st_size > 1000);
        QVERIFY(::unlink(raw.constData()) == 0);
        return;
    }
    const bool made = status == 0 && !killed && !fault.startsWith(QLatin1String("no "));
    QStringList expected;
    if (made || QFileInfo::exists(file) || QFileInfo(file).isSymLink())
        expected << QFileInfo(file).fileName();
    QCOMPARE(left, expected);
    if (fault == QLatin1String("read-only") || fault == QLatin1String("fifo")) {
        struct stat info {};
        QVERIFY(::lstat(QFile::encodeName(file).constData(), &info) == 0);
        QVERIFY(fault == QLatin1String("fifo") ? S_ISFIFO(info.st_mode) : S_ISREG(info.st_mode));
        if (fault == QLatin1String("read-only"))
            QCOMPARE(support::ReadFile(file), old);
    }
    if (!made)
        return;
    QVERIFY(PdfText(written).contains(QStringLiteral("M10")));
    struct stat info {};
    QVERIFY(::lstat(QFile::encodeName(written).constData(), &info) == 0);
    if (fault == QLatin1String("0600"))
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
    if (fault == QLatin1String("symlink")) {
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        QVERIFY(QFileInfo(file).isSymLink());
        QCOMPARE(QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cel.pdf")});
    }
}

void TestSheet::pdfFailures_data()
{
    QTest::addColumn<QString>("folder"); // under the temporary folder
    QTest::addColumn<int>("code");
    QTest::newRow("folder without write permission") << "zamkniety" << EACCES;
    QTest::newRow("folder missing") << "brak/podfolder" << ENOENT;
    // The file grows past what the system allows, as on a full disk: the write fails midway.
    QTest::newRow("write fails midway") << "limit" << EFBIG;
}

// One box naming the file and the system's reason, and nothing left behind.
void TestSheet::pdfFailures()
{
    QFETCH(QString, folder);
    QFETCH(int, code);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,5"), false);
    w.OpenDetails();
    QTemporaryDir out;
    const QString path = out.filePath(folder);
    if (code != ENOENT)
        QVERIFY(QDir().mkpath(path));
    const QString file = path + QStringLiteral("/arkusz.pdf");

    // Root writes anywhere: the write is then made as nobody. The limits hold from the Enter
    // that accepts the dialog until it has been handled.
    const uid_t previous = ::geteuid();
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    auto undo = [&] {
        if (::geteuid() != previous && ::seteuid(previous) != 0)
            qFatal("cannot return to the test's own user");
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);
    };
    auto restore = qScopeGuard(undo);
    const passwd* nobody = ::getpwnam("nobody");
    if (code == EACCES) {
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0555) == 0);
        if (previous == 0 && nobody == nullptr)
            QSKIP("running as root without the user nobody");
        QVERIFY(::chmod(QFile::encodeName(out.path()).constData(), 0755) == 0);
    }
    auto limitWrites = [&] {
        if (code == EACCES && previous == 0)
            QVERIFY(::seteuid(nobody->pw_uid) == 0);
        if (code == EFBIG) {
            // The signal would end the test: the write returns the error instead.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            small.rlim_cur = 1000;
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        }
    };
    QVERIFY(!SaveThroughDialog(file, out.path(), limitWrites).startsWith(QLatin1Char('<')));
    undo();

    QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Nie można zapisać pliku ") + file + QStringLiteral(": ") +
                                        support::SystemText(code)});
    if (code != ENOENT)
        QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo::exists(file));
}

// Ctrl+P opens the system's print dialog for the sheet; cancelled, nothing happens.
// Ctrl+P: the system's dialog, with the title cleaned as the PDF's file name is for the name
// it proposes (Qt's dialog on X11: "~/M12-5H-4g.pdf"); printed to a file through it, the sheet
// has --pdf's words at their places, over the whole A4 page.
void TestSheet::printDialog()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.ShowThread(0, QStringLiteral("12"), QStringLiteral("1,75"), false);
    w.OpenDetails();
    ChooseClass(Form3->ExternalClass, QStringLiteral("4g"));
    ChooseClass(Form3->InternalClass, QStringLiteral("5H"));
    ActivateDetails();
    QTemporaryDir out;
    const QString printed = out.filePath(QStringLiteral("druk.pdf"));
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    bool seen = false;
    QString documentName;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        auto* file = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
        seen = dialog != nullptr && dialog->objectName() == QLatin1String("PrintDialog") && file != nullptr;
        if (!seen) {
            if (QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
            return;
        }
        documentName = dialog->printer()->docName();
        // To a file, as the dialog offers where no printer is set up.
        file->setText(printed);
        QTest::keyClick(file, Qt::Key_Return);
    });
    QTest::keyClick(Form3->ExternalClass, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(seen);
    QCOMPARE(documentName, QStringLiteral("M12-5H-4g"));
    QCOMPARE(boxes.Texts(), QStringList());

    const QString fromCommandLine = out.filePath(QStringLiteral("wiersz.pdf"));
    QProcess run;
    QTemporaryDir runtime;
    StartProgram(run, runtime, {QStringLiteral("--pdf"), fromCommandLine, QStringLiteral("M12-5H/4g")});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    const PdfPage paper = PdfWords(printed), file = PdfWords(fromCommandLine);
    QCOMPARE(Placed(paper), Placed(file));
    // The page is A4 in points, and the sheet reaches its margins: the title at the top left
    // corner of the 42 pt margin, the date at the bottom right one.
    for (const PdfPage* page : {&paper, &file}) {
        QCOMPARE(page->size, QSizeF(595, 842));
        QVERIFY(!page->words.isEmpty());
        const QRectF title = page->words.first().box, date = page->words.last().box;
        QCOMPARE(page->words.first().text, QStringLiteral("M12-5H/4g"));
        QCOMPARE(page->words.last().text, QDate::currentDate().toString(Qt::ISODate));
        QVERIFY2(std::abs(title.left() - 42) < 1 && std::abs(title.top() - 42) < 3,
                 qPrintable(QStringLiteral("title at %1, %2").arg(title.left()).arg(title.top())));
        QVERIFY2(std::abs(date.right() - 553) < 1 && std::abs(date.bottom() - 800) < 3,
                 qPrintable(QStringLiteral("date ends at %1, %2").arg(date.right()).arg(date.bottom())));
    }
}

void TestSheet::printToFileFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code"); // 0: written
    QTest::newRow("written") << "" << 0;
    QTest::newRow("folder missing") << "missing" << ENOENT;
    QTest::newRow("read-only file") << "read-only" << EACCES;
}

// Printing to a file through the print dialog writes the PDF as the PDF button does: a file
// that cannot be written gets the same one box (it once painted nothing, with a page of Qt's
// warnings), and the file is not touched.
void TestSheet::printToFileFailures()
{
    QFETCH(QString, fault);
    QFETCH(int, code);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,5"), false);
    w.OpenDetails();
    ActivateDetails();
    QTemporaryDir out;
    QString file = out.filePath(QStringLiteral("druk.pdf"));
    const QByteArray old = "the old file";
    const uid_t previous = ::geteuid();
    const passwd* nobody = ::getpwnam("nobody");
    if (fault == QLatin1String("missing")) {
        file = out.filePath(QStringLiteral("brak/druk.pdf"));
    } else if (fault == QLatin1String("read-only")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        f.close();
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0444) == 0);
        QVERIFY(::chmod(QFile::encodeName(out.path()).constData(), 0777) == 0);
        if (previous == 0 && nobody == nullptr)
            QSKIP("running as root without the user nobody");
    }
    // Root may write any file: the dialog's Enter is handled as nobody.
    auto restore = qScopeGuard([&] {
        if (::geteuid() != previous && ::seteuid(previous) != 0)
            qFatal("cannot return to the test's own user");
    });
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    QString seen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            seen = QStringLiteral("<no dialog>");
            return;
        }
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        const int toFile = printers ? printers->count() - 1 : -1; // the file is the list's last entry
        if (!printers || !name || toFile < 0) {
            seen = QStringLiteral("<no printer list or file name>");
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(toFile);
        name->setText(file);
        if (fault == QLatin1String("read-only") && previous == 0 && ::seteuid(nobody->pw_uid) != 0)
            seen = QStringLiteral("<cannot become nobody>");
        dialog->accept();
    });
    QTest::keyClick(Form3->ExternalClass, Qt::Key_P, Qt::ControlModifier);
    restore.dismiss();
    if (::geteuid() != previous)
        QVERIFY(::seteuid(previous) == 0);
    QCOMPARE(seen, QString());
    if (code == 0) {
        QCOMPARE(boxes.Texts(), QStringList());
        QVERIFY(PdfText(file).contains(QStringLiteral("M10")));
        return;
    }
    QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Nie można zapisać pliku ") + file + QStringLiteral(": ") +
                                        support::SystemText(code)});
    if (fault == QLatin1String("read-only"))
        QCOMPARE(support::ReadFile(file), old);
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             fault == QLatin1String("read-only") ? QStringList{QStringLiteral("druk.pdf")} : QStringList());
}

// A class the user chose is kept per family: shown where offered, its fallback (with a note)
// where not, and again on the next thread that offers it; error boxes do not reset it.
void TestSheet::classesKeptPerFamily()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.OpenDetails();
    // M1,6x0,2 offers 4H alone; M3 then gets its own default, not the forced 4H.
    w.ShowThread(0, QStringLiteral("1,6"), QStringLiteral("0,35"), false);
    w.ShowThread(0, QStringLiteral("1,6"), QStringLiteral("0,2"), false);
    QCOMPARE(Form3->InternalClass->currentText(), QStringLiteral("4H"));
    w.ShowThread(0, QStringLiteral("3"), QStringLiteral("0,5"), false);
    QCOMPARE(Form3->InternalClass->currentText(), QStringLiteral("6H"));
    QCOMPARE(Form3->InternalNote->text(), QString());

    // 8g chosen on M10 gives way on M2 (not offered there) and comes back on M10.
    w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,5"), false);
    ChooseClass(Form3->ExternalClass, QStringLiteral("8g"));
    w.ShowThread(0, QStringLiteral("2"), QStringLiteral("0,4"), false);
    QCOMPARE(Form3->ExternalClass->currentText(), QStringLiteral("6g"));
    QCOMPARE(Form3->ExternalNote->text(), QStringLiteral("(brak 8g dla tego gwintu)"));
    w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,25"), false);
    QCOMPARE(Form3->ExternalClass->currentText(), QStringLiteral("8g"));
    QCOMPARE(Form3->ExternalNote->text(), QString());

    // Another family has its own choice and leaves the metric one alone; an error box too.
    w.ShowThread(1, QStringLiteral("20"), QStringLiteral("4"), false);
    QCOMPARE(Form3->ExternalClass->currentText(), QStringLiteral("7e"));
    ChooseClass(Form3->ExternalClass, QStringLiteral("8e"));
    w.SwitchPage(0);
    w.ChooseSize(QStringLiteral("5,5"));
    w.ClickPitch(QStringLiteral("-"));
    QCOMPARE(boxes.Texts().size(), 1);
    w.ShowThread(0, QStringLiteral("12"), QStringLiteral("1,5"), false);
    QCOMPARE(Form3->ExternalClass->currentText(), QStringLiteral("8g"));
    QCOMPARE(Form3->InternalClass->currentText(), QStringLiteral("6H"));
    w.ShowThread(1, QStringLiteral("40"), QStringLiteral("7"), false);
    QCOMPARE(Form3->ExternalClass->currentText(), QStringLiteral("8e"));
}

void TestSheet::escapeAndKeys()
{
    support::WorkDir dir;
    Window w;
    w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,5"), false);
    w.OpenDetails();
    ActivateDetails();
    // Tab reaches every control of the sheet, in order.
    Form3->ExternalClass->setFocus();
    QList<QWidget*> order;
    for (int i = 0; i < 9; ++i) {
        order.append(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The metric thread's quality and group of engagement follow the classes they choose.
    QCOMPARE(order, (QList<QWidget*>{Form3->ExternalClass, Form3->InternalClass, Form3->LeftHand, Form3->Quality, Form3->EngagementGroup,
                                     Form3->LimitsTable, Form3->CopyButton, Form3->PrintButton, Form3->PdfButton}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!Form3->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(QApplication::activeWindow(), w.get());
}

// Escape with a box's list open closes the list alone, in each box of the details and the find
// windows; Ctrl+C in the length field copies the report unless the field has a selection.
void TestSheet::keysInsideBoxes()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.OpenDetails();
    w.Click(w->FindThreadButton);
    for (QWidget* window : {static_cast<QWidget*>(Form3), static_cast<QWidget*>(Form4)}) {
        for (QComboBox* box : window->findChildren<QComboBox*>()) {
            // Metric for the class and group boxes.
            w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,5"), false);
            if (!box->isVisible())
                continue;
            window->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), window);
            box->setFocus();
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
            QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
            QTRY_VERIFY2(box->view()->isVisible(), qPrintable(box->objectName()));
            // The key goes where the application sends it: to the open list.
            QVERIFY(QApplication::activePopupWidget() != nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY2(!box->view()->isVisible(), qPrintable(box->objectName()));
            QVERIFY2(window->isVisible(), qPrintable(box->objectName()));
        }
    }
    // The inch thread's length field.
    w.ShowThread(2, QStringLiteral("1/4"), QStringLiteral("20 UNC"), false);
    ActivateDetails();
    QLineEdit* field = Form3->EngagementLength;
    field->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Form3->ReportText());
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0,2500"));
    // Escape elsewhere still closes the window, from a box, the field or the table.
    for (QWidget* focus : {static_cast<QWidget*>(Form3->ExternalClass), static_cast<QWidget*>(field),
                           static_cast<QWidget*>(Form3->LimitsTable)}) {
        w.OpenDetails();
        ActivateDetails();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY2(!Form3->isVisible(), qPrintable(focus->objectName()));
    }
    QCOMPARE(boxes.Texts(), QStringList());
}

// What leaves the main window's results as they were, an error (its data file gone when another
// size is chosen) or another size not computed yet, leaves the details window and the main
// window's Ctrl+C on the thread the results show.
void TestSheet::errorKeepsTheThread_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("removed"); // a data file removed before the next size, or none
    QTest::addColumn<QString>("next");
    QTest::newRow("data file gone") << 0 << "10" << "1,5" << "metryczne.dan" << "12";
    QTest::newRow("another size") << 1 << "20" << "4" << "" << "40";
}

void TestSheet::errorKeepsTheThread()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    QFETCH(QString, removed);
    QFETCH(QString, next);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.ShowThread(page, size, pitch, false);
    w.OpenDetails();
    const QString report = Form3->ReportText();
    const QStringList results = w.Results();
    auto copy = [&w] {
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(w->ListBox1, Qt::Key_C, Qt::ControlModifier);
    };
    copy();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.contains(QStringLiteral("\nd = ") + size + QStringLiteral(" [mm]\n")));
    if (!removed.isEmpty())
        dir.Remove(removed);
    w.ChooseSize(next);
    QCOMPARE(boxes.Texts().size(), removed.isEmpty() ? 0 : 1);
    QCOMPARE(w.Results(), results);
    QCOMPARE(Form3->ReportText(), report);
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestSheet::placement_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QPoint>("expected");
    // The main window's frame adds 2 px on each side and a 20 px title: 620x366 inside.
    QTest::newRow("right") << QRect(0, 0, 1280, 800) << QRect(0, 0, 624, 388) << QPoint(628, 0);
    QTest::newRow("right, kept on the screen") << QRect(0, 0, 1280, 800) << QRect(100, 300, 624, 388)
                                               << QPoint(728, 800 - 722);
    QTest::newRow("left") << QRect(0, 0, 1280, 800) << QRect(650, 50, 624, 388) << QPoint(650 - 4 - 394, 50);
    QTest::newRow("below a wide screen's main window") << QRect(0, 0, 1100, 1200) << QRect(300, 10, 624, 388)
                                                       << QPoint(300, 10 + 388 + 4);
    QTest::newRow("below, with a panel on top") << QRect(0, 30, 1000, 1200) << QRect(300, 40, 624, 388)
                                                << QPoint(300, 40 + 388 + 4);
    // No room anywhere: beside, overlapping the body at most, never the title bar.
    QTest::newRow("no room: not over the title bar") << QRect(0, 0, 1024, 768) << QRect(200, 190, 624, 388)
                                                     << QPoint(1024 - 394, 190 + 20);
}

void TestSheet::placement()
{
    QFETCH(QRect, available);
    QFETCH(QRect, mainFrame);
    QFETCH(QPoint, expected);
    const QRect client = mainFrame.adjusted(2, 20, -2, -2);
    const QSize box(390, 700);
    const QPoint place = windowhints::Beside(mainFrame, client, box, available);
    QCOMPARE(place, expected);
    const QRect frame(place, box + QSize(4, 22));
    QVERIFY(available.contains(frame) || QString(QTest::currentDataTag()).startsWith(QLatin1String("no room")));
    QVERIFY(!frame.intersects(QRect(mainFrame.topLeft(), QPoint(mainFrame.right(), client.top() - 1))));
}

// The details and the find window on the common screens, with the main window in the middle
// and at the left edge: on the screen, never over the main window's title bar nor its result
// rows, no smaller than the window's least size; clear of the main window where the screen has
// room for that at the least size beside, below or above it.
void TestSheet::placementOnCommonScreens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QSize>("preferred");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<bool>("clearOfMain");
    QTest::addColumn<bool>("detailsShown"); // the details window placed first: its title bar stays clear too
    const QSize details(390, 700), detailsLeast(330, 330), find(480, 470), findLeast(400, 300);
    for (const QSize screen : {QSize(1280, 800), QSize(1366, 768), QSize(1024, 768), QSize(1920, 1080)})
        for (const bool centred : {true, false}) {
            const QString where = QStringLiteral("%1x%2 %3").arg(screen.width()).arg(screen.height()).arg(centred ? "centred" : "left");
            // Beside: the room right of the 624 px frame (4 px apart), left of it when centred.
            const int right = centred ? screen.width() - (screen.width() - 624) / 2 - 624 - 4 : screen.width() - 624 - 4;
            QTest::newRow(qPrintable(QStringLiteral("details, ") + where))
                << screen << centred << details << detailsLeast << (right >= detailsLeast.width() + 4) << false;
            QTest::newRow(qPrintable(QStringLiteral("find, ") + where))
                << screen << centred << find << findLeast << (right >= findLeast.width() + 4) << false;
            QTest::newRow(qPrintable(QStringLiteral("find beside the details window, ") + where))
                << screen << centred << find << findLeast << false << true;
        }
}

void TestSheet::placementOnCommonScreens()
{
    QFETCH(QSize, screen);
    QFETCH(bool, centred);
    QFETCH(QSize, preferred);
    QFETCH(QSize, minimum);
    QFETCH(bool, clearOfMain);
    QFETCH(bool, detailsShown);
    // The main window's frame adds 2 px on each side and a 20 px title: 620x366 inside; its
    // result rows (GroupBox1) at 8, 216 in it, 249 x 145.
    const QRect available(QPoint(0, 0), screen);
    const QRect mainFrame(centred ? QPoint((screen.width() - 624) / 2, (screen.height() - 388) / 2) : QPoint(0, 0),
                          QSize(624, 388));
    const QRect client = mainFrame.adjusted(2, 20, -2, -2);
    const QRect rows(client.topLeft() + QPoint(8, 216), QSize(249, 145));
    const QRect titleBar(mainFrame.topLeft(), QPoint(mainFrame.right(), client.top() - 1));
    QRect otherTitle;
    if (detailsShown) {
        const QRect details = windowhints::Place({available, mainFrame, client, rows, QRect()}, QSize(390, 700), QSize(330, 330));
        otherTitle = QRect(details.topLeft(), QSize(details.width() + 4, 20));
    }
    const QRect place = windowhints::Place({available, mainFrame, client, rows, otherTitle}, preferred, minimum);
    const QRect frame(place.topLeft(), place.size() + QSize(4, 22));
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    QVERIFY(!frame.intersects(titleBar));
    QVERIFY(!frame.intersects(rows));
    QVERIFY(place.width() >= minimum.width() && place.height() >= minimum.height());
    QVERIFY(place.width() <= preferred.width() && place.height() <= preferred.height());
    if (clearOfMain)
        QVERIFY(!frame.intersects(mainFrame));
    QVERIFY(!frame.intersects(otherTitle));
}

// A window the user moved opens where it was put, also after the main window moved.
void TestSheet::userPlaceKept()
{
    support::WorkDir dir;
    Window w;
    w.OpenDetails();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    Form3->move(Form3->pos() + QPoint(-30, 40));
    const QPoint put = Form3->pos();
    Form3->close();
    w->move(w->pos() + QPoint(0, 10));
    w.OpenDetails();
    QCOMPARE(Form3->pos(), put);
}

QTEST_MAIN(TestSheet)
#include "test_sheet.moc"
