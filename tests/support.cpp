/*
 * Drives the real main and details windows with synthetic keys and clicks and reads back the texts
 * they show. Window creates the main form and publishes it as the global Form1, while the details
 * window is reached through the global Form3 once something has opened it. Message boxes pass
 * through one process-wide box function that ResetCore and BoxRecorder both replace, so a test
 * resets first and creates its recorder afterwards. LimitsTableMismatch takes the report text as
 * the reference and holds the table's cells and the labels around it against that text.
 */
#include "support.h"

#include "ui/settings.h"

#include "ui/info.h"
#include "ui/sheetviews.h"
#include "ui/szczegoly.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <cstring>

namespace support {

namespace {

// Outside a BoxRecorder a box is a fault of the test; it is reported instead of waiting for a
// click that never comes.
void UnexpectedBox(errorbox::Kind, const QString& caption, const QString& text)
{
    // The warning itself is what fails the test, through the failOnWarning pattern that
    // ResetNumbers sets.
    qWarning("unexpected message box \"%s\": %s", qPrintable(caption), qPrintable(text));
}

} // namespace

BoxRecorder::BoxRecorder() : boxes_(std::make_shared<std::vector<Box>>())
{
    // The lambda holds its own shared_ptr to the list instead of `this`, so a copy of the function
    // that outlives the recorder still appends to a live vector.
    auto boxes = boxes_;
    errorbox::SetBoxFunction([boxes](errorbox::Kind kind, const QString& caption, const QString& text) {
        boxes->push_back({kind, caption, text});
    });
}

BoxRecorder::~BoxRecorder()
{
    // Installs the warning function, not whatever was there before, so recorders do not nest: once
    // an inner one ends, an outer one records nothing more.
    errorbox::SetBoxFunction(UnexpectedBox);
}

QStringList BoxRecorder::Texts() const
{
    QStringList texts;
    for (const Box& box : *boxes_)
        texts.append(box.text);
    return texts;
}

void ResetCore()
{
    ResetNumbers();
    errorbox::SetBoxFunction(UnexpectedBox);
    // Each test function starts as a first run: nothing kept from an earlier one.
    settings::Forget();
}

namespace {

// A decimal text ("8,994", "-38") in units of its `decimals`-th place.
qint64 Units(const QString& text, int decimals)
{
    // Whole numbers keep the later differences exact, with no binary rounding. With 3 decimals
    // "8,994" becomes 8994 and "10" becomes 10000; with 4 decimals "9,5" has one place, so 95 is
    // multiplied by ten three times to 95000. The minus sign survives the removal of the comma:
    // "-0,038" gives -38. An empty text gives 0.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    QString digits = text;
    int have = 0;
    if (comma >= 0) {
        have = static_cast<int>(text.size() - comma - 1);
        digits.remove(comma, 1);
    }
    qint64 value = digits.toLongLong();
    for (; have < decimals; ++have)
        value *= 10;
    return value;
}

} // namespace

void ChooseItem(QComboBox* box, int target, const QString& what)
{
    // A text that findText does not know arrives here as -1 and ends the call before a key is
    // pressed. QVERIFY2 returns from this function only, so the caller goes on after a failure.
    QVERIFY2(target >= 0 && target < box->count(), qPrintable(what + QStringLiteral(" is not offered")));
    box->setFocus();
    // The direction is chosen again for every key from where the box now stands. From item 0 to
    // item 3 takes three Downs, and the longest way is one key less than the number of items, so
    // the limit stops only a box that does not follow the keys.
    for (int keys = 0; box->currentIndex() != target && keys < box->count(); ++keys)
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    QVERIFY2(box->currentIndex() == target,
             qPrintable(QStringLiteral("%1 could not be chosen: the box shows %2").arg(what, box->currentText())));
}

void ChooseClass(QComboBox* box, const QString& text)
{
    ChooseItem(box, box->findText(text), QStringLiteral("class ") + text);
}

QStringList ReportLines()
{
    return Form3 ? Form3->ReportText().split(QLatin1Char('\n')) : QStringList();
}

int ImagePluginsMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    // Counts occurrences in the map's text. A library is listed once for each of its mapped
    // segments, so one plugin can add several; zero means none is mapped.
    return static_cast<int>(maps.readAll().count("/imageformats/"));
}

void ActivateDetails()
{
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    Form3->activateWindow();
    // Activation arrives through the event loop, so the comparison is retried for a while instead
    // of being made once.
    QTRY_COMPARE(QApplication::activeWindow(), Form3);
}

