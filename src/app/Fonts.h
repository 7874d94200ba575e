// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// The windows name their fonts as "Arial Black", "Arial", "MS Sans Serif" and
// "Courier New". A Linux desktop rarely has them, so each name is mapped to
// free faces (from fonts-liberation and fonts-dejavu) that keep its width and
// weight, the first one installed winning. A machine that has a named font
// itself draws in it. "Arial Black" goes to DejaVu Sans: no free face here is
// black, and its bold is the widest and heaviest of them (stems about a sixth
// of the font's height), so the bold tile letters stay heavy. Last in each
// list comes the face of the Han characters of a Chinese text, Noto Sans CJK
// SC (fonts-noto-cjk): Qt draws each script in the first face of the list
// that has it.
//
// Installs the table for the whole program; call before any window is made.
void InstallFontSubstitutes();

// A form declares a control's font by name and style in its font property and
// its size, the character height in pixels on a 96 dpi screen, in the dynamic
// property "fontPixelSize": a form's font property holds sizes in points only.
// Gives window and each control that declares a size its font at that size,
// and each that names a font of the table above the faces it stands for here,
// the window first, so that the controls without a font of their own take it.
// This, with each control's palette for its colours, is why no form needs a
// style sheet: a style-sheeted control goes through Qt's style-sheet style,
// which costs start-up time and overrides a later setFont.
void ApplyDeclaredFonts(QWidget& window);
