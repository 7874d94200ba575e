// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the real program on a private X server (Xvfb) through the XTEST
// extension, as a player at the keyboard would: Ctrl+O, the whole path of an
// existing saved game typed into the open dialog while its completion list is
// up, Enter once; then Alt+F must open the File menu at once, with nothing but
// the main window and that menu on the screen. The same through File > Save As,
// once to a new name (the start of the saved game's name, so the list is up)
// and once onto the saved game, where the overwrite question comes and Escape
// (Cancel) leaves the file as it was. With no window manager on the server,
// the driver moves the keyboard focus as one would: to each window that opens,
// and back to the main window when a dialog or box closes.
//
// The program runs in a temporary folder that also holds its HOME,
// XDG_CONFIG_HOME and XDG_RUNTIME_DIR, so the file dialog's own settings land
// there. Everything started here is stopped before the end.
//
// Usage: filedialog_x11 PROGRAM
// Exit code 0 when all is well, 77 (skipped, with the reason) when Xvfb cannot
// start or has no XTEST, 1 on any failure.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

#include "XcbHelpers.h"

#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int SkipCode = 77;

// X keysyms used here beyond printable ASCII, whose keysyms are their codes.
constexpr xcb_keysym_t KeyReturn = 0xff0d;
constexpr xcb_keysym_t KeyEscape = 0xff1b;
constexpr xcb_keysym_t KeyShift = 0xffe1;
constexpr xcb_keysym_t KeyControl = 0xffe3;
constexpr xcb_keysym_t KeyAlt = 0xffe9;

// A step that did not happen: the message says which.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Xvfb on the first free display it finds itself (-displayfd), no TCP.
class PrivateXServer {
public:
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

struct Shown {
    xcb_window_t id;
    std::string title;
    bool popup;  // override-redirect: a menu or a list, placed by the program itself
    QRect geometry;
};

class Display {
public:
    explicit Display(const QString& name)
    {
        int screenNumber = 0;
        connection_ = xcb_connect(name.toLocal8Bit().constData(), &screenNumber);
        if (xcb_connection_has_error(connection_))
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root_ = screens.data->root;
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // What a window manager does when a window is mapped or its dialog goes:
    // the keyboard goes to that window.
    void Focus(xcb_window_t window)
    {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    bool Connected() const { return !xcb_connection_has_error(connection_); }

    bool HasXTest() const
    {
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &xcb_test_id);
        return extension && extension->present;
    }

    // Every viewable window at the top of the tree: without a window manager
    // these are the program's windows, menus and popups.
    std::vector<Shown> Windows() const
    {
        std::vector<Shown> shown;
        const auto tree = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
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

    void Key(xcb_keysym_t symbol, bool press)
    {
        const auto [code, shifted] = KeyCode(symbol);
        if (shifted && press)
            Fake(XCB_KEY_PRESS, KeyCode(KeyShift).first);
        Fake(press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code);
        if (shifted && !press)
            Fake(XCB_KEY_RELEASE, KeyCode(KeyShift).first);
    }

    // One key, optionally with a modifier held, pressed and released.
    void Tap(xcb_keysym_t symbol, xcb_keysym_t modifier = 0)
    {
        if (modifier)
            Key(modifier, true);
        Key(symbol, true);
        Key(symbol, false);
        if (modifier)
            Key(modifier, false);
        // A player's pace: the program sees every key as a key of its own.
        QThread::msleep(15);
    }

    void Type(const QString& text)
    {
        for (const QChar c : text)
            Tap(c.unicode());
    }

    // Rests the pointer where no control shows a hint.
    void PointerTo(int x, int y)
    {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, static_cast<int16_t>(x),
                            static_cast<int16_t>(y), 0);
        xcb_flush(connection_);
    }

    void Close(xcb_window_t window) { CloseWindow(connection_, window); }

private:
    xcb_atom_t Atom(const char* name) const { return InternAtom(connection_, name); }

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
        std::string title = Property(window, Atom("_NET_WM_NAME"));
        return title.empty() ? Property(window, XCB_ATOM_WM_NAME) : title;
    }

    // The key code that gives symbol, and whether Shift is needed for it.
    std::pair<xcb_keycode_t, bool> KeyCode(xcb_keysym_t symbol)
    {
        if (keys_.empty()) {
            const xcb_setup_t* setup = xcb_get_setup(connection_);
            const int count = setup->max_keycode - setup->min_keycode + 1;
            const auto mapping = Own(xcb_get_keyboard_mapping_reply(
                connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<uint8_t>(count)),
                nullptr));
            if (mapping) {
                const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
                const int perCode = mapping->keysyms_per_keycode;
                for (int code = count - 1; code >= 0; --code) {
                    for (int column = std::min(perCode, 2) - 1; column >= 0; --column) {
                        if (symbols[code * perCode + column] != 0)
                            keys_[symbols[code * perCode + column]] = {
                                static_cast<xcb_keycode_t>(setup->min_keycode + code), column == 1};
                    }
                }
            }
        }
        const auto found = keys_.find(symbol);
        if (found == keys_.end())
            throw Failure("the X server's keyboard has no key for symbol " + std::to_string(symbol));
        return found->second;
    }

