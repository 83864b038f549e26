#pragma once
// A tabbed page control whose tabs wrap onto further rows when they do not fit its width, as
// Qt's own tab widget cannot. Change() comes only from the user: a click on another tab,
// Ctrl+Tab and Ctrl+Shift+Tab, or the arrow keys while the control has the focus. Making a
// page active from code raises nothing.

#include <QStyleOptionTab>
#include <QVector>
#include <QWidget>

class TTabSheet : public QWidget {
    Q_OBJECT
public:
    TTabSheet(const QString& caption, QWidget* parent);
    const QString& Caption() const { return caption_; }

private:
    QString caption_;
};

class TPageControl : public QWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent);

    // Appends a page; its parent becomes this control.
    void AddPage(TTabSheet* page);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Page(int index) const { return pages_.value(index); }

    int ActivePageIndex() const { return active_; }
    // Makes a page active without raising Change().
    void SetActivePageIndex(int index);

    // Tab rectangles and the page area, in this control's coordinates.
    QRect TabRect(int index) const;
    QRect PageRect() const;
    int RowCount() const { return rows_; }

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Screen readers see the tabs as children of the control and can press them as a user.
    friend class TPageControlAccessible;
    friend class TPageTabAccessible;

    QStyleOptionTab TabOption(int index) const;
    void Relayout();
    void UserSelect(int index);
    void AnnounceActive();

    QVector<TTabSheet*> pages_;
    QVector<QRect> tabs_;
    int active_ = -1;
    int rows_ = 0;
    int tabHeight_ = 0;
};
