/*
 * Ties secondary windows to the main window and works out where they go on the screen.
 * PlaceBesideMainWindow takes a Desk read from the live main window by MainWindowDesk, hands it to
 * Place, which tries Beside first, and applies the answer to the widget. CentredOver, Beside and
 * Place compute on the rectangles passed in and touch no window. Throughout, sizes are turned from
 * client to outer by adding the main window's frame margins, and back by subtracting them.
 */
#include "ui/windowhints.h"

#include "ui/main.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#ifdef TARNEX_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace windowhints {

namespace {

#ifdef TARNEX_HAVE_XCB
// Gives null when there is no application object or Qt runs on a platform other than X11, so
// callers must test it. The connection is Qt's own and is not to be closed here.
xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create the atom if no client has named it yet. Waiting for the
    // reply is a round trip to the server.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The reply is malloc'ed by xcb and belongs to the caller; free accepts the null of a failed
    // request.
    std::free(reply);
    return atom;
}
#endif

} // namespace

void BelongToMainWindow(QWidget* window)
{
    if (!Form1 || !window)
        return;
    // Asking for winId makes Qt create the native window; until then windowHandle would return
    // null, for the main window as well.
    window->winId();
    Form1->winId();
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    handle->setTransientParent(Form1->windowHandle());
}

void AskNoCaptionButtons(QWidget* window)
{
#ifdef TARNEX_HAVE_XCB
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window)
        return;
    const xcb_atom_t atom = Atom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;
    // Qt asks for moving and resizing only and leaves the decorations to the window manager,
    // which then draws its usual buttons. Name the decorations: border and title, nothing more.
    enum : std::uint32_t { kFunctions = 1, kDecorations = 2 };
    enum : std::uint32_t { kMove = 4 };
    enum : std::uint32_t { kBorder = 2, kTitle = 8 };
    // Five 32-bit words: flags, functions, decorations, input mode and status. Here they are 3, 4,
    // 10, 0, 0; the flags tell the window manager that only the second and third words count.
    const std::array<std::uint32_t, 5> hints = {kFunctions | kDecorations, kMove, kBorder | kTitle, 0, 0};
    // Replaces the whole property, including what Qt may have written there. The length is counted
    // in 32-bit items, not bytes, and winId creates the native window if needed.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom, atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    // xcb only queues requests; the flush sends this one now instead of leaving it in the buffer.
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

QPoint CentredOver(const QRect& mainFrame, const QRect& mainClient, const QSize& box)
{
    // With a main frame 800 wide around a client 790 wide, a box of 300 counts as 310; a main
    // window at x = 100 then puts it at 100 + (800 - 310) / 2 = 345.
    const QSize frame = box + (mainFrame.size() - mainClient.size());
    return QPoint(qMax(0, mainFrame.left() + (mainFrame.width() - frame.width()) / 2),
                  qMax(0, mainFrame.top() + (mainFrame.height() - frame.height()) / 2));
}

QPoint Beside(const QRect& mainFrame, const QRect& mainClient, const QSize& box, const QRect& available)
{
    const QSize frame = box + (mainFrame.size() - mainClient.size());
    const int gap = 4;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. A frame wider than the area therefore starts at its left edge.
    auto clampX = [&](int x) {
        return std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
    };
    auto clampY = [&](int y) {
        return std::clamp(y, available.top(), std::max(available.top(), available.bottom() + 1 - frame.height()));
    };
    // QRect::right() is the last pixel inside, so the difference is the count of free pixels. With
    // the area ending at 1919 and the main window at 999, the room is 916; a frame that wide
    // starts at 1004 and ends exactly at 1919.
    const int roomRight = available.right() - mainFrame.right() - gap;
    const int roomLeft = mainFrame.left() - available.left() - gap;
    const int roomBelow = available.bottom() - mainFrame.bottom() - gap;
    const bool tallEnough = frame.height() <= available.height();
    const bool wideEnough = frame.width() <= available.width();
    if (tallEnough && roomRight >= frame.width())
        return {mainFrame.right() + 1 + gap, clampY(mainFrame.top())};
    if (tallEnough && roomLeft >= frame.width())
        return {mainFrame.left() - gap - frame.width(), clampY(mainFrame.top())};
    if (wideEnough && roomBelow >= frame.height())
        return {clampX(mainFrame.left()), mainFrame.bottom() + 1 + gap};
    // No side has room: the one with the most, overlapping the main window's body at worst.
    QPoint place;
    // Compares how much of the frame each side could show: for a frame of 500 by 400, 200 pixels
    // at the right give 80000 and 150 below give 75000, so right wins. A tie goes to right, then
    // left.
    const int most = std::max({roomRight * frame.height(), roomLeft * frame.height(), roomBelow * frame.width()});
    if (most == roomRight * frame.height())
        place = {clampX(mainFrame.right() + 1 + gap), clampY(mainFrame.top())};
    else if (most == roomLeft * frame.height())
        place = {clampX(mainFrame.left() - gap - frame.width()), clampY(mainFrame.top())};
    else
        place = {clampX(mainFrame.left()), clampY(mainFrame.bottom() + 1 + gap)};
    const QRect titleBar(mainFrame.topLeft(), QPoint(mainFrame.right(), mainClient.top() - 1));
    if (QRect(place, frame).intersects(titleBar))
        place.setY(std::max(place.y(), mainClient.top()));
    return place;
}

