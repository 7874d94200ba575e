// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;
class QWidget;

// Closes a window only while none of its frames is on its way to the
// compositor, where the toolkit's Wayland plugin needs it (see
// docs/workarounds.md, "Wayland frame-callback race"): a window closing while
// its last frame is answered waits for that answer, a frame at most. Every
// window of the program closes through a close event: a box or dialog as it is
// answered, a window by its close box or by the program, a hint on its timer.
// Elsewhere it changes nothing; installing it again changes nothing.
void InstallFrameGate(QApplication& app);

// Whether window's close is waiting for its frame's answer.
bool CloseIsWaiting(const QWidget& window);
