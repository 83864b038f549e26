// The main window as a whole: its layout, the page table applied at every page switch, which
// events come from the user only, the failure rules of the page switch, stay-on-top and the
// about boxes.

#include "support.h"

#include "core/proc.h"
#include "core/separator.h"
#include "families/table.h"
#include "ui/artwork.h"
#include "ui/info.h"
#include "ui/localewatch.h"
#include "ui/picture.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPixmapCache>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>

using support::Window;

namespace {

// Label11 of each page.
const QStringList kStandards = {QStringLiteral("PN-ISO 68-1:2000"), QStringLiteral("PN-ISO 2901:1995"),
                                QStringLiteral("PN-ISO 725:1997"), QStringLiteral("PN-ISO 228-1:1995"),
                                QStringLiteral("PN-E-02502:1970"), QStringLiteral("PN-EN 10226-1"),
                                QStringLiteral("ASME B1.20.1")};

// WCAG's relative luminance of an opaque colour, and the contrast ratio of two luminances.
double Luminance(QColor c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(double a, double b)
{
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, because the core's state is global and
    // outlives a window.
    void init() { support::ResetCore(); }

    void groupBoxFrameAsQtReadsIt();
    void layout();
    void programIconOnPanels_data();
    void programIconOnPanels();
    void windowIconAsDrawn();
    void captionsFit();
    void pageTable_data();
    void pageTable();
    void pageSwitchKeepsWhatItDoesNotOwn();
    void pageKeys_data();
    void pageKeys();
    void tabRowsMeetThePage_data();
    void tabRowsMeetThePage();
    void noEventFromCode();
    void freeSizeSurvivesPageSwitch();
    void freeSizeRoundTripsKeepNoObjects_data();
    void freeSizeRoundTripsKeepNoObjects();
    void missingPictureAtStartUp();
    void pictureFailures_data();
    void pictureFailures();
    void failingSizeListKeepsPreviousStandards();
    void exceptionBox();
    void stayOnTop();
    void aboutBoxes_data();
    void aboutBoxes();
    void closingMainWindowEndsAboutBoxes();
    void separatorFollowsTheSystem();
    void inputErrorBoxes();
};

void TestWindow::layout()
{
    support::WorkDir dir;
    Window w;
    QCOMPARE(w->windowTitle(), QStringLiteral("Tarnex"));
    // The designed 620 x 366 with a third row of tabs: the page column 20 lower.
    QCOMPARE(w->size(), QSize(620, 386));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);

    struct Place {
        QWidget* control;
        QRect rect;
    };
    const Place places[] = {
        {w->Image1, {264, 24, 350, 233}},   {w->SpeedButton1, {160, 8, 23, 22}}, {w->PageControl1, {8, 40, 249, 189}},
        {w->ComboBox1, {16, 132, 73, 21}},  {w->ListBox1, {112, 132, 57, 89}},   {w->CheckBox1, {16, 108, 89, 17}},
        {w->CheckBox2, {112, 108, 97, 17}}, {w->GroupBox1, {8, 236, 249, 145}},  {w->CheckBox3, {8, 8, 129, 17}},
        {w->RadioButton1, {8, 72, 113, 17}}, {w->RadioButton4, {8, 96, 113, 17}},
    };
    for (const Place& place : places)
        QCOMPARE(place.control->geometry(), place.rect);
    QCOMPARE(w->RadioButton1->parentWidget(), w->TabSheet2);
    QCOMPARE(w->RadioButton3->parentWidget(), w->TabSheet3);
    QCOMPARE(w->Label5->parentWidget(), w->GroupBox1);

    // Every control carries its own name; the eight hints sit on the four right-hand rows, on
    // the caption and on the result alike.
    for (const char* name : {"PageControl1", "TabSheet5", "Image1", "StaticText20", "Label14", "SpeedButton1"})
        QVERIFY2(w->findChild<QWidget*>(QString::fromLatin1(name)), name);
    const struct {
        QWidget* caption;
        QWidget* result;
        QString hint;
    } hinted[] = {
        {w->StaticText6, w->Label5, QStringLiteral("pole przekroju")},
        {w->StaticText7, w->Label6, QStringLiteral("moment bezwładnosci")},
        {w->StaticText8, w->Label7, QStringLiteral("wskaznik przekroju na zginanie")},
        {w->StaticText9, w->Label8, QStringLiteral("wskaznik przekroju na skręcanie")},
    };
    for (const auto& row : hinted) {
        QCOMPARE(row.caption->toolTip(), row.hint);
        QCOMPARE(row.result->toolTip(), row.hint);
    }
    int hints = 0;
    for (QWidget* child : w->findChildren<QWidget*>())
        hints += child->toolTip().isEmpty() ? 0 : 1;
    QCOMPARE(hints, 8);

    // The controls over the page area lie in front of the pages.
    QVERIFY(w->childAt(w->ComboBox1->geometry().center()) != w->PageControl1);
    QCOMPARE(w->childAt(QPoint(w->ListBox1->x() + 5, w->ListBox1->y() + 5))->parentWidget(), w->ListBox1);
}

// A panel shows the launcher's icon at 16 or 22 px, dark or light: the bolt's outline must stand
// out from the panel, and its thread must still show separate turns.
// The group boxes are framed with Qt's own picture, handed to the style before the first paint:
// drawn alike, and Qt's image reader (which maps every image plugin) is not started for it.
void TestWindow::groupBoxFrameAsQtReadsIt()
{
    QGroupBox box(QStringLiteral("Gwint"));
    box.resize(160, 80);
    artwork::PlaceStylePictures();
    const int before = support::ImagePluginsMapped();
    QVERIFY(before >= 0);
    const QImage placed = box.grab().toImage();
    QCOMPARE(support::ImagePluginsMapped(), before);
    QPixmapCache::clear();
    const QImage read = box.grab().toImage();
    QCOMPARE(placed, read);
    // The count does see the reader at work.
    if (before == 0)
        QVERIFY(support::ImagePluginsMapped() > 0);
}

// The windows' icon is drawn when the program is built: each size it gives the desktop is the
// picture that the icon's drawing makes now.
void TestWindow::windowIconAsDrawn()
{
    const QIcon icon = artwork::ProgramIcon();
    QList<QSize> sizes = icon.availableSizes();
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize& size : sizes) {
        const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage drawn = artwork::ProgramIconImage(size.width()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(shown == drawn, qPrintable(QStringLiteral("%1 px").arg(size.width())));
    }
}

void TestWindow::programIconOnPanels_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("panel");
    QTest::newRow("16 px, dark panel") << 16 << QColor(0x1f, 0x21, 0x24);
    QTest::newRow("16 px, black panel") << 16 << QColor(Qt::black);
    QTest::newRow("16 px, light panel") << 16 << QColor(0xf2, 0xf2, 0xf2);
    QTest::newRow("22 px, dark panel") << 22 << QColor(0x30, 0x30, 0x30);
}

