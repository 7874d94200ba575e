// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Boards written as text and state snapshots, shared by the tests.
#pragma once

#include "GameState.h"

#include <string>
#include <tuple>
#include <vector>

using Rows = std::vector<std::string>;

// A board written as text, one string per row from the top: '.' is a blank
// square, any other character a tile. Missing rows and columns are blank.
// Any list of strings will do (the benchmarks draw theirs as constants).
template <typename RowList = Rows>
void SetBoard(TGameState& state, const RowList& rows)
{
    state.GameBoard.fill(Blank);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] != '.')
                state.Board(c, r) = CellText(1, rows[r][c]);
}

// Everything a refused, failed or cancelled operation must leave alone.
inline auto Snapshot(const TGameState& s)
{
    return std::tuple(s.GameBoard, s.Rack, s.MovingTile, s.TileBag, s.TilesDrawn, s.Score, s.ScoreText, s.TilesLeftText,
                      s.LettersText);
}
