// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveGameCodec.h"

#include <algorithm>

namespace {

// The byte a cell is stored as. Cells hold one character; the empty text, left
// over from before the first game of a run, becomes a zero byte.
std::uint8_t CellByte(const CellText& cell)
{
    return cell.empty() ? std::uint8_t{0} : static_cast<std::uint8_t>(cell.front());
}

CellText ByteCell(std::uint8_t byte) { return CellText(1, static_cast<char>(byte)); }

}  // namespace

std::vector<std::uint8_t> EncodeGame(const TGameState& state)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(SaveGameBytes);
    for (const CellText& cell : state.GameBoard)
        bytes.push_back(CellByte(cell));
    for (const CellText& cell : state.Rack)
        bytes.push_back(CellByte(cell));
    bytes.insert(bytes.end(), state.TileBag.begin(), state.TileBag.end());
    const auto count = static_cast<std::uint32_t>(state.TilesDrawn);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(count >> shift));
    return bytes;
}

void DecodeGame(std::span<const std::uint8_t> bytes, TGameState& state)
{
    const std::size_t size = std::min(bytes.size(), SaveGameBytes);
    std::size_t at = 0;
    for (CellText& cell : state.GameBoard) {
        if (at == size)
            break;
        cell = ByteCell(bytes[at++]);
    }
    for (CellText& cell : state.Rack) {
        if (at == size)
            break;
        cell = ByteCell(bytes[at++]);
    }
    for (std::uint8_t& byte : state.TileBag) {
        if (at == size)
            break;
        byte = bytes[at++];
    }
    // Replace the count's bytes one by one, low first, in unsigned arithmetic.
    auto count = static_cast<std::uint32_t>(state.TilesDrawn);
    for (int shift = 0; shift < 32 && at < size; shift += 8) {
        count &= ~(std::uint32_t{0xFF} << shift);
        count |= std::uint32_t{bytes[at++]} << shift;
    }
    state.TilesDrawn = static_cast<std::int32_t>(count);

    state.RefreshDisplays();
}
