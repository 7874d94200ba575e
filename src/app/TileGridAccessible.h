#pragma once

// Screen-reader access to TileGrid: each grid is a table whose row and column
// are the grid's, and each cell a table cell named by what it shows
// (SpokenTileName). The grid's current cell is the table's selected cell and,
// while the grid has the keyboard focus, its focused one.
//
// The interfaces are made by Qt on demand, when an assistive technology (or a
// test) first asks for them; installing the factory makes nothing.

// Installs the factory for TileGrid once per process; further calls do nothing.
void InstallTileGridAccessibility();
