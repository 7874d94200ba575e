// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state of one game and every rule that changes it. Standard library only:
// the window shows this state and calls one operation per event.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

// One board square, rack slot or the tile in hand. In play it holds one
// character: a lowercase letter, StarTile or Blank. Before the first game of a
// run, board and rack cells hold the empty text, which is a tile, not a blank.
using CellText = std::string;

inline const CellText Blank = " ";
inline const CellText StarTile = "*";

// The 98 letters that fill the bag at each new game, in alphabetical order.
inline constexpr std::string_view LetterSet =
    "aaaaaaaaabbccddddeeeeeeeeeeeeffggghhiiiiiijkllllmmnnnnnnooooooooppqrrrrrrrssssstttttttuuuuvvwwxyyz";

// True only for the one-space text; everything else counts as a tile.
bool IsBlank(const CellText& text);

enum class MouseButton { Left, Right, Other };

// Why a shift of all the words did not happen; None when it did.
enum class Refusal { None, TopRowNotEmpty, BottomRowNotEmpty, LeftColumnNotEmpty, RightColumnNotEmpty };

class TGameState {
public:
    static constexpr int BoardSize = 16;
    static constexpr int RackColumns = 2;
    static constexpr int RackRows = 6;
    static constexpr int WorkingRows = 5;  // rack rows refilled from the bag
    static constexpr int BagBytes = 99;  // 98 positions and one terminator

    // Both grids column by column (see CellIndex); read and write cells through Board and RackCell.
    std::array<CellText, BoardSize * BoardSize> GameBoard{};
    std::array<CellText, RackColumns * RackRows> Rack{};
    CellText MovingTile = Blank;
    std::array<std::uint8_t, BagBytes> TileBag{};
    std::int32_t TilesDrawn = 0;
    static constexpr std::int32_t BagSize = 98;  // bag positions; never changes
    std::int32_t Score = 0;
    std::string ScoreText = "000";
    std::string TilesLeftText = "100";
    std::string LettersText = " ";

    CellText& Board(int c, int r) { return GameBoard[CellIndex(c, r, BoardSize)]; }
    const CellText& Board(int c, int r) const { return GameBoard[CellIndex(c, r, BoardSize)]; }
    CellText& RackCell(int c, int r) { return Rack[CellIndex(c, r, RackRows)]; }
    const CellText& RackCell(int c, int r) const { return Rack[CellIndex(c, r, RackRows)]; }

    // The bag's bytes up to the first zero byte, or all 99 when none is zero.
    std::string BagText() const;
    // BagSize - TilesDrawn in decimal, for any stored count (no overflow).
    std::string TilesLeft() const;

    // Seeds the generator behind RandomIndex with a calendar time in whole seconds.
    void SeedRandom(std::int64_t seconds);
    // Uniform-enough number from 0 to bound - 1; 0 when bound is not positive.
    int RandomIndex(int bound);
    // Takes the first letter at or after a random position, wrapping once;
    // if nothing is left, returns the space and changes nothing.
    char DrawTile();
    // Fills blank working slots while tiles remain, then refreshes the displays.
    void GetTiles();
    // Refills the bag, clears board and rack, gives two stars, seeds the
    // generator with seconds (the calendar time) and draws ten letters.
    // The tile in hand and bag byte 98 are kept.
    void StartNewGame(std::int64_t seconds);
    // The three display texts from the state: tiles left, a recount of the
    // score, then the bag. Every operation that sets them runs this.
    void RefreshDisplays();
    // Counts every non-blank neighbour of every non-blank board cell.
    void ScoreIt();

    // Left picks up into an empty hand, right puts the hand down on a blank
    // cell; anything else, or a cell off the grid, changes nothing.
    void DoRackTiles(MouseButton button, int c, int r);
    void DoGameBoardTiles(MouseButton button, int c, int r);

    // Shift every board cell one square; if the edge line moved towards holds
    // anything, change nothing and say why.
    Refusal MoveUp();
    Refusal MoveDown();
    Refusal MoveLeft();
    Refusal MoveRight();

private:
    // Both grids are stored column by column, as the saved game lays them out:
    // cell (c, r) of a grid with `rows` rows is element c * rows + r.
    static constexpr int CellIndex(int c, int r, int rows) { return c * rows + r; }
    static bool OnBoard(int c, int r) { return c >= 0 && c < BoardSize && r >= 0 && r < BoardSize; }
    static bool OnRack(int c, int r) { return c >= 0 && c < RackColumns && r >= 0 && r < RackRows; }

    Refusal Shift(int dc, int dr, Refusal refusal);
    void Transfer(MouseButton button, CellText& cell);

    std::mt19937 generator_;
};
