// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Screen-reader access to TileGrid: each grid is a table whose row and column
// are the grid's, and each cell a table cell named by what it shows
// (SpokenTileName). Each cell holds one child, the square's content, named
// the same; while the grid has the keyboard focus the current cell's content
// is the table's focus. The grid has no selection: no cell is selectable or
// selected. Each column and row
// has a header, "column 3" or "row 5" counted from 1, which a screen reader
// says when the current cell moves into another column or row.
//
// The interfaces are made by Qt on demand; installing the factory makes
// nothing. Qt makes a grid's own interface as soon as anything about it is
// reported (its declared name being set is enough), which costs one small
// object; the cells, contents and headers, one interface each, are made only when an assistive
// technology (or a test) asks for them, and go with their grid's interface.

// Installs the factory for TileGrid once per process; further calls do nothing.
// The application's set-up (Application.h) installs it before any grid is made.
void InstallTileGridAccessibility();