void TestWindow::programIconOnPanels()
{
    QFETCH(int, size);
    QFETCH(QColor, panel);
    const QImage icon = artwork::ProgramIconImage(size).convertToFormat(QImage::Format_ARGB32);
    QImage onPanel(icon.size(), QImage::Format_ARGB32);
    onPanel.fill(panel);
    QPainter(&onPanel).drawImage(0, 0, icon);
    const double background = Luminance(panel);

    // The outline is what tells the shape from the panel: the pixels of the shape with a
    // neighbour outside it. Where antialiasing blends one with the panel, the pixel next to it
    // inside may stand out for it.
    const auto inShape = [&](int x, int y) { return icon.rect().contains(x, y) && qAlpha(icon.pixel(x, y)) >= 128; };
    const auto standsOutAt = [&](int x, int y) {
        return inShape(x, y) && Contrast(Luminance(onPanel.pixelColor(x, y)), background) >= 3;
    };
    int outline = 0, standsOut = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (inShape(x, y) && !(inShape(x - 1, y) && inShape(x + 1, y) && inShape(x, y - 1) && inShape(x, y + 1))) {
                ++outline;
                standsOut += standsOutAt(x, y) || standsOutAt(x - 1, y) || standsOutAt(x + 1, y) ||
                             standsOutAt(x, y - 1) || standsOutAt(x, y + 1);
            }
    QVERIFY2(outline >= size * 2, qPrintable(QString::number(outline)));
    QVERIFY2(standsOut * 10 >= outline * 9,
             qPrintable(QStringLiteral("%1 of %2 outline pixels stand out").arg(standsOut).arg(outline)));

    // The shank's middle row inside its outline (units 14 to 28 of the 32-unit design): dark
    // turns between light ones.
    QList<double> row;
    for (int x = size * 14 / 32; x < size * 28 / 32; ++x)
        row << Luminance(onPanel.pixelColor(x, size / 2));
    const auto [darkest, lightest] = std::minmax_element(row.begin(), row.end());
    const double middle = (*darkest + *lightest) / 2;
    int turns = 0;
    for (int i = 0; i < row.size(); ++i)
        turns += row[i] < middle && (i == 0 || row[i - 1] >= middle);
    QVERIFY2(turns >= 4, qPrintable(QStringLiteral("%1 dark turns").arg(turns)));
}

