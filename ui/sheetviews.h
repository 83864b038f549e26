#pragma once
// The details window's parts of the thread sheet: the limits table, the report's lines and the
// tolerance zones, as widgets.

#include "ui/sheet.h"

#include <QHash>
#include <QLabel>
#include <QStaticText>
#include <QTableView>
#include <QWidget>

namespace sheet {

// The role of a cell's text as copied: the value without the padding that aligns it.
constexpr int kPlainRole = Qt::UserRole;

class LimitsModel;

// The limits of screw and nut: a heading row per side, then one row per diameter. Cells can be
// selected with mouse and keys; Ctrl+C copies them as tab-separated text.
class LimitsView : public QTableView {
    Q_OBJECT
public:
    explicit LimitsView(QWidget* parent);

    void Show(const details::LimitTable& table);
    // The selected cells as tab-separated lines; the headings first when every row is chosen.
    QString SelectionText() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    LimitsModel* model_;
    details::LimitTable table_;
    int shownRows_ = -1;
};

// Lines of plain text, drawn from their shapes kept between repaints: the report's lines change
// a few figures at a time, and shaping every line again was a good part of an update.
class LinesLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QHash<QString, QStaticText> shaped_;
};

// The tolerance zones' picture (PaintZones), named for assistive technology.
class ZonesView : public QWidget {
    Q_OBJECT
public:
    explicit ZonesView(QWidget* parent);
    void Show(const details::LimitTable& table);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    details::LimitTable table_;
};

} // namespace sheet
