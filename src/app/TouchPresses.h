// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// A touch screen's finger pressed once is one press: a down told again for a
// finger still down is dropped before any window sees it (see
// docs/workarounds.md, "mutter's touch down told twice"). Installs an
// application event filter; calling it again changes nothing.
void InstallTouchPresses(QApplication& app);
