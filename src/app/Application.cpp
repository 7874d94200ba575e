// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "Fonts.h"
#include "Hints.h"
#include "TileGridAccessible.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace {

// The program icon in the sizes a window manager draws for a window: its
// title bar, its task list and its window switcher, at one and two device
// pixels per pixel. Every window shows it: the forms declare none of their
// own, as a form's icon holds one image only. Docks, launchers and the
// desktop's own switchers draw the icon theme's icon instead, found through
// the desktop entry (the desktop file name below, and StartupWMClass), which
// has every size up to 256 pixels and the SVG. The larger sizes stay out of
// the window's icon on purpose: on X11 every size is converted and sent to
// the window manager before the window is mapped, and the 128 and 256 pixel
// ones made the window appear a tenth later.
// Even these five cost a window's worth of decoding and converting, so the icon
// is handed over once the event loop runs, after the first window has asked to
// be mapped: window managers take a window's changed icon at once.
QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/tesselo-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

void SetUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Tesselo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tesselo.Tesselo"));
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(ProgramIcon()); });
    InstallHints(app);
    InstallFontSubstitutes();
    InstallTileGridAccessibility();
}
