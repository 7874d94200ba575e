// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Boards shared by the micro-benchmarks, drawn as text.
#pragma once

#include "GameState.h"

#include <array>
#include <cstddef>
#include <string_view>

using BoardRows = std::array<std::string_view, TGameState::BoardSize>;

// Row r of the picture is board row r; '.' is a blank square.
inline TGameState GameWithBoard(const BoardRows& rows)
{
    TGameState game;
    for (int r = 0; r < TGameState::BoardSize; ++r) {
        for (int c = 0; c < TGameState::BoardSize; ++c) {
            const char letter = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            game.Board(c, r) = letter == '.' ? Blank : CellText(1, letter);
        }
    }
    return game;
}

inline constexpr BoardRows EmptyBoard = {
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "................",
};

inline constexpr BoardRows FullBoard = {
    "tesselotesseloab", "esselotesseloabc", "sselotesseloabcd", "selotesseloabcde",
    "elotesseloabcdef", "lotesseloabcdefg", "otesseloabcdefgh", "tesseloabcdefghi",
    "esseloabcdefghij", "sseloabcdefghijk", "seloabcdefghijkl", "eloabcdefghijklm",
    "loabcdefghijklmn", "oabcdefghijklmno", "abcdefghijklmnop", "bcdefghijklmnopq",
};

// A game some twenty moves in: a block of crossing words mid-board.
inline constexpr BoardRows TypicalBoard = {
    "................",
    "................",
    "................",
    "....q...........",
    "....u..b........",
    "...tile.r.......",
    "....e..window...",
    "....t...w...r...",
    "...*.boxes..d...",
    "........s..*....",
    "......jump......",
    "........n.......",
    "........g.......",
    "................",
    "................",
    "................",
};
