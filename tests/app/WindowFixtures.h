// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the window tests use it, and where to press on a grid.
#pragma once

#include "LogoMain.h"
#include "TileGrid.h"
#include "ui_LogoMain.h"  // the window's controls, for Form()

#include <QFontDatabase>
#include <QTest>

#include <memory>

class TPlayerQuestions;

// Which of families, the free faces that stand in for the forms' declared
// fonts, are not installed, and the packages that install them; empty when
// all are. The package only recommends them (a build root may lack them), so
// a case that names or measures them skips with this.
inline QString MissingFaces(const QStringList& families)
{
    QStringList missing;
    for (const QString& family : families) {
        if (!QFontDatabase::families().contains(family))
            missing << family + (family.startsWith(QLatin1String("Liberation")) ? QLatin1String(" (fonts-liberation)")
                                                                                 : QLatin1String(" (fonts-dejavu-core)"));
    }
    return missing.isEmpty() ? QString() : QStringLiteral("not installed: ") + missing.join(QLatin1String(", "));
}

// Widget point of a pixel of a grid's inner area (inside its 2-pixel frame).
inline QPoint Inner(int x, int y) { return QPoint(x + TileGrid::FrameWidth, y + TileGrid::FrameWidth); }
inline QPoint CellCentre(int column, int row)
{
    return Inner(TileGrid::Pitch * column + 16, TileGrid::Pitch * row + 16);
}

// The window, shown and active, asking player (or its own dialogs). A window
// that never becomes active fails the test that asked for it.
inline std::unique_ptr<TLogoAppForm> ShownWindow(TPlayerQuestions* player = nullptr)
{
    auto window = std::make_unique<TLogoAppForm>(player);
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        QTest::qFail("the main window did not become active", __FILE__, __LINE__);
    return window;
}
