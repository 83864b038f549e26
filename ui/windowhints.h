#pragma once
// What the program's own small windows ask of the window manager: to stay with the main window,
// and (the about box) to have a title but no caption buttons.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace windowhints {

// Makes `window` a transient window of the main window: the window manager keeps it above the
// main window whatever the main window's stacking (also when that stays on top), while its
// owner stays the application. Creates the window's native window if it has none yet. On X11
// Qt names the transient parent to the window manager for dialog and tool windows only, so
// `window` must be of type Qt::Dialog or Qt::Tool.
void BelongToMainWindow(QWidget* window);

// Asks the window manager for a title bar and a border, no system menu and no close, minimise or
// maximise button, and only moving. Call before the window is first shown; where the window
// system has no such request (not X11) it does nothing.
void AskNoCaptionButtons(QWidget* window);

// Where a window of client size `box` goes to be centred over the main window: both windows
// measured by their outer sizes, the box's frame taken to be as wide as the main window's (the
// box is not framed until it is first shown). Negative places are raised to 0.
QPoint CentredOver(const QRect& mainFrame, const QRect& mainClient, const QSize& box);

// Where a window of client size `box` goes beside the main window, inside the screen's
// `available` area: right of it where that has room, else left, else below; with room nowhere,
// the side with the most, kept inside the area and clear of the main window's title bar. The
// box's frame is taken to be the main window's, as above; the place is that of the frame.
QPoint Beside(const QRect& mainFrame, const QRect& mainClient, const QSize& box, const QRect& available);

// Where a window of outer size `frame` goes beside the main window and a little lower (40 px),
// so that a window opened at the main window's top stays in sight: right of it where the
// `available` area has room, else below it as far as the area allows, never above the top of
// the main window's client area (`mainClientTop`), so never over its title bar.
QPoint BesideLower(const QRect& mainFrame, int mainClientTop, const QSize& frame, const QRect& available);

} // namespace windowhints