void TestWindow::captionsFit()
{
    support::WorkDir dir;
    Window w;
    // Every tab readable in full, on rows within the control's width.
    for (int i = 0; i < w->PageControl1->PageCount(); ++i) {
        const QRect tab = w->PageControl1->TabRect(i);
        QVERIFY(w->PageControl1->rect().contains(tab));
        QVERIFY(QFontMetrics(w->PageControl1->font()).horizontalAdvance(w->PageControl1->Page(i)->Caption()) <
                tab.width());
    }
    // The page area starts above the first control that lies over it.
    QVERIFY(w->PageControl1->y() + w->PageControl1->PageRect().top() <= w->CheckBox1->y());

    // The longest results fit their labels.
    const QStringList longest = {"1,07298E0006 [mm^4]", "7,22557E-0005 [in^4]", "0,000737779 [in^3]",
                                 "106,103 [mm]"};
    // Label6 stands for the section results here, and Label2 further down for the lengths; both
    // are measured with the font of Label6.
    const QFontMetrics metrics(w->Label6->font());
    for (const QString& text : longest)
        QVERIFY2(metrics.horizontalAdvance(text) <= w->Label6->width(), qPrintable(text));
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("106,103 [mm]")) <= w->Label2->width());
    // The casts give the braced list one element type, which the loop needs. Two pixels over are
    // allowed because sizeHint depends on the style.
    for (QWidget* box : {static_cast<QWidget*>(w->CheckBox1), static_cast<QWidget*>(w->CheckBox2),
                         static_cast<QWidget*>(w->CheckBox3)})
        QVERIFY2(box->sizeHint().width() <= box->width() + 2, qPrintable(box->objectName()));
}

void TestWindow::pageTable_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("checkBoxes");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("captions"); // StaticText6 to StaticText9
    QTest::addColumn<bool>("pitchList");
    QTest::addColumn<QStringList>("standards");

    const QStringList sections = {"S = ", "Ix = ", "Wx = ", "W0 = "};
    const QStringList radius = {"R = ", "", "", ""};
    QTest::newRow("metric") << 0 << true << true << "x" << sections << true
                            << QStringList{"PN-ISO 68-1:2000",
                                           "Gwinty ISO ogólnego przeznaczenia\nZarys nominalny Gwinty metryczne",
                                           "PN-ISO 261:2001",
                                           "Gwinty metryczne ISO ogólnego przeznaczenia\nUkład ogólny"};
    QTest::newRow("trapezoidal")
        << 1 << true << true << "x" << sections << true
        << QStringList{"PN-ISO 2901:1995", "Gwinty trapezowe metryczne ISO\nZarys podstawowy i zarys maksimum materiału",
                       "PN-ISO 2902:1996", "Gwinty trapezowe metryczne ISO\nUkład ogólny"};
    QTest::newRow("inch") << 2 << true << false << "-" << sections << true
                          << QStringList{"PN-ISO 725:1997", "Gwinty calowe ISO\nWymiary nominalne", "PN-ISO 263:1997",
                                         "Gwinty calowe ISO\nUkład ogólny i wybór wkrętów, srub i nakrętek\n"
                                         "Zakres srednic od 0,06 cala do 6 cali"};
    QTest::newRow("pipe G") << 3 << false << false << "" << radius << false
                            << QStringList{"PN-ISO 228-1:1995",
                                           "Gwinty rurowe połączeń ze szczelnoscią\nnie uzyskiwaną na gwincie\n"
                                           "Wymiary, tolerancje i oznaczanie",
                                           "", ""};
    QTest::newRow("tubes") << 4 << false << false << "" << radius << false
                           << QStringList{"PN-E-02502:1970", "Gwinty do rurek instalacyjnych stalowych\nWymiary", "", ""};
    // The taper pages name the plane of their rows where the others show the core section.
    QTest::newRow("taper R") << 5 << false << false << "" << QStringList{"r = ", "h = ", "", ""} << false
                             << QStringList{"PN-EN 10226-1",
                                            "Gwinty rurowe połączeń szczelnych na gwincie\n"
                                            "Zewnętrzne stożkowe, wewnętrzne walcowe",
                                            "PN-EN 10226-2",
                                            "Gwinty rurowe połączeń szczelnych na gwincie\n"
                                            "Zewnętrzne i wewnętrzne stożkowe"};
    QTest::newRow("NPT") << 6 << false << false << "" << QStringList{"E0 = ", "L1 = ", "", ""} << false
                         << QStringList{"ASME B1.20.1",
                                        "Gwinty rurowe ogólnego przeznaczenia (calowe)\nNPT: stożkowe 1:16, 60°", "",
                                        ""};
}

