// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the real program on the session's X display, waits for its main
// window, saves a screenshot of the whole screen and closes the window the
// way its close box does (WM_DELETE_WINDOW, which needs no window manager),
// then checks that the program ended with exit code 0. On the way it checks the
// window's size, place, class and the sizes of its icon. Prints what it found.
//
// Usage: startup_x11 PROGRAM SCREENSHOT.png WM_CLASS, inside scripts/session.py
// Exit code 0 when all is well, 77 (skipped, with the reason) when the display
// cannot be reached, 1 on any failure.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

#include "XcbHelpers.h"

#include <cstdio>
#include <vector>

namespace {

// The client area's bottom-left corner is bare window background.
constexpr QRgb Teal = 0xff008080;

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return Fail("usage: startup_x11 PROGRAM SCREENSHOT.png WM_CLASS");
    const std::string expectedClass = argv[3];

    XSession session("startup");
    if (const int code = session.Start())
        return code;
    XDisplay& display = session.Display();
    QProcess& program = session.Program();
    if (!session.StartProgram(QString::fromLocal8Bit(argv[1])))
        return Fail("the program did not start");

    // Wait for the main window, then for its contents to be drawn.
    std::vector<Shown> shown;
    const Shown* window = nullptr;
    QImage screenshot;
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && program.state() == QProcess::Running) {
        shown = display.Windows();
        window = nullptr;
        for (const Shown& candidate : shown)
            if (candidate.title == MainTitle)
                window = &candidate;
        if (window) {
            screenshot = display.Screenshot();
            const QPoint bottomLeft = window->geometry.bottomLeft() + QPoint(2, -2);
            // The icon follows the window's first appearance (the program
            // hands it over once its event loop runs).
            if (!screenshot.isNull() && screenshot.rect().contains(bottomLeft)
                && screenshot.pixel(bottomLeft) == Teal && !display.IconSizes(window->id).empty())
                break;
        }
        QThread::msleep(100);
    }
    if (!window)
        return Fail(("no window titled \"" + MainTitle + "\" appeared").c_str());
    if (screenshot.isNull() || !screenshot.save(QString::fromLocal8Bit(argv[2])))
        return Fail("could not save the screenshot");

    const QRect geometry = window->geometry;
    const QSize screen = display.ScreenSize();
    std::printf("window \"%s\" at %d,%d, client size %d x %d, on a %d x %d screen; screenshot %s\n", MainTitle.c_str(),
                geometry.x(), geometry.y(), geometry.width(), geometry.height(), screen.width(), screen.height(),
                argv[2]);
    int failures = 0;
    for (const Shown& other : shown) {
        std::printf("shown window: \"%s\"\n", other.title.c_str());
        if (other.title != MainTitle)
            failures += Fail("a window other than the main window is shown at start-up");
    }
    if (screenshot.pixel(geometry.bottomLeft() + QPoint(2, -2)) != Teal)
        failures += Fail("the client area is not drawn in teal");
    if (geometry.width() != 822 || geometry.height() < 648)
        failures += Fail("the client area is not 822 pixels wide and at least 648 high");
    // Docks match the window to its desktop entry by the class.
    const std::string windowClass = display.WindowClass(window->id);
    std::printf("window class \"%s\"\n", windowClass.c_str());
    if (windowClass != expectedClass)
        failures += Fail(("the window's class is not the desktop entry's StartupWMClass \"" + expectedClass + "\"").c_str());
    // The window's own icon comes in the sizes a window manager draws, and no
    // larger: every size is sent before the window maps (docks and launchers
    // draw the icon theme's, found through the desktop entry).
    const std::vector<QSize> iconSizes = display.IconSizes(window->id);
    const std::vector<QSize> drawnSizes = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    std::printf("window icon sizes:");
    for (const QSize& size : iconSizes)
        std::printf(" %dx%d", size.width(), size.height());
    std::printf("\n");
    if (iconSizes != drawnSizes)
        failures += Fail("the window's icon does not come in exactly 16, 24, 32, 48 and 64 pixels");
    // Without a window manager there is no frame, so centring is exact.
    const int centredX = (screen.width() - geometry.width()) / 2;
    const int centredY = (screen.height() - geometry.height()) / 2;
    if (qAbs(geometry.x() - centredX) > 1 || qAbs(geometry.y() - centredY) > 1)
        failures += Fail("the window is not centred on the screen");

    display.Close(window->id);
    if (!program.waitForFinished(10000))
        return Fail("the program did not end after its window was closed");
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        failures += Fail("the program did not end with exit code 0");
    std::printf("%s\n", failures == 0 ? "started, shown and closed with exit code 0" : "failed");
    return failures == 0 ? 0 : 1;
}
