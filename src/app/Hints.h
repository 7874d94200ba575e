// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// Hints (tooltips) as the program shows them: after the pointer rests 2000 ms
// on a hinted control, hidden again after 2500 ms, at once when the pointer
// moves straight from one hinted control to another; menus show none.
// Wraps the application's current style in a proxy (setting another style
// later drops the delay) and installs an application event filter; calling it
// again changes nothing.
void InstallHints(QApplication& app);

constexpr int HintDelayMs = 2000;
constexpr int HintHideMs = 2500;