void TestWindow::pageTable()
{
    QFETCH(int, page);
    QFETCH(bool, checkBoxes);
    QFETCH(bool, marker);
    QFETCH(QString, separator);
    QFETCH(QStringList, captions);
    QFETCH(bool, pitchList);
    QFETCH(QStringList, standards);

    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    // Arrive from another page with results shown, so the switch has something to undo.
    const int from = page == 0 ? 1 : 0;
    // The window opens on page 0, so page 0 has to be left first; a click on the active tab would
    // change nothing.
    w.SwitchPage(from);
    // Put in directly, so that the check for ten empty results proves the switch cleared it.
    w->Label1->setText(QStringLiteral("old"));
    w.SwitchPage(page);

    QCOMPARE(w->PageControl1->ActivePageIndex(), page);
    QCOMPARE(w->CheckBox1->isEnabled(), checkBoxes);
    QCOMPARE(w->CheckBox2->isEnabled(), checkBoxes);
    QCOMPARE(w->StaticText20->isVisible(), marker);
    QCOMPARE(w->StaticText1->text(), separator);
    QCOMPARE(QStringList({w->StaticText6->text(), w->StaticText7->text(), w->StaticText8->text(),
                          w->StaticText9->text()}),
             captions);
    QCOMPARE(w->ListBox1->isVisible(), pitchList);
    QCOMPARE(w.Results(), QStringList(10, QString()));
    QCOMPARE(w.Standards(), standards);
    QVERIFY(!w->Image1->Picture().isNull());
    QCOMPARE(w->RadioButton1->isVisible(), page == 1);
    QCOMPARE(w->RadioButton3->isVisible(), page == 2);
    // Nothing has been chosen on the inch page yet, so both its option buttons must be disabled,
    // unlike the trapezoidal pair, which reacts even before a pitch is chosen.
    if (page == 2)
        QVERIFY(!w->RadioButton3->isEnabled() && !w->RadioButton4->isEnabled());
}

void TestWindow::pageSwitchKeepsWhatItDoesNotOwn()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    // Put in by hand: a page switch must not write StaticText2, so the text has to survive the
    // whole round.
    w->StaticText2->setText(QStringLiteral("D = "));
    w.Click(w->CheckBox1);
    w.SwitchPage(1);
    // Clicked with no pitch chosen, so this raises a box; the recorder takes it and the button
    // stays checked.
    w.Click(w->RadioButton2);
    // The first entry is the page already shown, which must change nothing; the rest visit every
    // other page and end on the start page.
    for (int page : {1, 2, 3, 4, 0}) {
        w.SwitchPage(page);
        QCOMPARE(w->StaticText2->text(), QStringLiteral("D = "));
        QVERIFY(w->CheckBox1->isChecked());
        QVERIFY(w->RadioButton2->isChecked());
        QCOMPARE(w->StaticText5->text(), QStringLiteral("H = "));
    }
    // Pages 3 and 4 disable the check boxes but keep their check marks.
    w.SwitchPage(3);
    QVERIFY(!w->CheckBox1->isEnabled() && w->CheckBox1->isChecked());
}

