// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the window tests use it, where to press on a grid, and
// waiting for a window to become active.
#pragma once

#include "LogoMain.h"
#include "TileGrid.h"
#include "WaylandFrames.h"
#include "ui_LogoMain.h"  // the window's controls, for Form()

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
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
            missing << family
                    + (family.startsWith(QLatin1String("Liberation")) ? QLatin1String(" (fonts-liberation)")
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

// Wayland lets no client place its windows, read back where they are, or
// activate one of them: the compositor does each, for the player. A test that
// asserts one of those asserts on Wayland what the program gives the
// compositor instead, or has the compositor do it as the player would.
inline bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

// Waits until the shown window is active. On Wayland qWaitForWindowActive can
// return once the window is exposed (see docs/workarounds.md, "No window
// activation on Qt 6.4's Wayland"); the compositor activates a new window a
// moment later, and the application's active window, which focus and
// shortcuts follow, changes once that is delivered.
inline bool WaitUntilActive(QWidget& window)
{
    if (!OnWayland())
        return QTest::qWaitForWindowActive(&window);
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// Activates window as the player's click on it does: on Wayland the
// session's compositor (sway, whose socket the session names in SWAYSOCK,
// or KWin) focuses it, found by its title. mutter lists its windows to no
// one: there the player's Alt+Escape (its own "cycle-windows" key) goes round them
// through the session's keyboard until this one is active.
inline void ActivateAsPlayer(QWidget& window)
{
    if (!OnWayland()) {
        window.activateWindow();
        return;
    }
#ifdef TESSELO_SESSION_SCRIPT  // defined for the suites that press keys through the session
    if (qEnvironmentVariable("TESSELO_SESSION").split(QLatin1Char(' ')).contains(QLatin1String("mutter"))) {
        for (int turn = 0; turn < 4; ++turn) {
            QProcess::execute(
                QStringLiteral("python3"),
                {QStringLiteral(TESSELO_SESSION_SCRIPT), QStringLiteral("press"), QStringLiteral("alt+Escape")});
            if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 2000))
                return;
        }
        QTest::qFail("Alt+Escape did not bring the window to the front on mutter", __FILE__, __LINE__);
        return;
    }
    // KWin's own script activates it (harness/kwin.py, beside session.py).
    if (qEnvironmentVariable("TESSELO_SESSION").split(QLatin1Char(' ')).contains(QLatin1String("kwin"))) {
        const QString script =
            QFileInfo(QStringLiteral(TESSELO_SESSION_SCRIPT)).dir().filePath(QStringLiteral("kwin.py"));
        if (QProcess::execute(QStringLiteral("python3"), {script, QStringLiteral("activate"), window.windowTitle()})
            != 0)
            QTest::qFail("KWin did not activate the window", __FILE__, __LINE__);
        else if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 15000))
            QTest::qFail("the window KWin activated did not become active", __FILE__, __LINE__);
        return;
    }
#endif
    const QString criteria = QStringLiteral("[title=\"^%1$\"]").arg(QRegularExpression::escape(window.windowTitle()));
    // The compositor's answer can take a while on a loaded machine, and a
    // window of the same title that the test before closed may still be in
    // its tree, matched and focused after this one: focus again until this
    // window is the active one.
    QDeadlineTimer deadline(15000);
    do {
        if (QProcess::execute(QStringLiteral("swaymsg"), {criteria, QStringLiteral("focus")}) != 0) {
            QTest::qFail("the compositor did not focus the window (swaymsg)", __FILE__, __LINE__);
            return;
        }
        if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 1000))
            return;
    } while (!deadline.hasExpired());
    QTest::qFail("the window the compositor focused did not become active", __FILE__, __LINE__);
}

// The window, shown and active, asking player (or its own dialogs). A window
// that never becomes active fails the test that asked for it. It is hidden
// before it is deleted as HideWithNoFrameInFlight does.
inline std::unique_ptr<TLogoAppForm, HideThenDelete> ShownWindow(TPlayerQuestions* player = nullptr)
{
    std::unique_ptr<TLogoAppForm, HideThenDelete> window(new TLogoAppForm(player));
    window->show();
    if (!WaitUntilActive(*window))
        QTest::qFail("the main window did not become active", __FILE__, __LINE__);
    return window;
}
