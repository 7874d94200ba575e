// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the real program on an X server, waits for its main window, saves a
// screenshot of the whole screen and closes the window the way its close box
// does (WM_DELETE_WINDOW, which needs no window manager), then checks that the
// program ended with exit code 0. Prints what it found; exits non-zero on any
// failure.
//
// Usage: startup_x11 PROGRAM SCREENSHOT.png
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

#include "XcbHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The client area's bottom-left corner is bare window background.
constexpr QRgb Teal = 0xff008080;

// Thin wrapper over one X connection. Both pointers must be set before any method is called, and
// the struct never disconnects, so main does that itself. Each query sends a request and at once
// waits for its reply; an error gives a null reply, which every method turns into an empty, false
// or skipped result.
struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_screen_t* screen = nullptr;

    xcb_atom_t Atom(const char* name) const { return InternAtom(connection, name); }

    std::string Title(xcb_window_t window) const
    {
        // The UTF-8 name is asked for first and WM_NAME is the fallback. The cast gives both list
        // elements one type, as the braced list needs.
        for (const xcb_atom_t property : {Atom("_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            // The length limit counts four-byte units, so 256 reads at most 1024 bytes of a title.
            const auto reply = Own(xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                nullptr));
            // The value is not null-terminated, so the string is built from its length in bytes.
            if (reply && xcb_get_property_value_length(reply.get()) > 0)
                return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                   static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
        }
        return {};
    }

    bool Viewable(xcb_window_t window) const
    {
        const auto reply = Own(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
        // Viewable is stricter than mapped: all ancestors must be mapped too, so a child of a
        // hidden window does not count.
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Every viewable window with a title, searched through the whole tree so
    // that it works with or without a window manager's frames.
    void Titled(xcb_window_t parent, std::vector<std::pair<xcb_window_t, std::string>>& found) const
    {
        // A window can vanish between being listed and being queried. The null reply then ends
        // this branch only, and the search goes on with its siblings.
        const auto tree = Own(xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr));
        if (!tree)
            return;
        // This array lies inside the reply, so tree must outlive the loop.
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const std::string title = Title(children[i]);
            if (!title.empty() && Viewable(children[i]))
                found.emplace_back(children[i], title);
            // Done for untitled children as well, because a titled window may sit inside an
            // untitled one.
            Titled(children[i], found);
        }
    }

    QRect Geometry(xcb_window_t window) const
    {
        const auto geometry =
            Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        // The geometry reply gives a position relative to the parent, which may be a frame;
        // translating the window's own 0,0 gives its place on the root.
        const auto onRoot = Own(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, screen->root, 0, 0), nullptr));
        if (!geometry || !onRoot)
            return {};
        return QRect(onRoot->dst_x, onRoot->dst_y, geometry->width, geometry->height);
    }

    QImage Screenshot() const
    {
        const auto image = Own(xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels,
                          screen->height_in_pixels, ~0u),
            nullptr));
        // The image is read as four bytes per pixel, so a shorter reply would be read past its
        // end. A 1024 x 768 screen needs 3145728 bytes.
        if (!image || xcb_get_image_data_length(image.get()) < 4 * screen->width_in_pixels * screen->height_in_pixels)
            return {};
        // This QImage only borrows the reply's bytes; copy() gives the result its own before the
        // reply goes out of scope.
        return QImage(xcb_get_image_data(image.get()), screen->width_in_pixels, screen->height_in_pixels,
                      QImage::Format_RGB32)
            .copy();
    }

    void Close(xcb_window_t window) const { CloseWindow(connection, window); }
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return Fail("usage: startup_x11 PROGRAM SCREENSHOT.png");

    int screenNumber = 0;
    Display display;
    display.connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for.
    if (xcb_connection_has_error(display.connection))
        return Fail("cannot connect to the X server");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(display.connection));
    // The screen list can only be walked in order; display ":0.1" sets screenNumber to 1, which
    // takes one step.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    display.screen = screens.data;

    // On an early return the QProcess destructor kills a program that is still running.
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QString::fromLocal8Bit(argv[1]), {});
    if (!program.waitForStarted())
        return Fail("the program did not start");

    // Wait for the main window, then for its contents to be drawn.
    xcb_window_t window = XCB_WINDOW_NONE;
    std::vector<std::pair<xcb_window_t, std::string>> titled;
    QRect geometry;
    QImage screenshot;
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && program.state() == QProcess::Running) {
        // Titled only appends, so without this a window would be listed again on each pass. The
        // last pass's list is checked after the loop.
        titled.clear();
        display.Titled(display.screen->root, titled);
        for (const auto& [id, title] : titled)
            if (title == MainTitle)
                window = id;
        if (window != XCB_WINDOW_NONE) {
            geometry = display.Geometry(window);
            screenshot = display.Screenshot();
            // QRect's bottom is y + height - 1: a window at 100,50 and 648 high has its corner at
            // 100,697, and the pixel tested is 102,695.
            const QPoint bottomLeft = geometry.bottomLeft() + QPoint(2, -2);
            if (!screenshot.isNull() && screenshot.rect().contains(bottomLeft)
                && screenshot.pixel(bottomLeft) == Teal)
                break;
        }
        QThread::msleep(100);
    }
    if (window == XCB_WINDOW_NONE)
        return Fail("no window titled \"Tesselo V1.2\" appeared");
    // The picture is saved before the checks below, so it is there to look at when they fail.
    if (screenshot.isNull() || !screenshot.save(QString::fromLocal8Bit(argv[2])))
        return Fail("could not save the screenshot");

    std::printf("window \"%s\" at %d,%d, client size %d x %d, on a %d x %d screen; screenshot %s\n", MainTitle,
                geometry.x(), geometry.y(), geometry.width(), geometry.height(), display.screen->width_in_pixels,
                display.screen->height_in_pixels, argv[2]);
    // From here most failed checks are added up instead of returning, so one run reports them all.
    int failures = 0;
    for (const auto& [id, title] : titled) {
        std::printf("shown window: \"%s\"\n", title.c_str());
        if (title != MainTitle)
            failures += Fail("a window other than the main window is shown at start-up");
    }
    // Tested again because the loop can also end without having seen teal.
    if (screenshot.pixel(geometry.bottomLeft() + QPoint(2, -2)) != Teal)
        failures += Fail("the client area is not drawn in teal");
    if (geometry.width() != 822 || geometry.height() < 648)
        failures += Fail("the client area is not 822 pixels wide and at least 648 high");
    // Without a window manager there is no frame, so centring is exact.
    const int centredX = (display.screen->width_in_pixels - geometry.width()) / 2;
    const int centredY = (display.screen->height_in_pixels - geometry.height()) / 2;
    // On a 1024 x 768 screen, an 822 x 648 window belongs at 101,60; one pixel either way is
    // accepted.
    if (qAbs(geometry.x() - centredX) > 1 || qAbs(geometry.y() - centredY) > 1)
        failures += Fail("the window is not centred on the screen");

    display.Close(window);
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
        return Fail("the program did not end after its window was closed");
    }
    // The exit code means nothing after a crash, so the exit status is tested first.
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        failures += Fail("the program did not end with exit code 0");
    xcb_disconnect(display.connection);
    std::printf("%s\n", failures == 0 ? "started, shown and closed with exit code 0" : "failed");
    return failures == 0 ? 0 : 1;
}