void TestWindow::pageKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // The arrows, Home and End while the control has the focus; they stop at the ends.
    QTest::newRow("Right") << 0 << int(Qt::Key_Right) << none << 1;
    QTest::newRow("Down") << 1 << int(Qt::Key_Down) << none << 2;
    QTest::newRow("Left") << 3 << int(Qt::Key_Left) << none << 2;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << none << 1;
    QTest::newRow("Home") << 3 << int(Qt::Key_Home) << none << 0;
    const int last = static_cast<int>(family::All().size()) - 1;
    QTest::newRow("End") << 1 << int(Qt::Key_End) << none << last;
    QTest::newRow("Right on the last page") << last << int(Qt::Key_Right) << none << last;
    QTest::newRow("Left on the first page") << 0 << int(Qt::Key_Left) << none << 0;
    // Ctrl+Tab and Ctrl+Shift+Tab anywhere in the window, going round.
    QTest::newRow("Ctrl+Tab") << 1 << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("Ctrl+Tab on the last page") << last << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+Shift+Tab") << 2 << int(Qt::Key_Backtab) << ctrlShift << 1;
    QTest::newRow("Ctrl+Shift+Tab on the first page") << 0 << int(Qt::Key_Backtab) << ctrlShift << last;
}

void TestWindow::pageKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w.SwitchPage(from);
    QCOMPARE(w->PageControl1->ActivePageIndex(), from);
    QSignalSpy changes(w->PageControl1, &TPageControl::Change);
    // The arrows go to the focused control; the Ctrl keys work from any control of the window.
    QWidget* target = modifiers == Qt::NoModifier ? static_cast<QWidget*>(w->PageControl1) : w->CheckBox3;
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->PageControl1->ActivePageIndex(), to);
    QCOMPARE(changes.count(), from == to ? 0 : 1);
    // The switch is the page's own: its captions and standards are there.
    QCOMPARE(w->Label11->text(), kStandards.value(to));
    QVERIFY(boxes.Texts().isEmpty());
    // A click on the active tab does nothing.
    w.SwitchPage(to);
    QCOMPARE(changes.count(), from == to ? 0 : 1);
}

void TestWindow::tabRowsMeetThePage_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < static_cast<int>(family::All().size()); ++page)
        QTest::addRow("page %d", page) << page;
}

// The seven captions take three rows. Each row is as low as its text allows, the row of the
// active tab lies next to the page, and the page begins right under the rows.
void TestWindow::tabRowsMeetThePage()
{
    QFETCH(int, page);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    TPageControl* control = w->PageControl1;
    if (page != 0)
        w.SwitchPage(page);
    QCOMPARE(control->ActivePageIndex(), page);
    const int rows = 3;
    QCOMPARE(control->RowCount(), rows);
    const int row = QFontMetrics(control->font()).height() + 8;
    const QRect active = control->TabRect(page);
    QCOMPARE(active.height(), row);
    QCOMPARE(active.top(), (rows - 1) * row); // the lowest row
    QCOMPARE(control->PageRect().top(), rows * row);
    QCOMPARE(active.bottom() + 1, control->PageRect().top());
    for (int i = 0; i < control->PageCount(); ++i) {
        const QRect tab = control->TabRect(i);
        QVERIFY2(tab.top() % row == 0 && tab.top() < rows * row, qPrintable(QString::number(i)));
        QCOMPARE(tab.height(), row);
    }
    // The page's controls start inside the page, within its frame.
    const QWidget* sheet = control->Page(page);
    QVERIFY(sheet->isVisible());
    QVERIFY(control->PageRect().contains(sheet->geometry()));
    QVERIFY(sheet->y() - control->PageRect().top() <= 3);
    QVERIFY(control->y() + sheet->y() <= w->CheckBox1->y());
    QVERIFY(boxes.Texts().isEmpty());
}

void TestWindow::noEventFromCode()
{
    support::WorkDir dir;
    Window w;
    // Spies on the three signals that stand for a user's action. Code fills and clears these
    // controls too, so a signal from the setters would look as if the user had chosen something.
    QSignalSpy pages(w->PageControl1, &TPageControl::Change);
    QSignalSpy sizes(w->ComboBox1, &TComboBox::Change);
    QSignalSpy pitches(w->ListBox1, &TListBox::Click);
    w->PageControl1->SetActivePageIndex(2);
    w->PageControl1->SetActivePageIndex(0);
    w->ComboBox1->SetItems({"a", "b"});
    w->ComboBox1->setCurrentIndex(1);
    w->ComboBox1->SetEditableStyle(true);
    w->ComboBox1->Clear();
    w->ComboBox1->SetEditableStyle(false);
    w->ListBox1->SetItems({"1", "2"});
    w->ListBox1->clear();
    QCOMPARE(pages.count(), 0);
    QCOMPARE(sizes.count(), 0);
    QCOMPARE(pitches.count(), 0);
}

