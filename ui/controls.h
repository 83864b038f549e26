#pragma once
// The few controls that Qt's widgets do not give as the window needs them: events raised only
// by the user, a picture area that draws at its own size, and the glyph button.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

// Size list. Change() comes from the user only: an item chosen by pointer or keyboard, or, while
// the combo is editable, every edit of its text. Filling, clearing and restyling from code raise
// nothing.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent);

    // Drop-down list style (choose only) or editable drop-down (the typed diameter).
    void SetEditableStyle(bool editable);
    // Removes the items and the text.
    void Clear();
    // Replaces the items; no item is chosen afterwards and the text is empty.
    void SetItems(const QStringList& items);
    QString Text() const { return currentText(); }

signals:
    void Change();

private:
    void ConnectEditor();
};

// Pitch list with single selection. Click() comes from the user only, once per gesture that
// ends with an item selected: a click on an item (the selected one too), a press on one item
// released on another, any mouse button, or a key that moves the selection. Once an item is
// selected, no gesture leaves the list without one (Ctrl+click and Ctrl+Space do not deselect,
// a drag into the empty area keeps the item).
class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent);

    // Replaces the items; no item is selected afterwards.
    void SetItems(const QStringList& items);
    // The selected row, -1 when none.
    int ItemIndex() const;
    QString SelectedText() const;
    // Height of one row in pixels.
    int ItemHeight() const { return kItemHeight; }

    static constexpr int kItemHeight = 13;

signals:
    void Click();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BeginGesture(const QMouseEvent* event);
    // Chooses `row` again when the event just handled left no item chosen.
    void KeepChosen(int row);

    // The selected row and the row under the pointer when the current gesture began.
    int rowBeforeGesture_ = -1;
    int pressedRow_ = -1;
    bool inGesture_ = false;
};

// Picture area: the picture at its own size from the top-left corner, clipped to the area;
// never stretched, centred or scaled.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// Glyph button without a caption; its glyph has a normal and a disabled image.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent);
};
