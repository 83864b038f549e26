/*
 * Shows a thread's limits as a table that can be selected and copied, lines of text drawn from
 * kept shapes, and a picture of the tolerance zones. A new table comes in through a view's Show,
 * which keeps its own copy. The limits view hands it on to its model, which flattens the sides
 * into rows and works out the padding; the delegate then asks the model for each cell's text, font
 * and alignment. Copying reads the same model through the plain role, so the padding stays out of
 * the clipboard. Row spans and height are set again only when the table's shape changes.
 */
#include "ui/sheetviews.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace sheet {

using details::LimitRow;
using details::LimitSide;
using details::LimitTable;

namespace {

// U+2007, as wide as a digit: pads shorter decimals so a column aligns on its comma.
const QChar kFigureSpace(0x2007);

} // namespace

// The table's cells, made again from the limits at each change in one reset, so the view
// lays itself out and repaints once.
class LimitsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Show(const LimitTable& table, const QFont& font)
    {
        // The same rows with other values change in place, so that what holds on to the cells
        // (the selection, the cells' accessible interfaces) stays valid; other rows reset.
        const bool sameRows = SameRows(table);
        // The reset has to begin before table_ and rows_ change: until endResetModel the view must
        // not rely on the old rows.
        if (!sameRows)
            beginResetModel();
        table_ = table;
        rows_.clear();
        headings_ = ColumnHeadings(table);
        // The unit under the heading keeps the columns narrow.
        for (QString& heading : headings_)
            if (const qsizetype unit = heading.indexOf(QStringLiteral(" [")); unit >= 0)
                heading[unit] = QLatin1Char('\n');
        // Each numeric column is padded to its longest decimals, so right alignment is on the comma.
        std::fill(std::begin(decimals_), std::end(decimals_), 0);
        // Flattens the sides into view rows. Two sides of three diameters give eight rows: 0 and 4
        // are headings, and row 5 is {1, 0}, the first diameter of the second side.
        for (qsizetype s = 0; s < table.sides.size(); ++s) {
            rows_.append({s, -1});
            for (qsizetype r = 0; r < table.sides[s].rows.size(); ++r) {
                rows_.append({s, r});
                for (int c = kNominal; c < kColumns; ++c)
                    decimals_[c] = std::max(
                        decimals_[c], DecimalsOf(CellText(table.sides[s], table.sides[s].rows[r], c, table.inches)));
            }
        }
        // Derived from the view's font at each call, so the headings differ from the other cells
        // in weight only.
        bold_ = font;
        bold_.setBold(true);
        // An empty table has no corner cells to name, so nothing is emitted for it.
        if (!sameRows)
            endResetModel();
        else if (!rows_.isEmpty())
            emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, kColumns - 1));
    }

    // Compares the number of sides, the rows in each and their symbols in order. Headings, sources
    // and values may differ: those are cell contents, which dataChanged covers. It compares with
    // the table shown last, so it tells something only before Show replaces that table.
    bool SameRows(const LimitTable& table) const
    {
        if (table.sides.size() != table_.sides.size())
            return false;
        for (qsizetype s = 0; s < table.sides.size(); ++s) {
            const QList<LimitRow>& now = table.sides[s].rows;
            const QList<LimitRow>& shown = table_.sides[s].rows;
            if (now.size() != shown.size())
                return false;
            for (qsizetype r = 0; r < now.size(); ++r)
                if (now[r].symbol != shown[r].symbol)
                    return false;
        }
        return true;
    }

    bool IsHeading(int row) const { return row >= 0 && row < rows_.size() && rows_[row].second < 0; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A flat table: a valid parent is a cell, and cells have no children.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows_.size())
            return {};
        const auto [s, r] = rows_[index.row()];
        const LimitSide& side = table_.sides[s];
        const int c = index.column();
        // A side's heading lives in the first column alone, which the view spans over the full
        // width; the other columns of that row stay empty.
        if (r < 0) {
            if (role == Qt::FontRole)
                return bold_;
            if (c == 0 && (role == Qt::DisplayRole || role == kPlainRole))
                return side.heading + QStringLiteral(": ") + tolerance::SourceText(side.source);
            return {};
        }
        const QString plain = CellText(side, side.rows[r], c, table_.inches);
        switch (role) {
        case kPlainRole: return plain;
        case Qt::DisplayRole: {
            if (c == kSymbol || plain.isEmpty())
                return plain;
            // A text without decimals also lacks the separator, so it gets one space more. In a
            // column with up to three decimals, "10" is padded by four spaces and "9,85" by one.
            const int missing = decimals_[c] - DecimalsOf(plain);
            return missing > 0 ? plain + QString(missing + (DecimalsOf(plain) == 0 ? 1 : 0), kFigureSpace) : plain;
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(c == kSymbol ? Qt::AlignLeft | Qt::AlignVCenter
                                                    : Qt::AlignRight | Qt::AlignVCenter);
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headings_.size())
            return headings_[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Heading rows can be selected like the others; copied, they give their text in the first
        // column and empty cells after it.
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    LimitTable table_;
    QList<std::pair<qsizetype, qsizetype>> rows_; // side, row (-1: the side's heading)
    QStringList headings_;
    int decimals_[kColumns] = {};
    QFont bold_;
};

namespace {

// Draws a cell's text as prepared once: the figures recur from thread to thread, and shaping
// them again at each repaint was most of an update's time.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            const QVariant fontData = index.data(Qt::FontRole);
            const QFont font = fontData.isValid() ? fontData.value<QFont>() : option.font;
            // The weight is part of the key, since the same text has other shapes and another
            // width in bold.
            const QString key = font.bold() ? QLatin1Char('b') + text : QLatin1Char('n') + text;
            // Emptied before the lookup, because clearing the cache afterwards would invalidate
            // the iterator that is drawn from below.
            if (cache_.size() > 4000)
                cache_.clear();
            auto found = cache_.find(key);
            if (found == cache_.end()) {
                QStaticText prepared(text);
                // Without this, a text that looks like markup would be laid out as rich text.
                prepared.setTextFormat(Qt::PlainText);
                // Laid out for the font it is drawn with, so that size() below gives the width
                // used for alignment.
                prepared.prepare(QTransform(), font);
                found = cache_.insert(key, prepared);
            }
            const QSizeF size = found->size();
            // Headings return no alignment; that reads as 0, so they start at the left edge.
            const bool right = index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
            // Three pixels are kept free at the side. In a cell from 100 to 179, a right-aligned
            // text 40 wide starts at 136.
            const qreal x = right ? option.rect.right() - 3 - size.width() : option.rect.left() + 3;
            const qreal y = option.rect.top() + (option.rect.height() - size.height()) / 2;
            painter->save();
            painter->setFont(font);
            painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
            painter->drawStaticText(QPointF(x, y), *found);
            painter->restore();
        }
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies just the part common to all style options, such as rectangle, state and
            // palette; the background colour is the focus option's own and is set separately.
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            const QWidget* widget = option.widget;
            (widget ? widget->style() : QApplication::style())
                ->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

private:
    // Mutable because paint is const in Qt's interface, yet fills the cache.
    mutable QHash<QString, QStaticText> cache_;
};

} // namespace