QRect Place(const Desk& desk, const QSize& preferred, const QSize& minimum)
{
    const QSize margins = desk.mainFrame.size() - desk.mainClient.size();
    const QSize want = preferred.expandedTo(minimum) + margins;
    const QSize least = minimum + margins;
    const QRect& screen = desk.available;
    const QRect& main = desk.mainFrame;
    const QRect titleBar(main.topLeft(), QPoint(main.right(), desk.mainClient.top() - 1));
    // The test a place must pass before it is accepted. An otherTitle left as a null QRect
    // intersects nothing, so it sets no condition.
    const auto clear = [&](const QRect& frame) {
        return screen.contains(frame) && !frame.intersects(titleBar) && !frame.intersects(desk.rows) &&
               !frame.intersects(desk.otherTitle);
    };
    // The search works on outer rectangles, while callers get the frame's corner with the client
    // size.
    const auto result = [&](const QRect& frame) { return QRect(frame.topLeft(), frame.size() - margins); };

    // Room for the whole window beside the main window.
    const QRect beside(Beside(main, desk.mainClient, preferred.expandedTo(minimum), screen), want);
    // Beside also answers when no side has room, with a place that may overlap the main window, so
    // its result is checked here before use.
    if (clear(beside) && !beside.intersects(main))
        return result(beside);

    // The rooms clear of the main window, then the one over its picture side, right of the
    // rows and below the title bar; in each, the window as large as it can be, level with the
    // main window's top where the room allows.
    const int gap = 4;
    enum class Side { Right, Left, Below, Above, Picture };
    const std::pair<Side, QRect> rooms[] = {
        {Side::Right, QRect(QPoint(main.right() + 1 + gap, screen.top()), screen.bottomRight())},
        {Side::Left, QRect(screen.topLeft(), QPoint(main.left() - 1 - gap, screen.bottom()))},
        {Side::Below, QRect(QPoint(screen.left(), main.bottom() + 1 + gap), screen.bottomRight())},
        {Side::Above, QRect(screen.topLeft(), QPoint(screen.right(), main.top() - 1 - gap))},
        // A gap below the title bar too: a window manager may frame the window a little taller
        // than the main window, which the place assumes.
        {Side::Picture, QRect(QPoint(std::max(screen.left(), desk.rows.right() + 1 + gap),
                                     std::max(screen.top(), desk.mainClient.top() + gap)),
                              screen.bottomRight())},
    };
    for (const auto& [side, room] : rooms) {
        // A main window near or past a screen edge gives a room of tiny or negative size, which is
        // dropped here. Past this test the bounded size is no less than the least one and fits the
        // room, so the clamps below have valid bounds.
        if (room.width() < least.width() || room.height() < least.height())
            continue;
        const QSize size = want.boundedTo(room.size());
        const int levelX = std::clamp(main.left(), room.left(), room.right() + 1 - size.width());
        const int levelY = std::clamp(main.top(), room.top(), room.bottom() + 1 - size.height());
        QPoint at;
        switch (side) {
        case Side::Right: at = {room.left(), levelY}; break;
        case Side::Left: at = {room.right() + 1 - size.width(), levelY}; break;
        case Side::Below: at = {levelX, room.top()}; break;
        case Side::Above: at = {levelX, room.bottom() + 1 - size.height()}; break;
        // Over the picture side the window keeps to the screen's right edge, covering least.
        case Side::Picture: at = {room.right() + 1 - size.width(), levelY}; break;
        }
        if (clear(QRect(at, size)))
            return result(QRect(at, size));
        // Below the other window's title bar, as tall as the room then allows.
        if (QRect(at, size).intersects(desk.otherTitle)) {
            // One more try in the same room. If the other title bar ends at 130 and the room at
            // 1079, the window starts at 135 and can be at most 945 tall; below the least height
            // the next room is tried.
            at.setY(desk.otherTitle.bottom() + 1 + gap);
            const QSize lower(size.width(), std::min(size.height(), room.bottom() + 1 - at.y()));
            if (lower.height() >= least.height() && clear(QRect(at, lower)))
                return result(QRect(at, lower));
        }
    }
    // Room nowhere: the least size over the picture side, on the screen.
    const int x = std::clamp(desk.rows.right() + 1 + gap, screen.left(),
                             std::max(screen.left(), screen.right() + 1 - least.width()));
    // This last place is not tested by clear, so it may cover the rows or a title bar. The max
    // again keeps the clamp valid when the screen is smaller than the window.
    const int y = std::clamp(desk.mainClient.top() + gap, screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - least.height()));
    return QRect(QPoint(x, y), minimum);
}

Desk MainWindowDesk()
{
    const QScreen* screen = Form1->screen();
    // The group box knows its position only relative to its parent, so it is mapped to screen
    // coordinates to be comparable with the frames.
    const QRect rows(Form1->GroupBox1->mapToGlobal(QPoint(0, 0)), Form1->GroupBox1->size());
    // Without a screen a 1024 by 768 area is assumed. The last rectangle, the other window's title
    // bar, stays null until the caller fills it.
    return {screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768), Form1->frameGeometry(), Form1->geometry(),
            rows, QRect()};
}

QPoint PlaceBesideMainWindow(QWidget* window, const QSize& preferred, const QWidget* other)
{
    Desk desk = MainWindowDesk();
    if (other != nullptr && other->isVisible())
        desk.otherTitle = QRect(other->frameGeometry().topLeft(),
                                QPoint(other->frameGeometry().right(), other->geometry().top() - 1));
    const QRect place = Place(desk, preferred, window->minimumSizeHint());
    // In Qt, resize takes the client size and move the frame's corner, which is just the pair that
    // Place returns.
    window->resize(place.size());
    window->move(place.topLeft());
    return place.topLeft();
}

} // namespace windowhints
