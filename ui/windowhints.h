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

// What a secondary window must leave uncovered on the screen: the main window's title bar and
// its result rows (`rows`, in screen coordinates), inside the screen's `available` area.
struct Desk {
    QRect available;
    QRect mainFrame, mainClient;
    QRect rows;
    // The other secondary window's title bar, when it is shown: the user keeps reaching it.
    QRect otherTitle;
};

// Where a window goes and how large it is (its frame's place, its client size): at its
// `preferred` client size beside the main window where the screen has room (as Beside), else
// right of, left of, below or above it as large as the room allows down to its `minimum`, else
// over the main window's picture side, right of the rows and below the title bar; with room
// nowhere, at its minimum size in that place, kept on the screen. The frame is taken to be the
// main window's, as above.
QRect Place(const Desk& desk, const QSize& preferred, const QSize& minimum);

// The main window's desk on its screen now (Form1 must exist).
Desk MainWindowDesk();

// Places `window` (a secondary window not shown yet) by Place at its `preferred` size and its
// layout's minimum, clear of the title bar of `other` where that is shown; returns the frame's
// place it was moved to.
QPoint PlaceBesideMainWindow(QWidget* window, const QSize& preferred, const QWidget* other = nullptr);

} // namespace windowhints
