// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// What the program sets up before it makes its first window: its name "Tesselo"
// and its desktop file's (never a display name, which Qt on X11 would append to
// every window title), the program icon in the sizes a window manager draws, the hint timing, the
// free font substitutes and the screen-reader access to the tile grids. The
// window tests set their application up the same way.
void SetUpApplication(QApplication& app);