// Returns at the first difference found. `rows` is written only after every table row has passed,
// so an earlier return leaves the caller's string as it was.
QString LimitsTableMismatch(QString* rows)
{
    if (Form3 == nullptr)
        return QStringLiteral("no details window");
    const QTableView* table = Form3->LimitsTable;
    const QStringList lines = Form3->ReportText().split(QLatin1Char('\n'));
    // The report's unit is that of its first diameter.
    const QString first = lines.filter(QRegularExpression(QStringLiteral("^d = "))).value(0);
    // Without any "d = " line `first` is empty and millimetres are assumed. The unit also fixes
    // the decimals, and so the size of one step in the tolerance and deviation columns: 0,001 mm
    // or 0,0001 in.
    const bool inches = first.endsWith(QStringLiteral(" [in]"));
    const int decimals = inches ? 4 : 3;
    const QString unit = inches ? QStringLiteral(" [in]") : QStringLiteral(" [mm]");
    auto cell = [table](int row, int column) {
        return table->model()->index(row, column).data(sheet::kPlainRole).toString();
    };
    QString shape;
    bool screw = true;
    bool inchNut = false;
    int limitCells = 0;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        // A row whose first cell spans several columns is a heading. The flags read from it hold
        // for all rows up to the next heading, and decide below which limit the deviation is taken
        // from.
        if (table->columnSpan(r, 0) > 1) {
            shape += QLatin1Char('|');
            if (!lines.contains(cell(r, 0)))
                return QStringLiteral("heading %1 not in the report").arg(cell(r, 0));
            screw = cell(r, 0).startsWith(QStringLiteral("Śruba"));
            inchNut = cell(r, 0).contains(QRegularExpression(QStringLiteral("^Nakrętka [123]B\\b")));
            continue;
        }
        const QString symbol = cell(r, 0);
        shape += (shape.endsWith(QLatin1Char('|')) ? QString() : QStringLiteral(" ")) + symbol;
        // The nut's diameters are the basic profile's (D = d, D2 = d2, D1 = d1) where the family
        // gives no basic value of their own (the trapezoidal D1 and D4).
        const QString nominal = QStringLiteral(" = ") + cell(r, 1) + unit;
        if (!lines.contains(symbol + nominal) && !lines.contains(symbol.toLower() + nominal))
            return QStringLiteral("nominal %1 = %2 not in the report").arg(symbol, cell(r, 1));
        // Column 2 holds the upper limit and column 3 the lower one. An empty cell is a limit that
        // is not given: it needs no report line and is left out of the count compared at the end.
        for (const auto& [column, bound] : {std::pair{2, "max"}, std::pair{3, "min"}}) {
            if (cell(r, column).isEmpty())
                continue;
            ++limitCells;
            const QString line =
                symbol + QLatin1Char(' ') + QLatin1String(bound) + QStringLiteral(" = ") + cell(r, column) + unit;
            if (!lines.contains(line))
                return QStringLiteral("%1 not in the report").arg(line);
        }
        const QString max = cell(r, 2), min = cell(r, 3);
        // Both limits are needed for a tolerance, otherwise the cell must be empty. In
        // millimetres, 8,994 and 8,758 give 8994 - 8758 = 236.
        const QString tolerance = max.isEmpty() || min.isEmpty()
                                      ? QString()
                                      : QString::number(Units(max, decimals) - Units(min, decimals));
        if (cell(r, 4) != tolerance)
            return QStringLiteral("%1 tolerance %2, not %3").arg(symbol, cell(r, 4), tolerance);
        // The deviation is that of the limit nearest the basic profile: the upper one for a screw,
        // the lower one for a nut. A screw with nominal 10 and max 9,968 gives 9968 - 10000 = -32.
        // Positive values need their plus sign added, and zero stands without one. For an empty
        // limit `d` has no meaning and is not used.
        const QString limit = screw ? max : min;
        const qint64 d = Units(limit, decimals) - Units(cell(r, 1), decimals);
        // ASME B1.1's nut classes start at the basic profile: no deviation, whatever the 3
        // decimals of the minor limits make of it.
        const QString deviation = limit.isEmpty() ? QString()
                                  : inchNut       ? QStringLiteral("0")
                                                  : (d > 0 ? QStringLiteral("+") : QString()) + QString::number(d);
        if (cell(r, 5) != deviation)
            return QStringLiteral("%1 deviation %2, not %3").arg(symbol, cell(r, 5), deviation);
    }
    if (rows != nullptr)
        *rows = shape;
    static const QRegularExpression limitLine(QStringLiteral("^[dD][0-9]? (max|min) = "));
    // The loop has shown that each limit cell has its line; equal counts now catch the opposite
    // case, a limit line in the report that no cell shows.
    const qsizetype limitLines = lines.filter(limitLine).size();
    if (limitCells != limitLines)
        return QStringLiteral("%1 limits in the table, %2 in the report").arg(limitCells).arg(limitLines);
    // What remains after the limits and headings includes the nominal lines such as "d = 10 [mm]",
    // since the pattern asks for max or min after the symbol.
    QStringList others;
    for (const QString& line : lines)
        if (!limitLine.match(line).hasMatch() && !line.startsWith(QStringLiteral("Śruba")) &&
            !line.startsWith(QStringLiteral("Nakrętka")))
            others.append(line);
    QStringList shown = Form3->Content->text().split(QLatin1Char('\n'));
    // Splitting an empty text would yield one empty line and a false difference, so an empty Notes
    // label adds nothing.
    if (!Form3->Notes->text().isEmpty())
        shown += Form3->Notes->text().split(QLatin1Char('\n'));
    if (shown != others)
        return QStringLiteral("the lines around the table:\n%1\nnot\n%2").arg(shown.join('\n'), others.join('\n'));
    return {};
}

