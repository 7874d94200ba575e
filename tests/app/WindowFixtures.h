// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the window tests use it, where to press on a grid, and
// waiting for a window to become active.
#pragma once

#include "LogoMain.h"
#include "TileGrid.h"
#include "ui_LogoMain.h"  // the window's controls, for Form()

#include <QApplication>
#include <QTest>

#include <memory>

class TPlayerQuestions;

// Widget point of a pixel of a grid's inner area (inside its 2-pixel frame).
inline QPoint Inner(int x, int y) { return QPoint(x + TileGrid::FrameWidth, y + TileGrid::FrameWidth); }
inline QPoint CellCentre(int column, int row)
{
    return Inner(TileGrid::Pitch * column + 16, TileGrid::Pitch * row + 16);
}

// Waits until the shown window is active. Qt 6.4's Wayland plugin cannot ask
// for a window to be activated and says so, so there qWaitForWindowActive
// only waits for the window to be exposed; the compositor activates a new
// window itself a moment later: the plugin reports it active at once, the
// application once the activation event has been delivered, which is what
// focus and shortcuts follow.
inline bool WaitUntilActive(QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return QTest::qWaitForWindowActive(&window);
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// The window, shown and active, asking player (or its own dialogs). A window
// that never becomes active fails the test that asked for it.
inline std::unique_ptr<TLogoAppForm> ShownWindow(TPlayerQuestions* player = nullptr)
{
    auto window = std::make_unique<TLogoAppForm>(player);
    window->show();
    if (!WaitUntilActive(*window))
        QTest::qFail("the main window did not become active", __FILE__, __LINE__);
    return window;
}
