// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Micro-benchmarks of the rules behind the clicks that recount or draw:
// ScoreIt reads each of the 256 squares and the 960 neighbour links of the
// non-blank ones, so a full board costs 1,216 cell reads.
#include "BenchBoards.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ScoreIt(benchmark::State& state, const BoardPicture& rows)
{
    TGameState game = GameWithBoard(rows);
    for (auto _ : state) {
        game.ScoreIt();
        benchmark::DoNotOptimize(game.Score);
    }
}
BENCHMARK_CAPTURE(BM_ScoreIt, empty, EmptyBoard);
BENCHMARK_CAPTURE(BM_ScoreIt, full, FullBoard);
BENCHMARK_CAPTURE(BM_ScoreIt, typical, TypicalBoard);

// Ten empty working slots refilled from a bag of 88: ten draws, a recount of
// the typical board and the bag's text. Each pass puts the slots and the bag
// back, which costs a few dozen byte copies.
void BM_GetTiles(benchmark::State& state)
{
    TGameState game = GameWithBoard(TypicalBoard);
    const auto board = game.GameBoard;
    game.StartNewGame(1);
    game.GameBoard = board;
    const auto bag = game.TileBag;
    const auto drawn = game.TilesDrawn;
    for (auto _ : state) {
        for (int c = 0; c < TGameState::RackColumns; ++c) {
            for (int r = 0; r < TGameState::WorkingRows; ++r)
                game.RackCell(c, r) = Blank;
        }
        game.TileBag = bag;
        game.TilesDrawn = drawn;
        game.GetTiles();
        benchmark::DoNotOptimize(game.LettersText.data());
    }
}
BENCHMARK(BM_GetTiles);

void BM_StartNewGame(benchmark::State& state)
{
    TGameState game;
    for (auto _ : state) {
        game.StartNewGame(1);
        benchmark::DoNotOptimize(game.Score);
    }
}
BENCHMARK(BM_StartNewGame);

}  // namespace

BENCHMARK_MAIN();
