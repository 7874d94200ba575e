// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Boards shared by the micro-benchmarks, drawn as text.
#pragma once

#include "GameFixtures.h"
#include "GameState.h"

#include <array>
#include <string_view>

// A whole board as text, read by SetBoard (tests/game/GameFixtures.h): row r
// of the picture is board row r; '.' is a blank square.
using BoardPicture = std::array<std::string_view, TGameState::BoardSize>;

inline TGameState GameWithBoard(const BoardPicture& picture)
{
    TGameState game;
    SetBoard(game, picture);
    return game;
}

inline constexpr BoardPicture EmptyBoard = {
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "................",
};

inline constexpr BoardPicture FullBoard = {
    "tesselotesseloab", "esselotesseloabc", "sselotesseloabcd", "selotesseloabcde",
    "elotesseloabcdef", "lotesseloabcdefg", "otesseloabcdefgh", "tesseloabcdefghi",
    "esseloabcdefghij", "sseloabcdefghijk", "seloabcdefghijkl", "eloabcdefghijklm",
    "loabcdefghijklmn", "oabcdefghijklmno", "abcdefghijklmnop", "bcdefghijklmnopq",
};

// A game some twenty moves in: a block of crossing words mid-board.
inline constexpr BoardPicture TypicalBoard = {
    "................", "................", "................", "....q...........",
    "....u..b........", "...tile.r.......", "....e..window...", "....t...w...r...",
    "...*.boxes..d...", "........s..*....", "......jump......", "........n.......",
    "........g.......", "................", "................", "................",
};
