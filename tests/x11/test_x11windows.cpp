// The program's own windows as an X11 window manager sees them: what the about box asks for,
// whom it belongs to, where it opens and what a close from the window manager does.

#include "../support.h"

#include "ui/info.h"
#include "ui/szczegoly.h"
#include "ui/znajdz.h"

#include <QPointer>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <cstring>
#include <vector>

using support::Window;

namespace {

// Qt's own connection, so the window ids from winId() and the requests made here belong to the
// same client. It needs the xcb platform plugin, as nativeInterface() returns null on other
// platforms.
xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name)
{
    // The 0 asks the server to create the atom if no client has named it yet. Waiting for the
    // reply makes this a round trip.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        Connection(), xcb_intern_atom(Connection(), 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Reads at most 16 values. A property that is absent or not made of 32-bit items gives an empty
// vector, so callers can compare the result directly.
std::vector<uint32_t> Property(QWidget* window, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        Connection(),
        xcb_get_property(Connection(), 0, static_cast<xcb_window_t>(window->winId()), property, XCB_GET_PROPERTY_TYPE_ANY,
                         0, 16),
        nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: the five Motif hints arrive as 20 and give 5 values.
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

bool HasWindowManager()
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        Connection(),
        xcb_get_property(Connection(), 0, screen->root, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    // The property holds one window id, hence exactly four bytes; an absent one has length 0.
    const bool found = reply && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    return found;
}

// The child of the root that holds `window` (its frame, under a reparenting window manager).
xcb_window_t TopOf(QWidget* window)
{
    // Climbs parent by parent until the next step would be the root. For a window inside a frame
    // the answer is the frame, and for an unframed one the window itself.
    xcb_window_t current = static_cast<xcb_window_t>(window->winId());
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), current), nullptr);
        if (!tree)
            return current;
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            return current;
        current = parent;
    }
}

// Place of `window` in the root's stacking order, bottom first.
int StackingPlace(QWidget* window)
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), screen->root), nullptr);
    // Only children of the root are listed below, so a framed window has to be looked up by its
    // frame.
    const xcb_window_t top = TopOf(window);
    int place = -1;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        if (children[i] == top)
            place = i;
    std::free(tree);
    return place;
}

TForm2* OpenAboutBox(const Window& w)
{
    // Counted before the click, so that last() is known to be the box this click opened and not an
    // earlier one.
    const qsizetype before = TForm2::OpenBoxes().size();
    w.Click(w->SpeedButton1);
    if (TForm2::OpenBoxes().size() != before + 1)
        return nullptr;
    TForm2* box = TForm2::OpenBoxes().last();
    if (!QTest::qWaitForWindowExposed(box))
        return nullptr;
    return box;
}

using Opener = std::function<QWidget*(const Window&)>;

} // namespace

// The macro specialises a Qt template and so must stand outside any namespace. Without it Opener
// could not be the type of a test column.
Q_DECLARE_METATYPE(Opener)

class TestX11Windows : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetCore(); }
    // Runs after every test function and data row, even when a failed check has returned early, so
    // no box is left to upset the next count.
    void cleanup() { TForm2::DestroyAll(); }

    void aboutBoxAsksNoCaptionButtons();
    void ownWindowsStayAboveMainWindowOnTop_data();
    void ownWindowsStayAboveMainWindowOnTop();
    void findWindowClearOfTitleBar();
    void aboutBoxCentredByOuterSizes();
    void aboutBoxClosedByWindowManager();
};

void TestX11Windows::aboutBoxAsksNoCaptionButtons()
{
    support::WorkDir dir;
    Window w;
    TForm2* box = OpenAboutBox(w);
    QVERIFY(box);
    const std::vector<uint32_t> hints = Property(box, Atom("_MOTIF_WM_HINTS"));
    // The hints are flags, functions, decorations, input mode and status, in that order.
    QCOMPARE(hints.size(), std::size_t(5));
    constexpr uint32_t kFunctionsGiven = 1, kDecorationsGiven = 2;
    constexpr uint32_t kAll = 1, kMinimise = 8, kMaximise = 16, kClose = 32;
    constexpr uint32_t kMenu = 16, kMinimiseButton = 32, kMaximiseButton = 64;
    // The decorations are named, or the window manager draws its usual buttons.
    QVERIFY(hints[0] & kDecorationsGiven);
    // The "all" bit reverses the meaning of the others: 1 with 32 would ask for everything except
    // the minimise button. It must therefore be clear before the other zeros mean "no button".
    QCOMPARE(hints[2] & (kAll | kMenu | kMinimiseButton | kMaximiseButton), 0u);
    QVERIFY(hints[0] & kFunctionsGiven);
    QCOMPARE(hints[1] & (kAll | kMinimise | kMaximise | kClose), 0u);
}

