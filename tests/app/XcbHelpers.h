// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way the tests that drive the real program on an X server start that
// server and look at it: a private Xvfb in the test's temporary folder, the
// program's environment pointing there, and a view from outside of the
// windows the program maps (without a window manager, the server's top-level
// windows are the program's windows, menus and popups).
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include "Project.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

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

// Xvfb, 1280 x 1024, on the first free display it finds itself (-displayfd),
// no TCP; stopped when this goes.
class PrivateXServer {
public:
    PrivateXServer() = default;
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    ~PrivateXServer()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }

    // The display name (":N"), or empty with the reason in why. The server's
    // messages go to log.
    QString Start(const QString& log, QString& why)
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            why = QStringLiteral("no pipe for Xvfb's display number");
            return {};
        }
        // The write end stays open across exec in Xvfb only.
        const int writeEnd = fcntl(fds[1], F_DUPFD, 3);
        ::close(fds[1]);
        server_.setProgram(QStringLiteral("Xvfb"));
        server_.setArguments({QStringLiteral("-displayfd"), QString::number(writeEnd), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setStandardOutputFile(log);
        server_.start();
        const bool started = server_.waitForStarted(10000);
        ::close(writeEnd);
        QByteArray number;
        if (started) {
            const QDeadlineTimer deadline(20000);
            pollfd reader{fds[0], POLLIN, 0};
            while (!number.endsWith('\n') && !deadline.hasExpired()
                   && poll(&reader, 1, static_cast<int>(deadline.remainingTime())) > 0) {
                char buffer[16];
                const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
                if (got <= 0)
                    break;
                number.append(buffer, got);
            }
        }
        ::close(fds[0]);
        if (number.trimmed().isEmpty()) {
            server_.waitForFinished(100);
            QFile messages(log);
            why = started && messages.open(QIODevice::ReadOnly)
                      ? QStringLiteral("Xvfb gave no display: ") + QString::fromLocal8Bit(messages.readAll()).trimmed()
                      : QStringLiteral("Xvfb could not be run: ") + server_.errorString();
            return {};
        }
        return QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

private:
    QProcess server_;
};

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
        const QSize size = ScreenSize();
        const auto image = Own(xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, Root(), 0, 0, static_cast<uint16_t>(size.width()),
                          static_cast<uint16_t>(size.height()), ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < 4 * size.width() * size.height())
            return {};
        return QImage(xcb_get_image_data(image.get()), size.width(), size.height(), QImage::Format_RGB32).copy();
    }

    // What a window manager does when a window is mapped or its dialog goes:
    // the keyboard goes to that window.
    void Focus(xcb_window_t window)
    {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    // Asks a window to close as its close box does (WM_DELETE_WINDOW, which
    // needs no window manager).
    void Close(xcb_window_t window)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = InternAtom(connection_, "WM_PROTOCOLS");
        event.data.data32[0] = InternAtom(connection_, "WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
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

// A private X server in a temporary folder of its own, and the real program
// on it with HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR in that folder; the
// program, then the server, are stopped when this goes.
class PrivateXSession {
public:
    // The folder is named after the test.
    explicit PrivateXSession(const char* test)
        : folder_(QDir::tempPath() + QStringLiteral("/tesselo-%1-XXXXXX").arg(QLatin1String(test))),
          root_(folder_.path())
    {
    }
    PrivateXSession(const PrivateXSession&) = delete;
    PrivateXSession& operator=(const PrivateXSession&) = delete;
    ~PrivateXSession()
    {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished();
        }
    }

    // 0 once the server is up and connected; else, having said why, the
    // test's exit code: SkipCode where the server cannot start, 1 on a failure.
    int Start()
    {
        if (!folder_.isValid())
            return Fail("no temporary folder");
        for (const char* sub : {"home", "config", "runtime"})
            if (!root_.mkpath(QString::fromLatin1(sub)))
                return Fail("cannot make the temporary folders");
        QFile::setPermissions(root_.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QString why;
        const QString name = server_.Start(root_.filePath(QStringLiteral("xvfb.log")), why);
        if (name.isEmpty())
            return Skip(why);
        display_ = std::make_unique<XDisplay>(name);
        if (!display_->Connected())
            return Skip(QStringLiteral("cannot connect to Xvfb on ") + name);
        return 0;
    }

    const QDir& Root() const { return root_; }
    XDisplay& Display() { return *display_; }
    QProcess& Program() { return program_; }

    // Starts the program at path in folder (the temporary folder when empty),
    // its output forwarded; false when it did not start.
    bool StartProgram(const QString& path, const QString& folder = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_->Name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), root_.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root_.filePath(QStringLiteral("runtime")));
        environment.remove(QStringLiteral("SESSION_MANAGER"));
        program_.setProcessEnvironment(environment);
        program_.setWorkingDirectory(folder.isEmpty() ? root_.path() : folder);
        program_.setProcessChannelMode(QProcess::ForwardedChannels);
        program_.start(QFileInfo(path).absoluteFilePath(), {});
        return program_.waitForStarted();
    }

private:
    QTemporaryDir folder_;
    QDir root_;
    PrivateXServer server_;
    std::unique_ptr<XDisplay> display_;
    QProcess program_;
};
