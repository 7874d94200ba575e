// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the saved-game reader, then plays on the loaded game:
// whatever a file holds, reading it and the rules that follow must stay defined.
#include "GameState.h"
#include "SaveGameCodec.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);

    TGameState fresh;
    DecodeGame(bytes, fresh);
    // A whole game's worth of bytes must write back exactly as it was read.
    if (size >= SaveGameBytes) {
        const std::vector<std::uint8_t> written = EncodeGame(fresh);
        if (!std::equal(written.begin(), written.end(), bytes.begin()))
            __builtin_trap();
    }

    static const TGameState inProgress = [] {
        TGameState state;
        state.StartNewGame(1);
        return state;
    }();
    TGameState game = inProgress;
    DecodeGame(bytes, game);
    game.GetTiles();
    game.MoveUp();
    game.MoveLeft();
    return 0;
}