void TestX11Windows::ownWindowsStayAboveMainWindowOnTop_data()
{
    QTest::addColumn<Opener>("open");
    QTest::newRow("about box") << Opener([](const Window& w) -> QWidget* { return OpenAboutBox(w); });
    QTest::newRow("details window") << Opener([](const Window& w) -> QWidget* {
        w.Click(w->DetailsButton);
        return Form3 && QTest::qWaitForWindowExposed(Form3) ? Form3 : nullptr;
    });
    QTest::newRow("find window") << Opener([](const Window& w) -> QWidget* {
        w.Click(w->FindThreadButton);
        return Form4 && QTest::qWaitForWindowExposed(Form4) ? Form4 : nullptr;
    });
}

void TestX11Windows::ownWindowsStayAboveMainWindowOnTop()
{
    QFETCH(Opener, open);
    support::WorkDir dir;
    Window w;
    w.Click(w->CheckBox3);
    // Without this flag the stacking check below would prove nothing about a main window kept on
    // top.
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QWidget* own = open(w);
    QVERIFY(own);
    // Checked before the skip, because the property is set by the program and can be read with no
    // window manager running.
    QCOMPARE(Property(own, XCB_ATOM_WM_TRANSIENT_FOR), std::vector<uint32_t>{static_cast<uint32_t>(w->winId())});
    if (!HasWindowManager())
        QSKIP("no window manager on this display to stack the windows");
    // The window manager keeps a main window that stays on top above every other window, but
    // the program's own windows above it.
    QTest::qWait(200);
    // Gives the main window its best chance to cover the other one. Both calls are requests that
    // the window manager handles later, hence the wait before the order is read.
    w->activateWindow();
    w->raise();
    QTest::qWait(200);
    QVERIFY2(StackingPlace(own) > StackingPlace(w.get()),
             qPrintable(QStringLiteral("own %1, main %2").arg(StackingPlace(own)).arg(StackingPlace(w.get()))));
}

// The find window, framed by the window manager, leaves the main window's title bar free,
// with the details window open beside the main window or not.
void TestX11Windows::findWindowClearOfTitleBar()
{
    if (!HasWindowManager())
        QSKIP("no window manager on this display to frame the windows");
    support::WorkDir dir;
    Window w;
    // The two rectangles differ only once the window manager has added its frame and Qt has heard
    // of it. Read earlier, the title bar would have no height.
    QVERIFY(QTest::qWaitFor([&] { return w->frameGeometry() != w->geometry(); }));
    const QRect main = w->frameGeometry();
    // The strip between the top of the frame and the top of the contents: a frame at y = 100 with
    // contents at 128 gives a bar 28 high.
    const QRect titleBar(main.left(), main.top(), main.width(), w->geometry().top() - main.top());
    QVERIFY(titleBar.height() > 0);
    w.Click(w->DetailsButton);
    w.Click(w->FindThreadButton);
    QVERIFY(Form4 && QTest::qWaitForWindowExposed(Form4));
    QVERIFY(QTest::qWaitFor([&] { return Form4->frameGeometry() != Form4->geometry(); }));
    QVERIFY2(!Form4->frameGeometry().intersects(titleBar),
             qPrintable(QStringLiteral("find window at %1,%2").arg(Form4->frameGeometry().left()).arg(Form4->frameGeometry().top())));
}

void TestX11Windows::aboutBoxCentredByOuterSizes()
{
    if (!HasWindowManager())
        QSKIP("no window manager on this display to frame the windows");
    support::WorkDir dir;
    Window w;
    QVERIFY(QTest::qWaitFor([&] { return w->frameGeometry() != w->geometry(); }));
    const QRect main = w->frameGeometry();
    TForm2* box = OpenAboutBox(w);
    QVERIFY(box);
    QVERIFY(QTest::qWaitFor([&] { return box->frameGeometry() != box->geometry(); }));
    const QRect outer = box->frameGeometry();
    QVERIFY2(outer.height() > box->height(), "the window manager gave the box a title bar");
    // Integer division drops half a pixel: a main frame at 100, 800 wide, and a box 301 wide give
    // 100 + 499 / 2 = 349.
    QCOMPARE(outer.topLeft(), QPoint(main.left() + (main.width() - outer.width()) / 2,
                                     main.top() + (main.height() - outer.height()) / 2));
}

void TestX11Windows::aboutBoxClosedByWindowManager()
{
    support::WorkDir dir;
    Window w;
    // QPointer turns null when the box is destroyed, so the test demands deletion and not just
    // hiding, and never touches a dead pointer.
    QPointer<TForm2> box = OpenAboutBox(w);
    QVERIFY(box);
    // What a window manager sends when its user closes the window.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(box->winId());
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the message to the client that created the
    // window, which is this program.
    xcb_send_event(Connection(), 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // Requests wait in a buffer on the client's side, so the message is pushed out before the test
    // starts waiting for its effect.
    xcb_flush(Connection());
    QVERIFY(QTest::qWaitFor([&] { return box.isNull(); }));
    QVERIFY(TForm2::OpenBoxes().isEmpty());
}

QTEST_MAIN(TestX11Windows)
#include "test_x11windows.moc"
