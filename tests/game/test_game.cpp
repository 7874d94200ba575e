// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of one game, exercised without any window.
#include "GameFixtures.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

Rows BoardRows(const TGameState& state)
{
    Rows rows;
    for (int r = 0; r < TGameState::BoardSize; ++r) {
        std::string row;
        for (int c = 0; c < TGameState::BoardSize; ++c)
            row += IsBlank(state.Board(c, r)) ? '.' : state.Board(c, r).front();
        rows.push_back(row);
    }
    return rows;
}

TGameState NewGameAt(std::int64_t seconds)
{
    TGameState state;
    state.StartNewGame(seconds);
    return state;
}

const std::string row15(15, '.');

// A bag holding a letter only at the given positions; byte 98 holds one too,
// which no draw may take.
TGameState BagWithLettersAt(const QList<int>& positions)
{
    TGameState s;
    std::fill(s.TileBag.begin(), s.TileBag.end(), '.');
    for (int i : positions)
        s.TileBag[i] = 'a' + i % 26;
    s.TileBag[98] = 'q';
    return s;
}

// Seeds the generator, draws once and says which bag position the draw
// emptied: -1 when it took none and returned the space.
int DrawnPosition(TGameState& s, std::int64_t seconds)
{
    const auto before = s.TileBag;
    s.SeedRandom(seconds);
    const char taken = s.DrawTile();
    for (int i = 0; i < TGameState::BagBytes; ++i) {
        if (s.TileBag[i] != before[i])
            return s.TileBag[i] == '.' && taken == char(before[i]) ? i : -2;
    }
    return taken == ' ' ? -1 : -2;
}

// Directions as table values: 0 up, 1 down, 2 left, 3 right.
Refusal Move(TGameState& s, int direction)
{
    switch (direction) {
    case 0: return s.MoveUp();
    case 1: return s.MoveDown();
    case 2: return s.MoveLeft();
    default: return s.MoveRight();
    }
}

}  // namespace

class GameRules : public QObject {
    Q_OBJECT

private slots:
    // The untouched state is what the displays show before any game.
    void startUpStateHoldsEmptyTextsAndDefaultDisplays()
    {
        TGameState s;
        QVERIFY(std::all_of(s.GameBoard.begin(), s.GameBoard.end(), [](auto& t) { return t.empty(); }));
        QVERIFY(std::none_of(s.Rack.begin(), s.Rack.end(), IsBlank));
        QVERIFY(IsBlank(s.MovingTile));
        QCOMPARE(s.BagText(), std::string());
        QCOMPARE(s.ScoreText, std::string("000"));
        QCOMPARE(s.TilesLeftText, std::string("100"));
        QCOMPARE(s.LettersText, std::string(" "));
    }

