// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Micro-benchmarks of the saved-game codec in both directions, on a game in
// progress: the typical board, a dealt rack and a bag with ten letters drawn.
#include "BenchBoards.h"
#include "SaveGameCodec.h"

#include <benchmark/benchmark.h>

namespace {

TGameState GameInProgress()
{
    TGameState game;
    game.StartNewGame(1);
    game.GameBoard = GameWithBoard(TypicalBoard).GameBoard;
    return game;
}

void BM_EncodeGame(benchmark::State& state)
{
    const TGameState game = GameInProgress();
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = EncodeGame(game);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_EncodeGame);

// Includes what loading a file does after the bytes: rebuilding the texts and
// recounting the score.
void BM_DecodeGame(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes = EncodeGame(GameInProgress());
    TGameState game;
    for (auto _ : state) {
        DecodeGame(bytes, game);
        benchmark::DoNotOptimize(game.Score);
    }
}
BENCHMARK(BM_DecodeGame);

}  // namespace

BENCHMARK_MAIN();