// Model and delegate are children of the view and are deleted with it; setModel and
// setItemDelegate do not take ownership.
LimitsView::LimitsView(QWidget* parent) : QTableView(parent), model_(new LimitsModel(this))
{
    // Comes before the header settings: the first column's own mode needs that column to exist,
    // and the model reports kColumns columns even while it is empty.
    setModel(model_);
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab moves on to the next widget instead of walking through the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // Sets the mode of every column, so the exception for the symbol column has to follow it.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The symbols are short: a fixed first column spares measuring its cells at each change.
    horizontalHeader()->setSectionResizeMode(kSymbol, QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(fontMetrics().horizontalAdvance(QStringLiteral("D2")) + 10);
    setColumnWidth(kSymbol, fontMetrics().horizontalAdvance(QStringLiteral("D2")) + 10);
    horizontalHeader()->setHighlightSections(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAccessibleName(QStringLiteral("Wymiary graniczne"));
}

void LimitsView::Show(const LimitTable& table)
{
    table_ = table;
    // Asked before the model takes the new table; afterwards the comparison would be of the table
    // with itself and always true.
    const bool sameRows = model_->SameRows(table);
    model_->Show(table, font());
    if (!sameRows) {
        clearSpans();
        for (int r = 0; r < model_->rowCount(); ++r)
            if (model_->IsHeading(r))
                setSpan(r, 0, 1, kColumns);
    }
    // Tall enough for every row: the table never scrolls.
    if (model_->rowCount() != shownRows_) {
        // Starts at -1, so the first call sets the height even for a table with no rows.
        shownRows_ = model_->rowCount();
        const int header = horizontalHeader()->sizeHint().height();
        setFixedHeight(header + shownRows_ * verticalHeader()->defaultSectionSize() + 2 * frameWidth());
    }
}

QString LimitsView::SelectionText() const
{
    const QModelIndexList chosen = selectedIndexes();
    if (chosen.isEmpty())
        return {};
    // The box around the selection starts inside out, so the first cell sets all four edges.
    int top = model_->rowCount(), bottom = -1, left = kColumns, right = -1;
    for (const QModelIndex& index : chosen) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QStringList lines;
    // The headings are made afresh because the model's own have a line break before the unit,
    // which would split the line; mid keeps those of the copied columns.
    if (top == 0 && bottom == model_->rowCount() - 1)
        lines.append(ColumnHeadings(table_).mid(left, right - left + 1).join(QLatin1Char('\t')));
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c) {
            const QModelIndex cell = model_->index(r, c);
            // Cells in the box that are not selected stay empty, to keep the columns in place.
            // With x in row 1, column 1 and y in row 2, column 3, the lines are x and two tabs,
            // then two tabs and y.
            cells.append(selectionModel()->isSelected(cell) ? cell.data(kPlainRole).toString() : QString());
        }
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool LimitsView::event(QEvent* event)
{
    // The window's own Ctrl+C copies the report; inside the table it copies the cells.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // An accepted override makes Qt send the keys on as an ordinary key press, which
        // keyPressEvent handles.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void LimitsView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        const QString text = SelectionText();
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        // Accepted even with nothing selected, leaving the clipboard as it was. The base class
        // would copy the current cell's display text, padding included.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// -------------------------------------------------------------------------------------------------

void LinesLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Lines break only at line feeds; the label's alignment and word wrap play no part in this
    // drawing.
    const QStringList lines = text().split(QLatin1Char('\n'));
    // Rounded up so that lines advance by whole pixels: a spacing of 14.4 becomes 15.
    const qreal step = std::ceil(QFontMetricsF(font()).lineSpacing());
    if (shaped_.size() > 2000)
        shaped_.clear();
    qreal y = contentsRect().top();
    for (const QString& line : lines) {
        auto found = shaped_.find(line);
        if (found == shaped_.end()) {
            QStaticText prepared(line);
            prepared.setTextFormat(Qt::PlainText);
            prepared.prepare(QTransform(), font());
            found = shaped_.insert(line, prepared);
        }
        painter.drawStaticText(QPointF(contentsRect().left(), y), *found);
        y += step;
    }
}

ZonesView::ZonesView(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Pola tolerancji"));
    setMinimumHeight(150);
}

void ZonesView::Show(const LimitTable& table)
{
    table_ = table;
    // The picture has no text a screen reader could reach, so its description is renewed with each
    // table.
    setAccessibleDescription(ZonesDescription(table));
    update();
}

void ZonesView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // White whatever the palette, so the zones look the same under a dark theme.
    painter.fillRect(rect(), Qt::white);
    PaintZones(painter, QRectF(rect()), table_);
}

} // namespace sheet
