// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the scripts on the session's X display do to a window that xdotool
// cannot: close it as its close box does (WM_DELETE_WINDOW, which needs no
// window manager), and save what it shows as a PNG.
//
// Usage: x11_window close WINDOW | x11_window grab WINDOW FILE.png
// WINDOW is the window's id, as xdotool and xev print it.
#include <QString>

#include "XcbHelpers.h"

#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    const bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    const bool grab = argc == 4 && std::strcmp(argv[1], "grab") == 0;
    if (!close && !grab)
        return Fail("usage: x11_window close WINDOW | x11_window grab WINDOW FILE.png");
    XDisplay display(qEnvironmentVariable("DISPLAY"));
    if (!display.Connected())
        return Fail("cannot connect to the X display named by DISPLAY");
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
    if (close)
        return display.Close(window) ? 0 : Fail("the X server refused to send the close request to that window");
    const QImage image = display.Screenshot(window);
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[3]), "PNG"))
        return Fail("could not save the window's picture");
    return 0;
}
