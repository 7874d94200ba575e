// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// The program's one message box: modal, question symbol, caption "Confirm",
// buttons "&Yes", "&No", "OK", "Cancel". Enter presses OK where the box has
// OK, else Yes; Escape presses Cancel, else No, else OK; the close box answers
// Cancel. The box's top-left corner goes to topLeft on the screen; a
// coordinate below 0 leaves the box centred along that axis. The box stays
// within the usable area of the screen holding topLeft, else of the parent
// window's screen (or the primary one), moved only as far as it must be.
// Buttons appear in the order given; a repeated
// button appears once and an empty list shows OK alone. A box with neither OK
// nor Yes has no default: Enter presses the button that has the focus.
enum class BoxButton { Yes, No, Ok, Cancel };

BoxButton ShowMessageBox(QWidget* parent, const QString& text, const QList<BoxButton>& buttons,
                         QPoint topLeft = QPoint(-1, -1));

// Lets window show without asking for the keyboard while the focus still
// rests on a window that is gone. On Wayland a file dialog's window is
// destroyed as it closes, and the toolkit can go on counting it as holding the
// keyboard; Qt 6.8's Wayland plugin dereferences that missing window when the
// next window asks to be activated as it shows (a box asking to replace a
// file, say; see docs/workarounds.md, "Destroyed focus window"). The
// compositor focuses a new window of the focused program anyway. Elsewhere,
// and otherwise, windows show as they always do.
void ShowWithoutActivatingWhileFocusIsGone(QWidget& window);

// How wide a box must be for the window manager to show its title whole.
// The manager draws the title in a font of its own between the frame's
// buttons; Qt allows the title, in its title bar font, 50 pixels beside it,
// and under GNOME, whose titles are bold and larger, "Confirmación" is cut.
// So: the title in the bold of the title bar font Qt reports (a desktop's
// window title font where its theme gives one, as KDE's does; else the
// application's font), with room at each end for a frame button as tall as
// a title bar, twice the font's height.
int MessageBoxTitleWidth(const QString& title);

// Where a box of boxSize goes on a screen whose usable area is screenArea:
// topLeft, or centred along an axis where it is below 0, then moved only as far
// as it must to lie inside the area (to its left or top edge when too big).
QPoint MessageBoxPosition(QPoint topLeft, QSize boxSize, const QRect& screenArea);
