#include "ui/controls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this] { emit Change(); });
}

void TComboBox::SetEditableStyle(bool editable)
{
    if (editable == isEditable())
        return;
    setEditable(editable);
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
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit Click();
    });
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

void TListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = ItemIndex();
    QListWidget::keyPressEvent(event);
    const int after = ItemIndex();
    if (after >= 0 && after != before)
        emit Click();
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
