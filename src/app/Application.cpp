// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "Fonts.h"
#include "Hints.h"
#include "TileGridAccessible.h"

#include <QApplication>

void SetUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Tesselo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tesselo.Tesselo"));
    InstallHints(app);
    InstallFontSubstitutes();
    InstallTileGridAccessibility();
}
