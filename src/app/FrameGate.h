// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;
class QWidget;

// Hides a window only while none of its frames is on its way to the
// compositor, where the toolkit's Wayland plugin needs it (see
// docs/workarounds.md, "Wayland frame-callback race"): a window closing while
// its last frame is answered waits for that answer, a frame at most. A box or
// dialog closes as it is answered, a window by its close box or by the
// program, a hint on its timer, a popup the compositor dismisses: each through
// a close event, which waits. Qt hides a menu, a list box's list or a
// completion list without one, in answer to a key or a click on it (Escape, an
// item chosen, a click outside, the menu bar's next menu): input for a shown
// popup waits instead, until no popup has a frame on its way. The popups and
// hints of a closing window, which Qt takes down with it, close first, and so
// do the windows over it (How to Play over the game, which the program would
// delete shown as it ends). Nothing of the program hides a shown window by
// other means or deletes one shown.
// Elsewhere it changes nothing; installing it again changes nothing.
void InstallFrameGate(QApplication& app);

// Whether window's close is waiting for its frame's answer.
bool CloseIsWaiting(const QWidget& window);