    void onlyTheOneSpaceTextIsBlank_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("space") << QByteArray(" ") << true;
        QTest::newRow("empty text") << QByteArray("") << false;
        QTest::newRow("star") << QByteArray("*") << false;
        QTest::newRow("letter") << QByteArray("q") << false;
        QTest::newRow("zero byte") << QByteArray(1, '\0') << false;
        QTest::newRow("two spaces") << QByteArray("  ") << false;
    }
    void onlyTheOneSpaceTextIsBlank()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, blank);
        QCOMPARE(IsBlank(CellText(text.constData(), text.size())), blank);
    }

    // The bag text stops at the first zero byte, or shows all 99 bytes.
    void bagTextStopsAtFirstZeroByte()
    {
        TGameState s;
        std::fill(s.TileBag.begin(), s.TileBag.end(), 'k');
        QCOMPARE(s.BagText(), std::string(99, 'k'));
        s.TileBag[3] = 0;
        QCOMPARE(s.BagText(), std::string("kkk"));
    }

    // Contacts across shared edges, two points each, nothing wrapping around.
    void scoreCountsEdgeContacts_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("score");
        QTest::newRow("empty") << Rows{} << 0;
        QTest::newRow("one tile") << Rows{"", "", ".a"} << 0;
        QTest::newRow("pair") << Rows{"ab"} << 2;
        QTest::newRow("five-letter word") << Rows{"", "...words"} << 8;
        QTest::newRow("2x2 block") << Rows{"ab", "cd"} << 8;
        QTest::newRow("plus") << Rows{".a", "bcd", ".e"} << 8;
        QTest::newRow("diagonal only") << Rows{"a", ".b"} << 0;
        QTest::newRow("star scores as a letter") << Rows{"*a"} << 2;
        QTest::newRow("top-left corner") << Rows{"ab", "c"} << 4;
        QTest::newRow("bottom-left corner")
            << Rows{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "a", "ab"} << 4;
        QTest::newRow("bottom-right corner")
            << Rows{"", "", "", "", "", "", "", "", "", "", "", "", "", "", row15 + "a", "..............ab"} << 4;
        QTest::newRow("left and right columns do not touch") << Rows{"a" + std::string(14, '.') + "b"} << 0;
        QTest::newRow("top and bottom rows do not touch")
            << Rows{"a", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "b"} << 0;
        QTest::newRow("corner and far edge")
            << Rows{"", row15 + "b", "", "", "", "", "", "", "", "", "", "", "", "", "", "a"} << 0;
        QTest::newRow("full board") << Rows(16, std::string(16, 'x')) << 960;
    }
    void scoreCountsEdgeContacts()
    {
        QFETCH(Rows, rows);
        QFETCH(int, score);
        TGameState s;
        SetBoard(s, rows);
        s.ScoreIt();
        QCOMPARE(s.Score, score);
        QCOMPARE(s.ScoreText, std::to_string(score));
        s.ScoreIt();
        QCOMPARE(s.Score, score);
    }

    // Before any game every cell holds the empty text, which counts as a tile.
    void untouchedBoardScores960()
    {
        TGameState s;
        s.ScoreIt();
        QCOMPARE(s.ScoreText, std::string("960"));
    }

    void newGameDealsTenLettersAndTwoStars()
    {
        TGameState s = NewGameAt(1'000'000);
        QVERIFY(std::all_of(s.GameBoard.begin(), s.GameBoard.end(), IsBlank));
        std::string dealt;
        for (int c = 0; c < 2; ++c) {
            for (int r = 0; r < 5; ++r) {
                const CellText& slot = s.RackCell(c, r);
                QCOMPARE(slot.size(), size_t(1));
                QVERIFY(slot[0] >= 'a' && slot[0] <= 'z');
                dealt += slot;
            }
            QCOMPARE(s.RackCell(c, 5), StarTile);
        }
        QCOMPARE(s.TilesDrawn, 10);
        QCOMPARE(s.TilesLeftText, std::string("88"));
        QCOMPARE(s.ScoreText, std::string("0"));
        QCOMPARE(s.LettersText, s.BagText());
        QCOMPARE(s.LettersText.size(), size_t(98));
        // Each full stop stands where a drawn letter stood in the letter set.
        std::string taken;
        for (size_t i = 0; i < 98; ++i) {
            if (s.LettersText[i] == '.')
                taken += LetterSet[i];
            else
                QCOMPARE(s.LettersText[i], LetterSet[i]);
        }
        std::sort(dealt.begin(), dealt.end());
        QCOMPARE(taken, dealt);
    }

    // The generator is seeded with whole seconds: same second, same deal.
    void newGamesInTheSameSecondDealTheSameLetters()
    {
        QCOMPARE(NewGameAt(1'700'000'000).Rack, NewGameAt(1'700'000'000).Rack);
        TGameState again = NewGameAt(5);
        again.StartNewGame(5);
        QCOMPARE(again.Rack, NewGameAt(5).Rack);
    }

    // The seconds reach the generator: another second deals another rack.
    void newGamesInDifferentSecondsDealDifferentLetters_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("second");
        QTest::newRow("the epoch and a second later") << qint64(0) << qint64(1);
        QTest::newRow("consecutive seconds today") << qint64(1'700'000'000) << qint64(1'700'000'001);
        QTest::newRow("seconds differing only above their low 16 bits")
            << qint64(1'700'000'000) << qint64(1'700'000'000 + (1 << 24));
    }
    void newGamesInDifferentSecondsDealDifferentLetters()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, second);
        QVERIFY(NewGameAt(first).Rack != NewGameAt(second).Rack);
    }

    // Every number from 0 to bound - 1 comes up, and nothing outside.
    void randomIndexCoversItsWholeRange_data()
    {
        QTest::addColumn<int>("bound");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("the bag's 98") << 98;
    }
    void randomIndexCoversItsWholeRange()
    {
        QFETCH(int, bound);
        TGameState s;
        s.SeedRandom(1'700'000'000);
        std::set<int> seen;
        for (int i = 0; i < 50 * bound; ++i) {
            const int value = s.RandomIndex(bound);
            QVERIFY2(value >= 0 && value < bound, qPrintable(QString::number(value)));
            seen.insert(value);
        }
        QCOMPARE(int(seen.size()), bound);
        QCOMPARE(s.RandomIndex(0), 0);
        QCOMPARE(s.RandomIndex(-5), 0);
    }

    // From a full bag a draw takes exactly the position RandomIndex(98) gives,
    // so over many seconds the draws start all over the bag.
    void drawStartsAtARandomPosition()
    {
        std::set<int> starts;
        for (int seconds = 0; seconds < 1000; ++seconds) {
            TGameState oracle;
            oracle.SeedRandom(seconds);
            const int start = oracle.RandomIndex(98);
            TGameState s;
            std::copy(LetterSet.begin(), LetterSet.end(), s.TileBag.begin());
            QCOMPARE(DrawnPosition(s, seconds), start);
            starts.insert(start);
        }
        QCOMPARE(int(starts.size()), 98);
    }

    // A draw takes the first letter at or after its start and wraps once past
    // the bag's end; over many seconds exactly these positions are taken.
    void drawTakesNextLetterWrappingAtTheEnd_data()
    {
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<QList<int>>("taken");
        QTest::newRow("only the first position: every later start wraps to it") << QList<int>{0} << QList<int>{0};
        QTest::newRow("only the last position") << QList<int>{97} << QList<int>{97};
        QTest::newRow("the first and a middle position") << QList<int>{0, 49} << QList<int>{0, 49};
        QTest::newRow("low positions only: high starts wrap to the lowest") << QList<int>{1, 2} << QList<int>{1, 2};
        QTest::newRow("nothing left: the space, and byte 98 stays") << QList<int>{} << QList<int>{-1};
    }
    void drawTakesNextLetterWrappingAtTheEnd()
    {
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, taken);
        std::set<int> seen;
        for (int seconds = 0; seconds < 300; ++seconds) {
            TGameState s = BagWithLettersAt(left);
            seen.insert(DrawnPosition(s, seconds));
        }
        QCOMPARE(seen, std::set<int>(taken.begin(), taken.end()));
    }
    // A new game keeps the tile in hand and the bag's last byte.
    void newGameKeepsTheHandAndBagTerminator()
    {
        TGameState s = NewGameAt(7);
        s.DoRackTiles(MouseButton::Left, 1, 5);
        s.TileBag[98] = 'Q';
        s.StartNewGame(7);
        QCOMPARE(s.MovingTile, StarTile);
        QCOMPARE(s.TileBag[98], std::uint8_t('Q'));
        QCOMPARE(s.RackCell(1, 5), StarTile);
    }

    void getTilesFillsBlankSlotsInVisitingOrder()
    {
        TGameState s = NewGameAt(3);
        // Leave three letters in the bag, at the last three positions.
        std::fill(s.TileBag.begin(), s.TileBag.begin() + 95, '.');
        s.TilesDrawn = 95;
        for (auto [c, r] : {std::pair{0, 1}, {0, 4}, {1, 0}, {1, 2}, {1, 3}})
            s.RackCell(c, r) = Blank;
        const CellText kept = s.RackCell(0, 0);
        s.GetTiles();
        QCOMPARE(s.RackCell(0, 0), kept);
        for (auto [c, r] : {std::pair{0, 1}, {0, 4}, {1, 0}})
            QVERIFY(!IsBlank(s.RackCell(c, r)));
        QVERIFY(IsBlank(s.RackCell(1, 2)));
        QVERIFY(IsBlank(s.RackCell(1, 3)));
        QCOMPARE(s.TilesDrawn, 98);
        QCOMPARE(s.TilesLeftText, std::string("0"));
        QCOMPARE(s.LettersText, std::string(98, '.'));

        const auto before = Snapshot(s);
        s.GetTiles();
        QCOMPARE(Snapshot(s), before);
    }

    // Only the ten working slots are refilled: a star slot emptied by the
    // player stays empty while letters are left.
    void getTilesNeverFillsAnEmptiedStarSlot()
    {
        TGameState s = NewGameAt(8);
        s.DoRackTiles(MouseButton::Left, 0, 5);
        s.DoGameBoardTiles(MouseButton::Right, 7, 7);
        s.DoRackTiles(MouseButton::Left, 1, 5);
        s.DoGameBoardTiles(MouseButton::Right, 8, 7);
        s.DoRackTiles(MouseButton::Left, 1, 4);
        s.DoGameBoardTiles(MouseButton::Right, 9, 7);
        s.GetTiles();
        QVERIFY(IsBlank(s.RackCell(0, 5)));
        QVERIFY(IsBlank(s.RackCell(1, 5)));
        QVERIFY(!IsBlank(s.RackCell(1, 4)));
        QCOMPARE(s.TilesDrawn, 11);
    }

    // Untouched slots hold the empty text, not the blank, so nothing is drawn.
    void getTilesBeforeAnyGameDrawsNothing()
    {
        TGameState s;
        s.GetTiles();
        QCOMPARE(s.TilesDrawn, 0);
        QVERIFY(std::all_of(s.Rack.begin(), s.Rack.end(), [](auto& t) { return t.empty(); }));
        QCOMPARE(s.TilesLeftText, std::string("98"));
        QCOMPARE(s.ScoreText, std::string("960"));
        QCOMPARE(s.LettersText, std::string());
    }

    // A loaded count below 98 over an empty bag still counts each blank slot.
    void drawingFromAnEmptyBagGivesTheSpace()
    {
        TGameState s = NewGameAt(3);
        std::fill(s.TileBag.begin(), s.TileBag.begin() + 98, '.');
        s.TilesDrawn = 96;
        s.RackCell(0, 0) = Blank;
        s.RackCell(0, 1) = Blank;
        s.RackCell(0, 2) = Blank;
        s.GetTiles();
        QVERIFY(IsBlank(s.RackCell(0, 0)));
        QVERIFY(IsBlank(s.RackCell(0, 1)));
        QCOMPARE(s.TilesDrawn, 98);
    }

    void tilesLeftIsTheTrueDifferenceForAnyCount_data()
    {
        QTest::addColumn<qint32>("drawn");
        QTest::addColumn<QString>("text");
        QTest::newRow("none drawn") << qint32(0) << "98";
        QTest::newRow("over 98") << qint32(100) << "-2";
        QTest::newRow("most negative") << std::numeric_limits<qint32>::min() << "2147483746";
        QTest::newRow("most positive") << std::numeric_limits<qint32>::max() << "-2147483549";
    }
    void tilesLeftIsTheTrueDifferenceForAnyCount()
    {
        QFETCH(qint32, drawn);
        QFETCH(QString, text);
        TGameState s;
        s.TilesDrawn = drawn;
        s.GetTiles();
        QCOMPARE(QString::fromStdString(s.TilesLeftText), text);
    }

    // Presses move one tile at a time through the hand, never swapping.
    void pressesMoveTilesThroughTheHand()
    {
        TGameState s = NewGameAt(11);
        const CellText letter = s.RackCell(0, 0);
        s.DoRackTiles(MouseButton::Left, 0, 0);
        QCOMPARE(s.MovingTile, letter);
        QVERIFY(IsBlank(s.RackCell(0, 0)));

        const CellText other = s.RackCell(1, 0);
        s.DoRackTiles(MouseButton::Left, 1, 0);  // hand full: no swap
        QCOMPARE(s.RackCell(1, 0), other);
        QCOMPARE(s.MovingTile, letter);

        s.DoGameBoardTiles(MouseButton::Right, 4, 9);
        QCOMPARE(s.Board(4, 9), letter);
        QVERIFY(IsBlank(s.MovingTile));

        s.DoGameBoardTiles(MouseButton::Right, 4, 9);  // empty hand
        QCOMPARE(s.Board(4, 9), letter);

        s.DoRackTiles(MouseButton::Left, 0, 5);  // the star
        s.DoGameBoardTiles(MouseButton::Right, 4, 9);  // occupied square
        QCOMPARE(s.Board(4, 9), letter);
        QCOMPARE(s.MovingTile, StarTile);
        s.DoRackTiles(MouseButton::Right, 0, 0);
        QCOMPARE(s.RackCell(0, 0), StarTile);

        s.DoGameBoardTiles(MouseButton::Left, 4, 9);
        s.DoRackTiles(MouseButton::Right, 0, 5);  // a letter can go into row 5
        QCOMPARE(s.RackCell(0, 5), letter);
    }

    void otherButtonsAndCellsOffTheGridChangeNothing_data()
    {
        QTest::addColumn<bool>("onRack");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("r");
        QTest::newRow("middle on rack") << true << int(MouseButton::Other) << 0 << 0;
        QTest::newRow("middle on board") << false << int(MouseButton::Other) << 3 << 3;
        QTest::newRow("no rack cell") << true << int(MouseButton::Left) << -1 << -1;
        QTest::newRow("no board cell") << false << int(MouseButton::Left) << -1 << -1;
        QTest::newRow("past the rack") << true << int(MouseButton::Left) << 2 << 0;
        QTest::newRow("past the board") << false << int(MouseButton::Left) << 0 << 16;
    }
    void otherButtonsAndCellsOffTheGridChangeNothing()
    {
        QFETCH(bool, onRack);
        QFETCH(int, button);
        QFETCH(int, c);
        QFETCH(int, r);
        TGameState s = NewGameAt(2);
        s.Board(3, 3) = "z";
        const auto before = Snapshot(s);
        if (onRack)
            s.DoRackTiles(MouseButton(button), c, r);
        else
            s.DoGameBoardTiles(MouseButton(button), c, r);
        QCOMPARE(Snapshot(s), before);
    }

    // Before the first game a pick-up takes the empty text, which counts as a tile.
    void emptyTextPickedUpBeforeAnyGameIsCarried()
    {
        TGameState s;
        s.DoRackTiles(MouseButton::Left, 1, 2);
        QVERIFY(IsBlank(s.RackCell(1, 2)));
        QCOMPARE(s.MovingTile, CellText());
        s.DoRackTiles(MouseButton::Right, 1, 2);
        QCOMPARE(s.RackCell(1, 2), CellText());
        QVERIFY(IsBlank(s.MovingTile));

        s.DoRackTiles(MouseButton::Left, 0, 0);
        s.StartNewGame(42);
        QCOMPARE(s.MovingTile, CellText());
        s.DoGameBoardTiles(MouseButton::Right, 0, 0);
        QCOMPARE(s.Board(0, 0), CellText());
        s.Board(1, 0) = "a";
        s.ScoreIt();
        QCOMPARE(s.Score, 2);
    }

    void shiftsMoveEveryTileOneSquare_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<Rows>("expected");
        const Rows up{"", "", "....c", "..abc", "....c"};
        const Rows down{"", "", "", "", "....c", "..abc", "....c"};
        const Rows left{"", "", "", "...c", ".abc", "...c"};
        const Rows right{"", "", "", ".....c", "...abc", ".....c"};
        QTest::newRow("up") << 0 << up;
        QTest::newRow("down") << 1 << down;
        QTest::newRow("left") << 2 << left;
        QTest::newRow("right") << 3 << right;
    }
    void shiftsMoveEveryTileOneSquare()
    {
        QFETCH(int, direction);
        QFETCH(Rows, expected);
        TGameState s = NewGameAt(9);
        SetBoard(s, {"", "", "", "....c", "..abc", "....c"});
        const auto rack = s.Rack;
        const auto texts = std::tuple(s.ScoreText, s.TilesLeftText, s.LettersText);
        QCOMPARE(Move(s, direction), Refusal::None);
        TGameState want;
        SetBoard(want, expected);
        QCOMPARE(BoardRows(s), BoardRows(want));
        QCOMPARE(s.Rack, rack);
        QCOMPARE(std::tuple(s.ScoreText, s.TilesLeftText, s.LettersText), texts);
    }

    void shiftTowardsAnOccupiedEdgeIsRefused_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Refusal>("refusal");
        QTest::newRow("up") << 0 << Rows{"..............ab"} << Refusal::TopRowNotEmpty;
        QTest::newRow("down") << 1 << Rows{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "a"}
                              << Refusal::BottomRowNotEmpty;
        QTest::newRow("left") << 2 << Rows{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "a"}
                              << Refusal::LeftColumnNotEmpty;
        QTest::newRow("right") << 3 << Rows{"", "", "", "", "", "", "", row15 + "*"} << Refusal::RightColumnNotEmpty;
    }
    void shiftTowardsAnOccupiedEdgeIsRefused()
    {
        QFETCH(int, direction);
        QFETCH(Rows, rows);
        QFETCH(Refusal, refusal);
        TGameState s = NewGameAt(4);
        SetBoard(s, rows);
        const auto before = Snapshot(s);
        QCOMPARE(Move(s, direction), refusal);
        QCOMPARE(Snapshot(s), before);
    }

    // A shift away from an edge always leaves that edge empty, so it can be undone.
    void oppositeShiftsRestoreTheBoard()
    {
        TGameState s = NewGameAt(4);
        SetBoard(s, {"", ".h", ".ello", "...w", "", "", "", "", "", "", "", "", "", "", "", "....z"});
        const Rows start = BoardRows(s);
        QCOMPARE(s.MoveDown(), Refusal::BottomRowNotEmpty);
        QCOMPARE(s.MoveUp(), Refusal::None);
        QCOMPARE(s.MoveDown(), Refusal::None);
        QCOMPARE(BoardRows(s), start);
        QCOMPARE(s.MoveRight(), Refusal::None);
        QCOMPARE(s.MoveLeft(), Refusal::None);
        QCOMPARE(BoardRows(s), start);
    }

    // Every edge of the untouched board holds empty texts, so all shifts refuse.
    void untouchedBoardRefusesEveryShift()
    {
        TGameState s;
        const auto before = Snapshot(s);
        QCOMPARE(s.MoveUp(), Refusal::TopRowNotEmpty);
        QCOMPARE(s.MoveDown(), Refusal::BottomRowNotEmpty);
        QCOMPARE(s.MoveLeft(), Refusal::LeftColumnNotEmpty);
        QCOMPARE(s.MoveRight(), Refusal::RightColumnNotEmpty);
        QCOMPARE(Snapshot(s), before);
    }

    // Whatever the player does, no letter is made or lost: board, rack, hand and
    // bag together always hold the letter set and the two stars.
    void randomPlayConservesTheTiles()
    {
        std::map<char, int> expected;
        for (char ch : LetterSet)
            ++expected[ch];
        expected['*'] = 2;

        std::mt19937 dice(12345);
        TGameState s = NewGameAt(99);
        for (int step = 0; step < 20000; ++step) {
            const int op = int(dice() % 10);
            const auto button = MouseButton(dice() % 3);
            if (op < 3)
                s.DoRackTiles(button, int(dice() % 2), int(dice() % 6));
            else if (op < 7)
                s.DoGameBoardTiles(button, int(dice() % 16), int(dice() % 16));
            else if (op == 7)
                s.GetTiles();
            else if (op == 8)
                Move(s, int(dice() % 4));
            else if (dice() % 50 == 0 && IsBlank(s.MovingTile))
                s.StartNewGame(step);

            std::map<char, int> counted;
            auto add = [&](const CellText& t) {
                if (!IsBlank(t))
                    ++counted[t.at(0)];
            };
            std::for_each(s.GameBoard.begin(), s.GameBoard.end(), add);
            std::for_each(s.Rack.begin(), s.Rack.end(), add);
            add(s.MovingTile);
            for (int i = 0; i < s.BagSize; ++i)
                if (s.TileBag[i] != '.')
                    ++counted[char(s.TileBag[i])];
            if (counted != expected)
                QFAIL(qPrintable(QStringLiteral("tiles not conserved at step %1").arg(step)));
            QCOMPARE(s.TilesDrawn, int(std::count(s.TileBag.begin(), s.TileBag.begin() + 98, '.')));
        }
    }
};

QTEST_GUILESS_MAIN(GameRules)
#include "test_game.moc"
