// Games and comparisons shared by the saved-game tests.
#pragma once

#include "GameState.h"

#include <string>
#include <tuple>
#include <vector>

// Board rows from the top, '.' a blank square, any other character a tile.
inline void SetBoard(TGameState& state, const std::vector<std::string>& rows)
{
    state.GameBoard.fill(Blank);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] != '.')
                state.Board(c, r) = CellText(1, rows[r][c]);
}

// A game some way in: dealt, refilled, words on the board, a tile in hand and a
// score text left stale on purpose. Different seconds give different bags.
inline TGameState GameInProgress(std::int64_t seconds)
{
    TGameState state;
    state.Clock = [seconds] { return seconds; };
    state.StartNewGame();
    for (int c = 0; c < TGameState::RackColumns; ++c)
        state.RackCell(c, 0) = Blank;
    state.GetTiles();
    SetBoard(state, {"................",
                     "...t.w..........",
                     "..tessel*o......",
                     "...s.r..........",
                     "...t.d.........."});
    state.MovingTile = "k";
    state.ScoreText = "123";
    return state;
}

// Everything a failed or cancelled operation must leave alone.
inline auto Snapshot(const TGameState& s)
{
    return std::tuple(s.GameBoard, s.Rack, s.MovingTile, s.TileBag, s.TilesDrawn, s.Score,
                      s.ScoreText, s.TilesLeftText, s.LettersText);
}