    void Fake(uint8_t type, xcb_keycode_t code)
    {
        xcb_test_fake_input(connection_, type, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::map<xcb_keysym_t, std::pair<xcb_keycode_t, bool>> keys_;
};

std::string Describe(const std::vector<Shown>& windows)
{
    std::string text;
    for (const Shown& window : windows)
        text += (text.empty() ? "" : ", ")
                + QStringLiteral("\"%1\" %2 at %3,%4 %5x%6")
                      .arg(QString::fromStdString(window.title), window.popup ? "popup" : "window")
                      .arg(window.geometry.x())
                      .arg(window.geometry.y())
                      .arg(window.geometry.width())
                      .arg(window.geometry.height())
                      .toStdString();
    return text.empty() ? "none" : text;
}

class Session {
public:
    Session(Display& display, QProcess& program) : display_(display), program_(program) {}

    // Waits up to a few seconds for the shown windows to satisfy test; fails
    // with what, and what is shown, when they never do.
    std::vector<Shown> WaitFor(const std::string& what, const std::function<bool(const std::vector<Shown>&)>& test,
                               int milliseconds = 10000)
    {
        const QDeadlineTimer deadline(milliseconds);
        std::vector<Shown> shown;
        for (;;) {
            shown = display_.Windows();
            if (test(shown))
                return shown;
            if (program_.state() != QProcess::Running)
                throw Failure("the program ended while waiting for " + what);
            if (deadline.hasExpired())
                throw Failure("timed out waiting for " + what + "; shown: " + Describe(shown));
            QThread::msleep(50);
        }
    }

    xcb_window_t MainWindow()
    {
        const auto shown = WaitFor("the main window", [](const std::vector<Shown>& windows) {
            return Count(windows, [](const Shown& w) { return w.title == MainTitle; }) == 1;
        }, 30000);
        return Find(shown, [](const Shown& w) { return w.title == MainTitle; });
    }

    // A new titled window besides the main window: a dialog or a box.
    Shown DialogTitled(const std::string& title)
    {
        const auto shown = WaitFor("the window \"" + title + "\"", [&](const std::vector<Shown>& windows) {
            return Count(windows, [&](const Shown& w) { return w.title == title; }) == 1;
        });
        for (const Shown& window : shown)
            if (window.title == title)
                return window;
        return {};
    }

    // The completion list: a popup besides the main window and the dialog.
    void CompletionList(const std::string& dialogTitle)
    {
        WaitFor("the completion list of \"" + dialogTitle + "\"", [&](const std::vector<Shown>& windows) {
            return windows.size() == 3 && Count(windows, [](const Shown& w) { return w.popup; }) == 1
                && Count(windows, [&](const Shown& w) { return w.title == MainTitle || w.title == dialogTitle; }) == 2;
        });
    }

    void Gone(const std::string& title)
    {
        WaitFor("\"" + title + "\" to close", [&](const std::vector<Shown>& windows) {
            return Count(windows, [&](const Shown& w) { return w.title == title; }) == 0;
        });
    }

    // Alt+F must open the File menu at once: a new popup, with nothing else
    // on the screen besides the main window. Escape closes the menu again.
    void FileMenuOpensAtOnce(const std::string& after)
    {
        const std::vector<Shown> before = display_.Windows();
        display_.Tap('f', KeyAlt);
        const auto isNew = [&before](const Shown& w) {
            return w.popup && std::none_of(before.begin(), before.end(), [&w](const Shown& b) { return b.id == w.id; });
        };
        const auto shown = WaitFor("the File menu after " + after + " (shown before Alt+F: " + Describe(before) + ")",
                                   [&isNew](const std::vector<Shown>& windows) {
            return Count(windows, isNew) == 1;
        }, 5000);
        if (shown.size() != 2)
            throw Failure("after " + after + " more than the main window and its menu are shown: " + Describe(shown));
        std::printf("after %s, Alt+F opened the File menu; shown: %s\n", after.c_str(), Describe(shown).c_str());
        display_.Tap(KeyEscape);
        WaitFor("the File menu to close", [](const std::vector<Shown>& windows) { return windows.size() == 1; });
    }

private:
    template <typename Test>
    static long Count(const std::vector<Shown>& windows, Test test)
    {
        return std::count_if(windows.begin(), windows.end(), test);
    }

    template <typename Test>
    static xcb_window_t Find(const std::vector<Shown>& windows, Test test)
    {
        const auto found = std::find_if(windows.begin(), windows.end(), test);
        return found == windows.end() ? xcb_window_t(XCB_WINDOW_NONE) : found->id;
    }

    Display& display_;
    QProcess& program_;
};

int Skip(const QString& why)
{
    std::printf("SKIP: %s\n", qPrintable(why));
    return SkipCode;
}

int Fail(const std::string& what) { return Fail(what.c_str()); }

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return Fail("usage: filedialog_x11 PROGRAM");

    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tesselo-filedialog-XXXXXX"));
    if (!folder.isValid())
        return Fail("no temporary folder");
    const QDir root(folder.path());
    for (const char* sub : {"home", "config", "runtime", "work"})
        if (!root.mkpath(QString::fromLatin1(sub)))
            return Fail("cannot make the temporary folders");
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Any bytes do: the program reads whatever the file holds.
    const QString saved = root.filePath(QStringLiteral("work/saved.tsg"));
    // Save As writes here, typed as "sav", the start of the name above.
    const QString written = root.filePath(QStringLiteral("work/sav.tsg"));
    const QByteArray savedBytes(103, '\0');
    {
        QFile file(saved);
        if (!file.open(QIODevice::WriteOnly) || file.write(savedBytes) != savedBytes.size())
            return Fail("cannot write the saved game");
    }

    PrivateXServer server;
    QString why;
    const QString displayName = server.Start(root.filePath(QStringLiteral("xvfb.log")), why);
    if (displayName.isEmpty())
        return Skip(why);
    Display display(displayName);
    if (!display.Connected())
        return Skip(QStringLiteral("cannot connect to Xvfb on ") + displayName);
    if (!display.HasXTest())
        return Skip(QStringLiteral("Xvfb has no XTEST extension"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(root.filePath(QStringLiteral("work")));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(), {});
    if (!program.waitForStarted())
        return Fail("the program did not start");

    int failures = 0;
    Session session(display, program);
    try {
        const xcb_window_t mainWindow = session.MainWindow();
        // The screen's corner lies outside the centred window: no hint shows.
        display.PointerTo(0, 0);
        display.Focus(mainWindow);

        display.Tap('o', KeyControl);
        display.Focus(session.DialogTitled("Open").id);
        display.Type(saved);
        session.CompletionList("Open");
        display.Tap(KeyReturn);
        session.Gone("Open");
        display.Focus(mainWindow);
        session.FileMenuOpensAtOnce("Open with Enter in the completion list");

        // File > Save As, a name typed with the list up, Enter once.
        const auto saveAs = [&](const QString& typed) {
            display.Tap('f', KeyAlt);
            session.WaitFor("the File menu", [](const std::vector<Shown>& windows) { return windows.size() == 2; });
            display.Tap('a');
            display.Focus(session.DialogTitled("Save As").id);
            display.Type(typed);
            session.CompletionList("Save As");
            display.Tap(KeyReturn);
        };

        // The start of the saved game's name: the list offers it, and Enter
        // saves under the name as typed, with the extension added.
        saveAs(written.chopped(4));
        session.Gone("Save As");
        display.Focus(mainWindow);
        session.FileMenuOpensAtOnce("Save As of a new name with Enter in the completion list");
        if (!QFileInfo(written).isFile())
            throw Failure("Save As did not write " + written.toStdString());

        // Onto the existing file: the overwrite question comes, and Escape
        // leaves the file as it was.
        saveAs(saved);
        const auto question = session.WaitFor("the overwrite question", [](const std::vector<Shown>& windows) {
            return std::any_of(windows.begin(), windows.end(), [](const Shown& w) { return w.title == "Confirm"; });
        });
        if (question.size() != 2)
            throw Failure("with the overwrite question up, more is shown: " + Describe(question));
        for (const Shown& window : question)
            if (window.title == "Confirm")
                display.Focus(window.id);
        display.Tap(KeyEscape);
        session.Gone("Confirm");
        display.Focus(mainWindow);
        session.FileMenuOpensAtOnce("Save As onto an existing file with Enter in the completion list");

        display.Close(mainWindow);
        if (!program.waitForFinished(10000))
            throw Failure("the program did not end after its window was closed");
        if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
            throw Failure("the program did not end with exit code 0");
    } catch (const Failure& failure) {
        failures += Fail(failure.what());
    }
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }

    QFile file(saved);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != savedBytes)
        failures += Fail("the saved game changed although the overwrite question was cancelled");
    std::printf("%s\n", failures == 0 ? "both dialogs closed completely; the window took keys at once" : "failed");
    return failures == 0 ? 0 : 1;
}