void TestWindow::freeSizeSurvivesPageSwitch()
{
    support::WorkDir dir;
    Window w;
    w.Click(w->CheckBox2);
    // The fixed list of the metric page, kept to show below that another page does not replace it.
    const QStringList metricPitches = w.Pitches();
    w.SwitchPage(2);
    // Entering a list page in free-size mode reads no sizes and leaves the old pitch items.
    QVERIFY(w.Sizes().isEmpty());
    QCOMPARE(w.Pitches(), metricPitches);
    QVERIFY(w->ComboBox1->isEditable());
    QVERIFY(w->CheckBox1->isEnabled()); // enabled by the page switch, also in free-size mode
    // The pipe page disables the check box but does not end the mode.
    w.SwitchPage(3);
    QVERIFY(w->ComboBox1->isEditable());
    QVERIFY(w->CheckBox2->isChecked() && !w->CheckBox2->isEnabled());
}

void TestWindow::freeSizeRoundTripsKeepNoObjects_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; family::OfPage(page); ++page)
        if (family::OfPage(page)->page.pitchList)
            QTest::addRow("page %d", page) << page;
}

// Each switch of the size box's style once left the replaced list delegate behind.
void TestWindow::freeSizeRoundTripsKeepNoObjects()
{
    QFETCH(int, page);
    support::WorkDir dir;
    Window w;
    if (page != 0)
        w.SwitchPage(page);
    w.Click(w->CheckBox2);
    w.Click(w->CheckBox2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qsizetype objects = w->findChildren<QObject*>().size();
    for (int i = 0; i < 1000; ++i) {
        w.Click(w->CheckBox2);
        w.Click(w->CheckBox2);
    }
    QVERIFY(!w->ComboBox1->isEditable());
    // The line edit of the editable style goes by deleteLater, as the event loop would run it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w->findChildren<QObject*>().size(), objects);
}

void TestWindow::missingPictureAtStartUp()
{
    support::WorkDir dir;
    // Must go before the window is made, because the first page loads its picture during start-up.
    dir.Remove(QStringLiteral("metryczny.bmp"));
    support::BoxRecorder boxes;
    Window w;
    // The message names the full cleaned path and the system's own text for the error, so neither
    // is written out here.
    const QString expected = QStringLiteral("Cannot open file \"%1\". %2.")
                                 .arg(QDir::cleanPath(dir.Path(QStringLiteral("metryczny.bmp"))),
                                      support::SystemText(ENOENT));
    QCOMPARE(boxes.Texts(), QStringList({expected}));
    QCOMPARE(w->PageControl1->ActivePageIndex(), 0);
    // The captions are set before the picture is loaded, so they are there although the load
    // failed.
    QCOMPARE(w->StaticText1->text(), QStringLiteral("x"));
    QVERIFY(w->Image1->Picture().isNull());
    QVERIFY(w.Sizes().isEmpty());
    QCOMPARE(w.Results(), QStringList(10, QString()));
    // The standards come after the picture and were not written; the labels still show the texts
    // they were created with.
    QCOMPARE(w.Standards(), QStringList({"Label11", "Label12", "Label13", "Label14"}));

    // The window stays usable: another page works, and this one too once the picture is back.
    w.SwitchPage(1);
    QCOMPARE(boxes.Texts().size(), 1);
    // QFile::copy does not overwrite an existing file; here the name is free because the file was
    // removed above.
    QFile::copy(support::DataDir() + "/metryczny.bmp", dir.Path(QStringLiteral("metryczny.bmp")));
    w.SwitchPage(0);
    QCOMPARE(w.Sizes().size(), 106);
}

void TestWindow::pictureFailures_data()
{
    QTest::addColumn<bool>("directory"); // a folder in the picture's place
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << false << QByteArray();
    QTest::newRow("not a bitmap") << false << QByteArray("GIF89a not a bitmap at all");
    // The length is given because the data holds zero bytes; as a plain C string it would end
    // after three.
    QTest::newRow("truncated") << false << QByteArray("BM\x36\x00\x00\x00", 6);
    QTest::newRow("directory") << true << QByteArray();
}

void TestWindow::pictureFailures()
{
    QFETCH(bool, directory);
    QFETCH(QByteArray, contents);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    // QImage shares its data until one side changes, so this keeps the old picture even if the
    // window loads another.
    const QImage before = w->Image1->Picture();
    const QString picture = QStringLiteral("trapezowy.bmp");
    QString message = QStringLiteral("Bitmap image is not valid.");
    if (directory) {
        // The folder can take the name only once the file is gone. Opening it then fails as a file
        // error, whereas bad contents can be opened and fail as a bitmap.
        dir.Remove(picture);
        QVERIFY(QDir(dir.Path(QString())).mkdir(picture));
        message = QStringLiteral("Cannot open file \"%1\". %2.")
                      .arg(QDir::cleanPath(dir.Path(picture)), support::SystemText(EISDIR));
    } else {
        dir.Write(picture, contents);
    }
    // The picture is read at the switch, not at start-up, so a change made after the window was
    // built still counts.
    w.SwitchPage(1);
    QCOMPARE(boxes.Texts(), QStringList({message}));
    // The page's captions are set, the old picture and the previous page's standards stay,
    // and the size list stays empty.
    QCOMPARE(w->Image1->Picture(), before);
    QCOMPARE(w->Label11->text(), QStringLiteral("PN-ISO 68-1:2000"));
    QVERIFY(w.Sizes().isEmpty());
    QVERIFY(w->StaticText20->isVisible());
}

void TestWindow::failingSizeListKeepsPreviousStandards()
{
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    // Leaves the inch standards in the labels, so that the last check can tell them from the
    // metric ones.
    w.SwitchPage(2);
    dir.Remove(QStringLiteral("metryczne.dan"));
    w.SwitchPage(0);
    QCOMPARE(boxes.Texts(), QStringList({"File not found."}));
    QVERIFY(!w->Image1->Picture().isNull());
    // The failure comes in the size list, after the picture, and the standards are written only
    // after both.
    QCOMPARE(w->Label11->text(), QStringLiteral("PN-ISO 725:1997"));
}

void TestWindow::exceptionBox()
{
    // A period is added after a letter, also one outside ASCII such as ą. A text that already ends
    // in a period, an exclamation mark or a bracket stays as it is.
    QCOMPARE(errorbox::WithClosingPeriod(QStringLiteral("File not found")), QStringLiteral("File not found."));
    QCOMPARE(errorbox::WithClosingPeriod(QStringLiteral("Done.")), QStringLiteral("Done."));
    QCOMPARE(errorbox::WithClosingPeriod(QStringLiteral("Why!")), QStringLiteral("Why!"));
    QCOMPARE(errorbox::WithClosingPeriod(QStringLiteral("(1)")), QStringLiteral("(1)"));
    QCOMPARE(errorbox::WithClosingPeriod(QStringLiteral("Koniec ą")), QStringLiteral("Koniec ą."));
    // The caption is the program file's name, every letter after the first in lower case.
    QCOMPARE(errorbox::ApplicationTitle(), QStringLiteral("test_window"));

    support::BoxRecorder boxes;
    errorbox::ShowException(QStringLiteral("Floating point overflow"));
    QCOMPARE(boxes.Boxes().size(), std::size_t(1));
    // The caption comes from the program file, so this test must be built as test_window.
    QCOMPARE(boxes.Boxes().front().caption, QStringLiteral("test_window"));
    QCOMPARE(boxes.Boxes().front().kind, errorbox::Kind::Exception);
    QCOMPARE(boxes.Texts(), QStringList({"Floating point overflow."}));
}

void TestWindow::stayOnTop()
{
    support::WorkDir dir;
    Window w;
    // Gives the window something to lose: the size must still be there after the flag changes.
    w.ChooseSize(QStringLiteral("10"));
    const QPoint place = w->pos();
    // Changing a window flag in Qt hides the window, so it has to be shown again, and in the same
    // place.
    w.Click(w->CheckBox3);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), place);
    QCOMPARE(w->ComboBox1->Text(), QStringLiteral("10"));
    w.SwitchPage(3);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    w.Click(w->CheckBox3);
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(w->isVisible());
}

