// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The windows name their fonts as "Arial Black", "Arial", "MS Sans Serif" and
// "Courier New". A Linux desktop rarely has them, so each name is mapped to
// free faces (from fonts-liberation and fonts-dejavu) that keep its width and
// weight, the first one installed winning. A machine that has a named font
// itself draws in it. "Arial Black" goes to DejaVu Sans: no free face here is
// black, and its bold is the widest and heaviest of them (stems about a sixth
// of the font's height), so the bold tile letters stay heavy.
//
// Installs the table for the whole program; call before any window is made.
void InstallFontSubstitutes();
