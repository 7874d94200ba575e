// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "Fonts.h"
#include "Hints.h"
#include "TileGridAccessible.h"

#include <QApplication>
#include <QIcon>

namespace {

// The program icon in every size it is built with, so that the window
// manager, the task switcher and the dock each take the size they draw instead
// of scaling one image. Every window shows it: the forms declare none of their
// own, as a form's icon holds one image only. (The SVG is for launchers, which
// find it in the icon theme; a window icon is handed over as bitmaps.)
QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tesselo-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

void SetUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Tesselo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tesselo.Tesselo"));
    QApplication::setWindowIcon(ProgramIcon());
    InstallHints(app);
    InstallFontSubstitutes();
    InstallTileGridAccessibility();
}
