/*
 * Lays out, paints and operates a row or several rows of tabs above the active page, and describes
 * those tabs to assistive technology. Relayout derives the tab rectangles, the row count, the tab
 * height and the pages' geometry from the captions, the control's width and the active index;
 * painting, clicks and the accessible objects then read those stored results. Keys, clicks,
 * shortcuts and the accessible press action meet in UserSelect, which raises Change, while
 * SetActivePageIndex does the same switch silently. A change to the pages, the active index, the
 * size, the font or the style must be followed by Relayout before the rectangles are used.
 */
#include "ui/pagecontrol.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMap>
#include <QPointer>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace {

constexpr int kFrame = 2; // page border inside the page area

QAccessibleInterface* PageControlFactory(const QString& className, QObject* object);

} // namespace

// One painted tab, as assistive technology sees it: a page tab named by its caption, selected
// while its page is active; pressing it is the user's click on it.
class TPageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TPageTabAccessible(TPageControl* control, int index) : control_(control), index_(index) {}

    // The cast matters: with two base classes, the action part lies at another address than the
    // object itself, and the caller gets only a void pointer.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    // The pointer turns null when the control is destroyed, so an interface that a screen reader
    // still holds answers with empty values instead of touching a dead widget.
    bool isValid() const override { return control_ && index_ < control_->PageCount(); }
    // A tab is painted and has no QObject of its own, so TPageControlAccessible registers this
    // interface by hand and deletes it too.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(control_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? control_->Page(index_)->Caption() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // TabRect is relative to the control, whereas accessibility clients expect screen
        // coordinates.
        const QRect tab = control_->TabRect(index_);
        return QRect(control_->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        s.focusable = true;
        const bool active = control_->ActivePageIndex() == index_;
        s.selected = active;
        // Keyboard focus rests on the control as a whole; the active tab reports it on the
        // control's behalf.
        s.focused = active && control_->hasFocus();
        s.invisible = !control_->isVisible();
        s.disabled = !control_->isEnabled();
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (isValid() && name == pressAction())
            control_->UserSelect(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TPageControl> control_;
    // A position, not a page. Pages are only ever appended, so a position keeps meaning the same
    // page.
    int index_;
};

// The control: a page tab list whose children are its tabs, then its pages.
class TPageControlAccessible : public QAccessibleWidget {
public:
    explicit TPageControlAccessible(TPageControl* control) : QAccessibleWidget(control, QAccessible::PageTabList) {}
    ~TPageControlAccessible() override
    {
        // Qt's accessibility cache holds these interfaces by id, and no QObject's destruction
        // would remove them, so they go together with the control's interface.
        for (QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Tabs come first, then the widget children. With five pages, indices 0 to 4 are tabs and 5 is
    // the first widget; child, indexOfChild and AnnounceActive rely on this order.
    int childCount() const override { return Control()->PageCount() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int tabs = Control()->PageCount();
        if (index < 0)
            return nullptr;
        if (index >= tabs)
            return QAccessibleWidget::child(index - tabs);
        // A tab's interface is made at the first request and then reused, so that a client gets
        // the same object each time and indexOfChild can compare pointers.
        if (!tabs_.contains(index))
            tabs_.insert(index, QAccessible::registerAccessibleInterface(new TPageTabAccessible(Control(), index)));
        return QAccessible::accessibleInterface(tabs_.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->role() == QAccessible::PageTab) {
            for (auto it = tabs_.cbegin(); it != tabs_.cend(); ++it)
                if (QAccessible::accessibleInterface(it.value()) == child)
                    return it.key();
            return -1;
        }
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : Control()->PageCount() + widget;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The tabs are tested first because the base class finds only real widgets. It gets the
        // original screen point, not the mapped one.
        const QPoint local = Control()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < Control()->PageCount(); ++i)
            if (Control()->TabRect(i).contains(local))
                return child(i);
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override
    {
        if (Control()->hasFocus() && Control()->ActivePageIndex() >= 0)
            return child(Control()->ActivePageIndex());
        return QAccessibleWidget::focusChild();
    }

private:
    TPageControl* Control() const { return static_cast<TPageControl*>(widget()); }
    mutable QMap<int, QAccessible::Id> tabs_;
};

namespace {

QAccessibleInterface* PageControlFactory(const QString& className, QObject* object)
{
    // The string must equal the class name that Q_OBJECT records, or the control loses its tabs
    // for screen readers. Returning nullptr for other classes lets Qt ask its other factories.
    if (className == QLatin1String("TPageControl") && object && object->isWidgetType())
        return new TPageControlAccessible(static_cast<TPageControl*>(object));
    return nullptr;
}

} // namespace

TTabSheet::TTabSheet(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption)
{
    setAccessibleName(caption);
}

TPageControl::TPageControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // A static initialiser runs once, so the factory is installed once however many controls are
    // created.
    static const bool accessible = (QAccessible::installFactory(PageControlFactory), true);
    Q_UNUSED(accessible);
    auto next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // Window scope lets the keys switch pages while the focus is in some other control of the
    // window.
    next->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, this, [this] {
        if (!pages_.isEmpty())
            UserSelect((active_ + 1) % PageCount());
    });
    // Qt usually reports Shift+Tab as Backtab, hence both sequences. Adding PageCount() before
    // subtracting keeps the remainder from going negative: from page 0 of 5, (0 + 5 - 1) % 5 gives
    // 4.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)}) {
        auto previous = new QShortcut(keys, this);
        previous->setContext(Qt::WindowShortcut);
        connect(previous, &QShortcut::activated, this, [this] {
            if (!pages_.isEmpty())
                UserSelect((active_ + PageCount() - 1) % PageCount());
        });
    }
}

