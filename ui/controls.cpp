#include "ui/controls.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this] { emit Change(); });
}

void TComboBox::SetEditableStyle(bool editable)
{
    if (editable == isEditable())
        return;
    // Qt puts a new delegate on the list for the other style and keeps the one it replaced as a
    // child of the view, which would pile up over every switch.
    QAbstractItemDelegate* before = itemDelegate();
    setEditable(editable);
    if (before && before != itemDelegate())
        delete before;
    if (editable)
        ConnectEditor();
}

void TComboBox::ConnectEditor()
{
    // No completion: the typed text is the diameter or designation as typed, not a listed item
    // that starts with it.
    setCompleter(nullptr);
    // Qt makes a new line edit each time the combo becomes editable.
    if (QLineEdit* editor = lineEdit())
        connect(editor, &QLineEdit::textEdited, this, [this] { emit Change(); });
}

void TComboBox::Clear()
{
    clear();
    if (isEditable())
        clearEditText();
}

void TComboBox::SetItems(const QStringList& items)
{
    clear();
    addItems(items);
    // A drop-down list makes its first item current as soon as it has one.
    setCurrentIndex(-1);
    if (isEditable())
        clearEditText();
}

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void TListBox::SetItems(const QStringList& items)
{
    clear();
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, this);
        item->setSizeHint(QSize(0, kItemHeight));
    }
    setCurrentRow(-1, QItemSelectionModel::Clear);
}

int TListBox::ItemIndex() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : row(chosen.first());
}

QString TListBox::SelectedText() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // With Ctrl held Qt toggles the item under the pointer or the cursor, which would leave no
    // pitch chosen: the item is chosen instead.
    if (index.isValid() && (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        command = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

void TListBox::KeepChosen(int row)
{
    // Qt clears the selection for a press or a drag on the empty area below the items.
    if (row >= 0 && ItemIndex() < 0 && row < count())
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void TListBox::BeginGesture(const QMouseEvent* event)
{
    if (inGesture_)
        return;
    inGesture_ = true;
    rowBeforeGesture_ = ItemIndex();
    pressedRow_ = indexAt(event->position().toPoint()).row();
}

void TListBox::mousePressEvent(QMouseEvent* event)
{
    BeginGesture(event);
    const int before = ItemIndex();
    QListWidget::mousePressEvent(event);
    KeepChosen(before);
}

void TListBox::mouseMoveEvent(QMouseEvent* event)
{
    const int before = ItemIndex();
    QListWidget::mouseMoveEvent(event);
    KeepChosen(before);
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    BeginGesture(event);
    const int before = ItemIndex();
    QListWidget::mouseDoubleClickEvent(event);
    KeepChosen(before);
}

void TListBox::mouseReleaseEvent(QMouseEvent* event)
{
    const int chosen = ItemIndex();
    QListWidget::mouseReleaseEvent(event);
    KeepChosen(chosen);
    // The gesture ends with the last button released.
    if (!inGesture_ || event->buttons() != Qt::NoButton)
        return;
    inGesture_ = false;
    const int after = ItemIndex();
    const bool clickedChosen = event->button() == Qt::LeftButton && after >= 0 && after == pressedRow_ &&
                               indexAt(event->position().toPoint()).row() == after;
    if (after >= 0 && (after != rowBeforeGesture_ || clickedChosen))
        emit Click();
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = ItemIndex();
    // Qt moves from the current item, which focus alone sets to the first one without selecting
    // it; the first Down chooses the first pitch.
    if (before < 0 && count() > 0 && event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier) {
        setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        emit Click();
        return;
    }
    QListWidget::keyPressEvent(event);
    KeepChosen(before);
    const int after = ItemIndex();
    if (after >= 0 && after != before)
        emit Click();
}

void TListBox::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    // With no items there is no current item to carry the focus frame; frame the whole list so
    // that the keyboard user sees where the focus is.
    if (count() == 0 && hasFocus()) {
        QPainter painter(viewport());
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = viewport()->rect().adjusted(1, 1, -1, -1);
        focus.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TImage::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.drawImage(QPoint(0, 0), picture_);
}

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    // Tab reaches it, so the keyboard can open the about box; a click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}
