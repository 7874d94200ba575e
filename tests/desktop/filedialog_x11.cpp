// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the real program on the session's X display through the XTEST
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
// The program runs in a temporary folder, with the session's home, where the
// file dialog's own settings land. It is stopped before the end.
//
// Usage: filedialog_x11 PROGRAM, inside scripts/session.py
// Exit code 0 when all is well, 77 (skipped, with the reason) when the display
// cannot be reached or has no XTEST, 1 on any failure.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QThread>

#include "XcbHelpers.h"

#include <xcb/xtest.h>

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

// Keys and the pointer moved through the XTEST extension, as a player would.
class XKeyboard {
public:
    explicit XKeyboard(XDisplay& display) : connection_(display.Connection()), root_(display.Root()) {}

    bool HasXTest() const
    {
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &xcb_test_id);
        return extension && extension->present;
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

private:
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

    xcb_connection_t* connection_;
    xcb_window_t root_;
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
    Session(XDisplay& display, XKeyboard& keyboard, QProcess& program)
        : display_(display), keyboard_(keyboard), program_(program)
    {
    }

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
        keyboard_.Tap('f', KeyAlt);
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
        keyboard_.Tap(KeyEscape);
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

    XDisplay& display_;
    XKeyboard& keyboard_;
    QProcess& program_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return Fail("usage: filedialog_x11 PROGRAM");

    XSession x("filedialog");
    if (const int code = x.Start())
        return code;
    const QDir& root = x.Root();
    if (!root.mkpath(QStringLiteral("work")))
        return Fail("cannot make the temporary folders");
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

    XDisplay& display = x.Display();
    XKeyboard keyboard(display);
    if (!keyboard.HasXTest())
        return Skip(QStringLiteral("the X server has no XTEST extension"));
    QProcess& program = x.Program();
    if (!x.StartProgram(QString::fromLocal8Bit(argv[1]), root.filePath(QStringLiteral("work"))))
        return Fail("the program did not start");

    int failures = 0;
    Session session(display, keyboard, program);
    try {
        const xcb_window_t mainWindow = session.MainWindow();
        // The screen's corner lies outside the centred window: no hint shows.
        keyboard.PointerTo(0, 0);
        display.Focus(mainWindow);

        keyboard.Tap('o', KeyControl);
        display.Focus(session.DialogTitled("Open").id);
        keyboard.Type(saved);
        session.CompletionList("Open");
        keyboard.Tap(KeyReturn);
        session.Gone("Open");
        display.Focus(mainWindow);
        session.FileMenuOpensAtOnce("Open with Enter in the completion list");

        // File > Save As, a name typed with the list up, Enter once.
        const auto saveAs = [&](const QString& typed) {
            keyboard.Tap('f', KeyAlt);
            session.WaitFor("the File menu", [](const std::vector<Shown>& windows) { return windows.size() == 2; });
            keyboard.Tap('a');
            display.Focus(session.DialogTitled("Save As").id);
            keyboard.Type(typed);
            session.CompletionList("Save As");
            keyboard.Tap(KeyReturn);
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
        keyboard.Tap(KeyEscape);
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