Window::Window()
{
    form_ = new TForm1();
    // Set before show(), so that code run by showing the form already finds the global.
    Form1 = form_;
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_))
        qWarning("main window not exposed");
}

Window::~Window()
{
    // The TForm2 boxes go while the main form still exists, and Form1 is cleared only after the
    // delete, so the form's destructor still finds it set.
    TForm2::DestroyAll();
    delete form_;
    Form1 = nullptr;
}

void Window::SwitchPage(int index) const
{
    QTest::mouseClick(form_->PageControl1, Qt::LeftButton, {}, form_->PageControl1->TabRect(index).center());
}

void Window::ChooseSize(const QString& text, Where where) const
{
    TComboBox* combo = form_->ComboBox1;
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0)
        return Fail(QStringLiteral("size %1 is not listed").arg(text), where);
    // What the user's pick from the list does: the item becomes current and the choice is
    // announced once.
    combo->setCurrentIndex(index);
    // setCurrentIndex does not send activated(), which Qt keeps for a choice made by the user, so
    // it is sent by hand.
    emit combo->activated(index);
}

void Window::TypeSize(const QString& text, Where where) const
{
    // A combo box has a line edit only while it is editable. The keys go in at the cursor; nothing
    // already there is cleared first.
    QLineEdit* editor = form_->ComboBox1->lineEdit();
    if (!editor)
        return Fail(QStringLiteral("the size list is not editable"), where);
    QTest::keyClicks(editor, text);
}

void Window::ClickPitchRow(int row, Where where) const
{
    QListWidget* list = form_->ListBox1;
    QListWidgetItem* item = list->item(row);
    if (!item)
        return Fail(QStringLiteral("no pitch row %1").arg(row), where);
    // The item's rectangle is in viewport coordinates, so a row scrolled out of view has to be
    // brought in before its centre can be clicked.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void Window::ClickPitch(const QString& text, Where where) const
{
    const QList<QListWidgetItem*> found = form_->ListBox1->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return Fail(QStringLiteral("pitch %1 is not listed").arg(text), where);
    // Should a text occur twice, the first row is the one clicked.
    ClickPitchRow(form_->ListBox1->row(found.first()), where);
}

void Window::Click(QWidget* widget) const
{
    // A check box or radio button answers only on its indicator and text, so the centre of a wide
    // one could miss. A point near the left edge at half height hits the indicator.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
}

// The option comes last because the inch page's unit buttons stay disabled until a pitch is
// chosen. It is the second radio button found on the page, with RadioButton4 as the fallback for a
// page that has fewer than two.
void Window::ShowThread(int page, const QString& size, const QString& pitch, bool millimetres, Where where) const
{
    SwitchPage(page);
    ChooseSize(size, where);
    if (!pitch.isEmpty())
        ClickPitch(pitch, where);
    // The page's second option: the inch page's millimetres, the taper page's nut Rc.
    if (millimetres)
        Click(form_->PageControl1->Page(page)->findChildren<QRadioButton*>().value(1, form_->RadioButton4));
}

void Window::OpenDetails() const
{
    QTest::keyClick(form_, Qt::Key_D, Qt::ControlModifier);
}

QStringList Window::Results() const
{
    QStringList texts;
    for (QLabel* label : {form_->Label1, form_->Label2, form_->Label3, form_->Label4, form_->Label5, form_->Label6,
                          form_->Label7, form_->Label8, form_->Label9, form_->Label10})
        texts.append(label->text());
    return texts;
}

QStringList Window::Sizes() const
{
    QStringList texts;
    for (int i = 0; i < form_->ComboBox1->count(); ++i)
        texts.append(form_->ComboBox1->itemText(i));
    return texts;
}

QStringList Window::Pitches() const
{
    QStringList texts;
    for (int i = 0; i < form_->ListBox1->count(); ++i)
        texts.append(form_->ListBox1->item(i)->text());
    return texts;
}

QStringList Window::Standards() const
{
    return {form_->Label11->text(), form_->Label12->text(), form_->Label13->text(), form_->Label14->text()};
}

} // namespace support
