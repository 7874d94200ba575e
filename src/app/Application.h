// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QApplication;
class QWidget;

// What the program sets up before it makes its first window: its name "Tesselo"
// and its desktop file's (never a display name, which Qt on X11 would append to
// every window title), the hint timing, the closing of windows on Wayland
// (FrameGate.h), a finger's presses told once (TouchPresses.h), the free font
// substitutes and the screen-reader access to the tile grids. The window tests
// set their application up the same way.
void SetUpApplication(QApplication& app);

// Gives every window the program icon, in the sizes a window manager draws.
void InstallProgramIcon();

// Runs work once, from the event loop, after window has been drawn for the
// first time and the frame handed to the display. On Wayland a window appears
// only with its first frame, so whatever runs before that frame the player
// waits for; on X11 the window is mapped before it is drawn.
void AfterFirstFrame(QWidget& window, std::function<void()> work);
