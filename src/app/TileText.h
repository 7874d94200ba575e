// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>

class QFont;
class QRawFont;

// How a cell's text (a board square, a rack slot or the tile in hand) is
// shown, in one place for the grids, the hand's caption and what a screen
// reader is told. A saved file can put any byte in a cell; characters that
// cannot be shown leave the tile empty instead of breaking its line or
// drawing a replacement box.

// A text of the game's state (a cell, the score, the tiles left, the
// letters) as a QString: the state's texts are single-byte, and every byte is
// its Latin-1 character.
QString ToText(const std::string& text);

// The text without control characters, non-characters and surrogate halves.
QString ShownTileText(const QString& text);

// The same, then without the characters the font has no glyph for (the space
// always stays). An invalid raw font drops nothing more.
QString ShownTileText(const QString& text, const QRawFont& glyphs);

// The caption of a button showing the tile in the given font: the shown text
// with '&' doubled, so it is drawn as itself rather than marking a shortcut.
// The font is looked up only for a text with something besides spaces.
QString TileCaption(const QString& text, const QFont& font);

// What a screen reader says for a cell: the shown character itself (a letter
// is one lowercase character and nothing else), "star" for the star tile,
// "empty" for a blank, an untouched cell or anything that shows nothing.
QString SpokenTileName(const QString& text);