void TestWindow::aboutBoxes_data()
{
    QTest::addColumn<bool>("olderFirst");
    QTest::newRow("older closed first") << true;
    QTest::newRow("newer closed first") << false;
}

void TestWindow::aboutBoxes()
{
    support::WorkDir dir;
    Window w;
    QVERIFY(Form2 == nullptr);
    QTest::mouseClick(w->SpeedButton1, Qt::LeftButton);
    // Each click makes a new box; an open one neither blocks the main window nor is used again.
    QTest::mouseClick(w->SpeedButton1, Qt::LeftButton);
    QList<TForm2*> boxes = TForm2::OpenBoxes();
    QCOMPARE(boxes.size(), 2);
    TForm2* older = boxes[0];
    TForm2* newer = boxes[1];
    // Form2 points to the newest box only, so OpenBoxes is the way to reach older ones.
    QCOMPARE(Form2, newer);
    QVERIFY(older->isVisible() && newer->isVisible());
    QCOMPARE(older->pos(), newer->pos());
    QCOMPARE(newer->windowTitle(), QStringLiteral("info"));
    QCOMPARE(newer->size(), QSize(220, 124));
    QCOMPARE(newer->StaticText1->text(), QStringLiteral("Tarnex 2.0"));
    QVERIFY(newer->StaticText2->text().startsWith(QStringLiteral("Autor: ")));
    QCOMPARE(newer->Button1->text(), QStringLiteral("Zamknij"));
    // No close button and no system menu, which leaves Button1 as the way to close.
    QVERIFY(!(newer->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
    // Centred over the main window (to within the frame the window system adds once shown).
    const QPoint offset = older->frameGeometry().center() - w->frameGeometry().center();
    QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

    // Each box closes through its own button only, in either order.
    QFETCH(bool, olderFirst);
    TForm2* first = olderFirst ? older : newer;
    TForm2* second = olderFirst ? newer : older;
    // A box may be deleted some time after its button is clicked. QPointer turns null at that
    // moment, and QTRY_VERIFY keeps events running until then, so the test does not read a
    // dangling pointer.
    QPointer<TForm2> firstAlive(first);
    QTest::mouseClick(first->Button1, Qt::LeftButton);
    QTRY_VERIFY(firstAlive.isNull());
    QCOMPARE(TForm2::OpenBoxes(), QList<TForm2*>({second}));
    QVERIFY(second->isVisible());
    QPointer<TForm2> secondAlive(second);
    QTest::mouseClick(second->Button1, Qt::LeftButton);
    QTRY_VERIFY(secondAlive.isNull());
    QVERIFY(Form2 == nullptr);
    // The main window is still usable.
    w.ChooseSize(QStringLiteral("10"));
    QVERIFY(!w.Pitches().isEmpty());
}

void TestWindow::closingMainWindowEndsAboutBoxes()
{
    support::WorkDir dir;
    Window w;
    QTest::mouseClick(w->SpeedButton1, Qt::LeftButton);
    // The boxes do not keep the program alive: only the main window counts for quitting.
    QVERIFY(w->testAttribute(Qt::WA_QuitOnClose));
    // Qt quits when the last window with this attribute closes. The box is still open then, so if
    // it had the attribute, closing the main window would not end exec().
    QVERIFY(!Form2->testAttribute(Qt::WA_QuitOnClose));
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // Runs only once exec() below has started its loop; a close before that could not end a loop
    // not yet running.
    QTimer::singleShot(0, w.get(), [&] { w->close(); });
    // A way out if the program does not quit: after 2 seconds exec() returns 1 and the comparison
    // with 0 fails, instead of the test hanging.
    QTimer::singleShot(2000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(qApp->exec(), 0);
    QCOMPARE(quitting.count(), 1);
}

void TestWindow::separatorFollowsTheSystem()
{
    // The tests run on a Polish system; a change announced by the system is read again.
    LocaleWatcher watcher(qApp);
    // A separator the system does not use, so the comma below can only come from reading it again.
    separator::Set(QLatin1Char('.'));
    QEvent change(QEvent::LocaleChange); // sendEvent does not take the event
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(separator::Decimal(), QLatin1Char(','));
    QCOMPARE(proc::FormatGeneral(2.5, 3, 1), QStringLiteral("2,5"));
}

void TestWindow::inputErrorBoxes()
{
    support::BoxRecorder boxes;
    // The core shows no box itself; it calls the function set here.
    proc::SetInputErrorBox(errorbox::ShowInputErrorBox);
    // Five values but three boxes: two of them ask for no message. The order of the texts follows
    // the order of the values.
    for (int value : {0, 1, 2, 3, 4})
        proc::ShowInputError(static_cast<proc::InputError>(value));
    QCOMPARE(boxes.Texts(),
             QStringList({"Nieprawidłowy skok", "Niewybrano skoku", "Nieprawidłowa srednica"}));
    for (const auto& box : boxes.Boxes())
        QCOMPARE(box.kind, errorbox::Kind::InputError);
}

// Makes main() with the application object that qApp names above. The .moc include is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
