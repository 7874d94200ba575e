// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameState.h"

#include <algorithm>

bool IsBlank(const CellText& text)
{
    // Same as text == Blank, without the library compare call: ScoreIt asks
    // this up to 1,216 times per count.
    return text.size() == 1 && text[0] == ' ';
}

std::string TGameState::BagText() const
{
    const auto end = std::find(TileBag.begin(), TileBag.end(), std::uint8_t{0});
    return std::string(TileBag.begin(), end);
}

std::string TGameState::TilesLeft() const
{
    // A loaded file may hold any 32-bit count; widen before subtracting.
    return std::to_string(std::int64_t{BagSize} - std::int64_t{TilesDrawn});
}

void TGameState::SeedRandom(std::int64_t seconds) { generator_.seed(static_cast<std::mt19937::result_type>(seconds)); }

int TGameState::RandomIndex(int bound)
{
    if (bound <= 0)
        return 0;
    return static_cast<int>(generator_() % static_cast<unsigned>(bound));
}

char TGameState::DrawTile()
{
    const int start = RandomIndex(BagSize);
    for (int from : {start, 0}) {
        for (int i = from; i < BagSize; ++i) {
            if (TileBag[i] != '.') {
                const char taken = static_cast<char>(TileBag[i]);
                TileBag[i] = '.';
                return taken;
            }
        }
    }
    return ' ';
}

void TGameState::GetTiles()
{
    for (int c = 0; c < RackColumns; ++c) {
        for (int r = 0; r < WorkingRows; ++r) {
            CellText& slot = RackCell(c, r);
            if (IsBlank(slot) && TilesDrawn < BagSize) {
                slot = CellText(1, DrawTile());
                ++TilesDrawn;
            }
        }
    }
    RefreshDisplays();
}

void TGameState::RefreshDisplays()
{
    TilesLeftText = TilesLeft();
    ScoreIt();
    LettersText = BagText();
}

void TGameState::StartNewGame(std::int64_t seconds)
{
    std::copy(LetterSet.begin(), LetterSet.end(), TileBag.begin());
    TilesDrawn = 0;
    for (int c = 0; c < RackColumns; ++c) {
        for (int r = 0; r < WorkingRows; ++r)
            RackCell(c, r) = Blank;
        RackCell(c, RackRows - 1) = StarTile;
    }
    GameBoard.fill(Blank);
    SeedRandom(seconds);
    GetTiles();
}

void TGameState::ScoreIt()
{
    Score = 0;
    for (int c = 0; c < BoardSize; ++c) {
        for (int r = 0; r < BoardSize; ++r) {
            if (IsBlank(Board(c, r)))
                continue;
            if (c + 1 < BoardSize && !IsBlank(Board(c + 1, r)))
                ++Score;
            if (c > 0 && !IsBlank(Board(c - 1, r)))
                ++Score;
            if (r + 1 < BoardSize && !IsBlank(Board(c, r + 1)))
                ++Score;
            if (r > 0 && !IsBlank(Board(c, r - 1)))
                ++Score;
        }
    }
    ScoreText = std::to_string(Score);
}

void TGameState::Transfer(MouseButton button, CellText& cell)
{
    if (button == MouseButton::Left && IsBlank(MovingTile)) {
        MovingTile = cell;
        cell = Blank;
    } else if (button == MouseButton::Right && !IsBlank(MovingTile) && IsBlank(cell)) {
        cell = MovingTile;
        MovingTile = Blank;
    }
}

void TGameState::DoRackTiles(MouseButton button, int c, int r)
{
    if (OnRack(c, r))
        Transfer(button, RackCell(c, r));
}

void TGameState::DoGameBoardTiles(MouseButton button, int c, int r)
{
    if (OnBoard(c, r))
        Transfer(button, Board(c, r));
}

Refusal TGameState::Shift(int dc, int dr, Refusal refusal)
{
    // The edge line is the one the words move towards; it must be empty.
    const int last = BoardSize - 1;
    for (int i = 0; i < BoardSize; ++i) {
        const int c = dc == 0 ? i : (dc < 0 ? 0 : last);
        const int r = dr == 0 ? i : (dr < 0 ? 0 : last);
        if (!IsBlank(Board(c, r)))
            return refusal;
    }
    // Copy from the edge inwards, each cell taking its neighbour's text, so
    // every source is read before it is overwritten.
    for (int step = 0; step < last; ++step) {
        for (int i = 0; i < BoardSize; ++i) {
            const int c = dc == 0 ? i : (dc < 0 ? step : last - step);
            const int r = dr == 0 ? i : (dr < 0 ? step : last - step);
            Board(c, r) = Board(c - dc, r - dr);
        }
    }
    for (int i = 0; i < BoardSize; ++i) {
        const int c = dc == 0 ? i : (dc < 0 ? last : 0);
        const int r = dr == 0 ? i : (dr < 0 ? last : 0);
        Board(c, r) = Blank;
    }
    return Refusal::None;
}

Refusal TGameState::MoveUp() { return Shift(0, -1, Refusal::TopRowNotEmpty); }

Refusal TGameState::MoveDown() { return Shift(0, 1, Refusal::BottomRowNotEmpty); }

Refusal TGameState::MoveLeft() { return Shift(-1, 0, Refusal::LeftColumnNotEmpty); }

Refusal TGameState::MoveRight() { return Shift(1, 0, Refusal::RightColumnNotEmpty); }