void TPageControl::AddPage(TTabSheet* page)
{
    page->setParent(this);
    pages_.append(page);
    // The first page added becomes active without Change; later ones stay hidden until chosen.
    if (active_ < 0)
        active_ = 0;
    Relayout();
}

void TPageControl::SetActivePageIndex(int index)
{
    if (index < 0 || index >= PageCount() || index == active_)
        return;
    active_ = index;
    Relayout();
    AnnounceActive();
}

QRect TPageControl::TabRect(int index) const
{
    // An index out of range yields an empty rectangle, which contains no point.
    return tabs_.value(index);
}

QRect TPageControl::PageRect() const
{
    return QRect(0, rows_ * tabHeight_, width(), height() - rows_ * tabHeight_);
}

// Relayout measures with this option and paintEvent draws with it, so measured and painted tabs
// agree. The control's own focus and hover flags are removed because they would otherwise mark
// every tab; paintEvent puts them back where they belong.
QStyleOptionTab TPageControl::TabOption(int index) const
{
    QStyleOptionTab tab;
    tab.initFrom(this);
    tab.text = pages_[index]->Caption();
    tab.shape = QTabBar::RoundedNorth;
    tab.position = QStyleOptionTab::Middle;
    tab.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    return tab;
}

void TPageControl::Relayout()
{
    const QFontMetrics metrics(font());
    QVector<int> widths(PageCount());
    tabHeight_ = 0;
    for (int i = 0; i < PageCount(); ++i) {
        const QStyleOptionTab tab = TabOption(i);
        // As a tab bar sizes its tabs: the text plus the style's tab spacing, then the style's own.
        const QSize text(metrics.horizontalAdvance(tab.text) +
                             style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &tab, this),
                         metrics.height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &tab, this));
        const QSize size = style()->sizeFromContents(QStyle::CT_TabBarTab, &tab, text, this);
        // A caption wider than the control gets a row to itself at the full width instead of
        // running past the edge.
        widths[i] = qMin(size.width(), width());
        tabHeight_ = qMax(tabHeight_, size.height());
    }
    // Rows as low as the text allows, so that two rows leave the page its room.
    tabHeight_ = qMin(tabHeight_, metrics.height() + 8);

    // Fill rows greedily in page order; with more than one row every row is widened to the
    // full width, and the row of the active tab lies next to the page, as users of wrapped tabs
    // know it.
    QVector<QVector<int>> rows;
    int used = 0;
    // In a control 300 wide, tabs of 120, 100, 90 and 80 give two rows: 120 + 100 fits, adding 90
    // would make 310, so 90 and 80 start the second.
    for (int i = 0; i < PageCount(); ++i) {
        if (rows.isEmpty() || (used + widths[i] > width() && !rows.last().isEmpty())) {
            rows.append(QVector<int>());
            used = 0;
        }
        rows.last().append(i);
        used += widths[i];
    }
    rows_ = static_cast<int>(rows.size());
    int activeRow = 0;
    for (int r = 0; r < rows_; ++r)
        if (rows[r].contains(active_))
            activeRow = r;

    tabs_.resize(PageCount());
    // With three rows and the active tab in row 0, row 0 is shown at (0 - 0 - 1 + 6) % 3 = 2, the
    // bottom, row 1 at 0 and row 2 at 1. Adding twice the row count keeps the left operand
    // positive.
    for (int r = 0; r < rows_; ++r) {
        // Rows after the active one move up; the active row goes to the bottom.
        const int shown = (r - activeRow - 1 + 2 * rows_) % rows_;
        int natural = 0;
        for (int i : rows[r])
            natural += widths[i];
        const bool stretch = rows_ > 1;
        int extra = stretch ? qMax(0, width() - natural) : 0;
        int x = 0;
        const int count = static_cast<int>(rows[r].size());
        for (int j = 0; j < count; ++j) {
            const int i = rows[r][j];
            // Dividing what is left by the tabs still to come spreads the remainder: 10 spare
            // pixels over three tabs become 3, 3 and 4, with none lost to rounding.
            const int share = extra / (count - j);
            extra -= share;
            const int w = (stretch && j == count - 1) ? width() - x : widths[i] + share;
            tabs_[i] = QRect(x, shown * tabHeight_, w, tabHeight_);
            x += w;
        }
    }

    // PageRect reads rows_ and tabHeight_, so this must come after both are final.
    const QRect area = PageRect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    for (int i = 0; i < PageCount(); ++i) {
        pages_[i]->setGeometry(area);
        pages_[i]->setVisible(i == active_);
    }
    update();
}

