#include "ui/windowhints.h"

#include "ui/main.h"

#include <QGuiApplication>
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
xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
#endif

} // namespace

void BelongToMainWindow(QWidget* window)
{
    if (!Form1 || !window)
        return;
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
    const std::array<std::uint32_t, 5> hints = {kFunctions | kDecorations, kMove, kBorder | kTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom, atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

QPoint CentredOver(const QRect& mainFrame, const QRect& mainClient, const QSize& box)
{
    const QSize frame = box + (mainFrame.size() - mainClient.size());
    return QPoint(qMax(0, mainFrame.left() + (mainFrame.width() - frame.width()) / 2),
                  qMax(0, mainFrame.top() + (mainFrame.height() - frame.height()) / 2));
}

QPoint Beside(const QRect& mainFrame, const QRect& mainClient, const QSize& box, const QRect& available)
{
    const QSize frame = box + (mainFrame.size() - mainClient.size());
    const int gap = 4;
    auto clampX = [&](int x) {
        return std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
    };
    auto clampY = [&](int y) {
        return std::clamp(y, available.top(), std::max(available.top(), available.bottom() + 1 - frame.height()));
    };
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

QPoint BesideLower(const QRect& mainFrame, int mainClientTop, const QSize& frame, const QRect& available)
{
    QPoint at(mainFrame.right() + 8, mainFrame.top() + 40);
    if (at.x() + frame.width() > available.right()) {
        at = QPoint(mainFrame.left(), mainFrame.bottom() + 8);
        if (at.y() + frame.height() > available.bottom())
            at.setY(std::max(mainClientTop, available.bottom() - frame.height()));
        if (at.x() + frame.width() > available.right())
            at.setX(std::max(available.left(), available.right() - frame.width()));
    }
    return at;
}

} // namespace windowhints
