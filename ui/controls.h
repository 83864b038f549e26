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

// Pitch list with single selection. Click() comes from the user only: a click on an item (the
// selected one too) or a keyboard move of the selection.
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
    void keyPressEvent(QKeyEvent* event) override;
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
