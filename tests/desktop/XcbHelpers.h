// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the X tests look at the session's X display (scripts/session.py starts
// it, with the home and runtime folders of the session, and sets DISPLAY):
// the real program started on it, and a view from outside of the windows the
// program maps (without a window manager, the server's top-level windows are
// the program's windows, menus and popups).
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include "Project.h"


#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// The program's main window title, which the X tests look for.
inline const std::string MainTitle = std::string("Tesselo V") + TesseloVersion;

// The exit code of an X test that could not run here (ctest's SKIP_RETURN_CODE).
inline constexpr int SkipCode = 77;

// An xcb reply, freed with the reply.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply)
{
    return Reply<T>(reply, &std::free);
}

// The atom of a name; XCB_ATOM_NONE when the server does not answer.
inline xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const auto reply = Own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Says why on standard error; the exit code of a failed X test.
inline int Fail(const char* what)
{
    std::fprintf(stderr, "FAIL: %s\n", what);
    return 1;
}

// Says why on standard output; the exit code of a skipped X test.
inline int Skip(const QString& why)
{
    std::printf("SKIP: %s\n", qPrintable(why));
    return SkipCode;
}

// A viewable top-level window.
struct Shown {
    xcb_window_t id;
    std::string title;
    bool popup;  // override-redirect: a menu or a list, placed by the program itself
    QRect geometry;
};

// A connection to an X server, seen from outside the program.
class XDisplay {
public:
    explicit XDisplay(const QString& name) : name_(name)
    {
        int screenNumber = 0;
        connection_ = xcb_connect(name.toLocal8Bit().constData(), &screenNumber);
        if (xcb_connection_has_error(connection_))
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        screen_ = screens.data;
    }
    ~XDisplay() { xcb_disconnect(connection_); }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool Connected() const { return !xcb_connection_has_error(connection_) && screen_; }
    // As DISPLAY names it.
    const QString& Name() const { return name_; }
    xcb_connection_t* Connection() const { return connection_; }
    xcb_window_t Root() const { return screen_->root; }
    QSize ScreenSize() const { return QSize(screen_->width_in_pixels, screen_->height_in_pixels); }

    // Every viewable window at the top of the tree.
    std::vector<Shown> Windows() const
    {
        std::vector<Shown> shown;
        const auto tree = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, Root()), nullptr));
        if (!tree)
            return shown;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const auto attributes = Own(xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            const auto geometry =
                Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, children[i]), nullptr));
            shown.push_back({children[i], Title(children[i]), attributes->override_redirect != 0,
                             geometry ? QRect(geometry->x, geometry->y, geometry->width, geometry->height) : QRect()});
        }
        return shown;
    }

    // The whole screen as it shows now; null when the server does not answer.
    QImage Screenshot() const
    {
        const xcb_window_t window = Root();
        const auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        if (!geometry)
            return {};
        const int width = geometry->width, height = geometry->height;
        const auto image = Own(xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < 4 * width * height)
            return {};
        return QImage(xcb_get_image_data(image.get()), width, height, QImage::Format_RGB32).copy();
    }

    // What a window manager does when a window is mapped or its dialog goes:
    // the keyboard goes to that window.
    void Focus(xcb_window_t window)
    {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    // Asks a window to close as its close box does (WM_DELETE_WINDOW, which
    // needs no window manager); false when the server refused. Waits until
    // the server has handled the request, so the caller may disconnect.
    bool Close(xcb_window_t window)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = InternAtom(connection_, "WM_PROTOCOLS");
        event.data.data32[0] = InternAtom(connection_, "WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_generic_error_t* error = xcb_request_check(
            connection_, xcb_send_event_checked(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                reinterpret_cast<const char*>(&event)));
        std::free(error);
        return error == nullptr;
    }

    // The sizes of the window's icon as a window manager reads them
    // (_NET_WM_ICON: width, height, then width x height pixels, for each image),
    // in the order the window gives them.
    std::vector<QSize> IconSizes(xcb_window_t window) const
    {
        std::vector<QSize> sizes;
        const auto reply = Own(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, InternAtom(connection_, "_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0,
                             1u << 22),
            nullptr));
        if (!reply || reply->format != 32)
            return sizes;
        const auto* words = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        const std::size_t count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
        for (std::size_t at = 0; at + 2 <= count;) {
            const std::size_t width = words[at], height = words[at + 1];
            sizes.emplace_back(static_cast<int>(width), static_cast<int>(height));
            at += 2 + width * height;
        }
        return sizes;
    }

    // The window's class, as docks match it to a desktop entry's
    // StartupWMClass (WM_CLASS is "instance\0class\0").
    std::string WindowClass(xcb_window_t window) const
    {
        const std::string names = Property(window, XCB_ATOM_WM_CLASS);
        const std::size_t end = names.find('\0');
        return end == std::string::npos ? std::string() : std::string(names.c_str() + end + 1);
    }

private:
    std::string Property(xcb_window_t window, xcb_atom_t property) const
    {
        const auto reply = Own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) <= 0)
            return {};
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }

    std::string Title(xcb_window_t window) const
    {
        std::string title = Property(window, InternAtom(connection_, "_NET_WM_NAME"));
        return title.empty() ? Property(window, XCB_ATOM_WM_NAME) : title;
    }

    QString name_;
    xcb_connection_t* connection_ = nullptr;
    const xcb_screen_t* screen_ = nullptr;
};

// The session's X display and the real program on it, in a temporary
// folder of the test's own; the program is stopped when this goes.
class XSession {
public:
    // The folder is named after the test.
    explicit XSession(const char* test)
        : folder_(QDir::tempPath() + QStringLiteral("/tesselo-%1-XXXXXX").arg(QLatin1String(test))),
          root_(folder_.path())
    {
    }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession()
    {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished();
        }
    }

    // 0 once connected to the display; else, having said why, the test's
    // exit code: SkipCode where there is no X display, 1 on a failure.
    int Start()
    {
        if (!folder_.isValid())
            return Fail("no temporary folder");
        const QString name = qEnvironmentVariable("DISPLAY");
        if (name.isEmpty() || !qEnvironmentVariable("TESSELO_SESSION").split(QLatin1Char(' ')).contains(QLatin1String("x11")))
            return Fail("no X display of its own: run this test through scripts/session.py (ctest does)");
        display_ = std::make_unique<XDisplay>(name);
        if (!display_->Connected())
            return Skip(QStringLiteral("cannot connect to the X display ") + name);
        return 0;
    }

    const QDir& Root() const { return root_; }
    XDisplay& Display() { return *display_; }
    QProcess& Program() { return program_; }

    // Starts the program at path in folder (the temporary folder when empty),
    // in the session's environment, its output forwarded; false when it did
    // not start.
    bool StartProgram(const QString& path, const QString& folder = {})
    {
        program_.setWorkingDirectory(folder.isEmpty() ? root_.path() : folder);
        program_.setProcessChannelMode(QProcess::ForwardedChannels);
        program_.start(QFileInfo(path).absoluteFilePath(), {});
        return program_.waitForStarted();
    }

private:
    QTemporaryDir folder_;
    QDir root_;
    std::unique_ptr<XDisplay> display_;
    QProcess program_;
};