void TPageControl::UserSelect(int index)
{
    if (index < 0 || index >= PageCount() || index == active_)
        return;
    // Read before Relayout, because hiding the old page makes Qt move the focus away from a
    // control on it.
    QWidget* focused = window()->focusWidget();
    active_ = index;
    Relayout();
    AnnounceActive();
    // Raised once the new page is laid out, so handlers see the new index. The focus test follows
    // it because a handler may disable the focused control.
    emit Change();
    // The keys that switch pages keep the focus on the tabs, and a control that the new page
    // hides or disables hands it to the tabs, not to whatever control comes next.
    if (focused == this || (focused && (!focused->isVisible() || !focused->isEnabled())))
        setFocus(Qt::OtherFocusReason);
}

void TPageControl::AnnounceActive()
{
    // As a tab bar tells a screen reader: the newly selected tab, and the focus on it.
    if (!QAccessible::isActive())
        return;
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        // The active index serves directly as the child index, since the tabs are the first
        // children.
        focus.setChild(active_);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(active_);
    QAccessible::updateAccessibility(&selection);
}

void TPageControl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);

    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = PageRect();
    frame.shape = QTabBar::RoundedNorth;
    // The frame leaves a gap under the active tab, so the tab and its page read as one.
    frame.tabBarRect = QRect(0, 0, width(), rows_ * tabHeight_);
    frame.tabBarSize = frame.tabBarRect.size();
    // Without pages active_ is -1 and there is no rectangle to take.
    if (active_ >= 0)
        frame.selectedTabRect = tabs_[active_];
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);

    for (int i = 0; i < PageCount(); ++i) {
        QStyleOptionTab tab = TabOption(i);
        tab.rect = tabs_[i];
        tab.row = tabs_[i].top() / qMax(1, tabHeight_);
        if (i == active_) {
            tab.state |= QStyle::State_Selected;
            if (hasFocus())
                tab.state |= QStyle::State_HasFocus;
        }
        if (underMouse() && tabs_[i].contains(mapFromGlobal(QCursor::pos())))
            tab.state |= QStyle::State_MouseOver;
        // Some styles paint a selected tab past its rectangle to join it to the page; keep that to
        // the seam, not over the page's contents.
        painter.save();
        // The clip is set between save and restore so that it does not also cut off the next tab
        // or the focus rectangle.
        painter.setClipRect(tabs_[i].adjusted(0, 0, 0, kFrame + 1));
        painter.drawControl(QStyle::CE_TabBarTab, tab);
        painter.restore();
        if (i == active_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = tabs_[i].adjusted(3, 3, -3, -2);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
}

void TPageControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < PageCount(); ++i) {
        if (tabs_[i].contains(event->position().toPoint())) {
            // Taking the focus first makes UserSelect find it on the control and leave it there.
            setFocus(Qt::MouseFocusReason);
            UserSelect(i);
            return;
        }
    }
}

void TPageControl::keyPressEvent(QKeyEvent* event)
{
    if (pages_.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    // Arrow keys stop at the first and last page, unlike the Ctrl+Tab shortcuts, which wrap round.
    // At an end UserSelect gets the active index again and does nothing.
    case Qt::Key_Up: UserSelect(qMax(0, active_ - 1)); break;
    case Qt::Key_Right:
    case Qt::Key_Down: UserSelect(qMin(PageCount() - 1, active_ + 1)); break;
    case Qt::Key_Home: UserSelect(0); break;
    case Qt::Key_End: UserSelect(PageCount() - 1); break;
    default: QWidget::keyPressEvent(event);
    }
}

void TPageControl::resizeEvent(QResizeEvent*)
{
    Relayout();
}

void TPageControl::changeEvent(QEvent* event)
{
    // Tab sizes come from the font metrics and the style, so either change makes the stored
    // rectangles stale.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Relayout();
    QWidget::changeEvent(event);
}
