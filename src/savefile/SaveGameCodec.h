// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved-game format as pure functions between bytes and a game state.
// Standard library only, so the fuzzer and the benchmarks use it on its own.
//
// Layout, 371 bytes, no header:
//   0    256  board cells, column by column: offset 16 * c + r holds cell (c, r)
//   256   12  rack cells, column by column: offset 256 + 6 * c + r holds (c, r)
//   268   99  the bag's bytes as held, terminator included
//   367    4  TilesDrawn, signed 32-bit, least significant byte first
#pragma once

#include "GameState.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr std::size_t SaveBoardOffset = 0;
inline constexpr std::size_t SaveRackOffset = SaveBoardOffset + TGameState::BoardSize * TGameState::BoardSize;
inline constexpr std::size_t SaveBagOffset = SaveRackOffset + TGameState::RackColumns * TGameState::RackRows;
inline constexpr std::size_t SaveCountOffset = SaveBagOffset + TGameState::BagBytes;
inline constexpr std::size_t SaveGameBytes = SaveCountOffset + 4;

// Always SaveGameBytes long: one byte per cell, whatever the cell holds. A cell
// holding the empty text is written as a zero byte, so nothing after it shifts.
std::vector<std::uint8_t> EncodeGame(const TGameState& state);

// Applies a file's bytes to the state in file order. A short input replaces only
// the cells and bytes it holds (a cut-short count replaces its low bytes only);
// bytes past SaveGameBytes are ignored; no value is checked. Every byte read
// becomes a one-character cell, zero included. Then the remaining-letters and
// tiles-left texts are rebuilt and the score recounted. The tile in hand is kept.
void DecodeGame(std::span<const std::uint8_t> bytes, TGameState& state);
