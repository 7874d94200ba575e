// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved-game layout and how a file's bytes are applied to a game.
#include "SaveGameCodec.h"
#include "TestGames.h"

#include <QtTest>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the game by value, so decoding changes only this copy and the caller can still compare the
// result with the game it passed in.
TGameState Decoded(const Bytes& bytes, TGameState state)
{
    DecodeGame(bytes, state);
    return state;
}

// Recounts on a copy, so the expected score comes from the cells and not from whatever the game's
// Score or ScoreText held before.
int ScoreOf(TGameState state)
{
    state.ScoreIt();
    return state.Score;
}

// The count is stored low byte first, so the loop starts at the highest offset and shifts down:
// bytes 44 33 22 11 give 0x11223344. The sum stays unsigned until the end so that a high byte of
// 0x80 or more can be shifted in.
std::int32_t CountAt367(const Bytes& bytes)
{
    std::uint32_t count = 0;
    for (int i = 3; i >= 0; --i)
        count = count << 8 | bytes[SaveCountOffset + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(count);
}

}  // namespace

// No state is shared between the tests: each builds its own games, and a slot ending in _data
// supplies the rows for the test of the same name.
class TestSaveCodec : public QObject {
    Q_OBJECT

private slots:
    // A saved game must come back exactly, whatever the game it is opened into.
    void roundTripRestoresGameKeepsHand_data();
    void roundTripRestoresGameKeepsHand();
    // Other programs and older saves rely on the fixed 371-byte layout.
    void newGameFileHasFixedLayout();
    // Board and rack are stored column by column, not row by row.
    void cellsAreStoredColumnByColumn();
    // An empty cell must not shift every later byte.
    void emptyCellIsWrittenAsZeroByteInPlace();
    // A short file replaces only what it holds; a long one only its first 371 bytes.
    void decodeAppliesOnlyBytesPresent_data();
    void decodeAppliesOnlyBytesPresent();
    // Any byte is accepted as it stands and becomes a one-character cell.
    void decodeTakesUncheckedBytes();
    // The two texts come from whatever bag and count the file held, without overflow.
    void decodeRebuildsTexts_data();
    void decodeRebuildsTexts();
};

void TestSaveCodec::roundTripRestoresGameKeepsHand_data()
{
    QTest::addColumn<bool>("intoGameInProgress");
    QTest::newRow("fresh state") << false;
    QTest::newRow("game in progress") << true;
}

void TestSaveCodec::roundTripRestoresGameKeepsHand()
{
    QFETCH(bool, intoGameInProgress);
    const TGameState saved = GameInProgress(1'700'000'000);
    TGameState target = intoGameInProgress ? GameInProgress(42) : TGameState{};
    // Differs from the 'k' that the saved game holds, so the last check can tell a hand that was
    // kept from one that was overwritten.
    target.MovingTile = CellText(1, 'q');

    DecodeGame(EncodeGame(saved), target);

    QCOMPARE(target.GameBoard, saved.GameBoard);
    QCOMPARE(target.Rack, saved.Rack);
    QCOMPARE(target.TileBag, saved.TileBag);
    QCOMPARE(target.TilesDrawn, saved.TilesDrawn);
    QCOMPARE(target.LettersText, saved.BagText());
    QCOMPARE(target.TilesLeftText, saved.TilesLeft());
    // The saved game's own ScoreText is the stale "123", so the score is compared with a fresh
    // count instead.
    QCOMPARE(target.Score, ScoreOf(saved));
    QCOMPARE(target.ScoreText, std::to_string(ScoreOf(saved)));
    QCOMPARE(target.MovingTile, CellText("q"));
}

void TestSaveCodec::newGameFileHasFixedLayout()
{
    TGameState state;
    state.StartNewGame(7);
    state.GetTiles();
    const Bytes bytes = EncodeGame(state);

    QCOMPARE(bytes.size(), std::size_t{371});
    QCOMPARE(bytes[366], std::uint8_t{0});
    // Each drawn tile leaves a stop in the bag, so the stops must match the count. The range
    // covers the 98 tiles and leaves out the closing zero at 366.
    const auto stops = std::count(bytes.begin() + 268, bytes.begin() + 366, '.');
    QCOMPARE(CountAt367(bytes), std::int32_t(stops));
    QCOMPARE(CountAt367(bytes), 10);
}

void TestSaveCodec::cellsAreStoredColumnByColumn()
{
    TGameState state;
    state.StartNewGame(1);
    state.Board(1, 0) = CellText(1, 'a');
    state.Board(0, 1) = CellText(1, 'b');
    state.Board(15, 14) = CellText(1, 'c');
    state.RackCell(1, 0) = CellText(1, 'd');
    state.RackCell(0, 1) = CellText(1, 'e');
    const Bytes bytes = EncodeGame(state);

    // A board cell lies at 16 * column + row and a rack cell at 256 + 6 * column + row. Cell (1,
    // 0) is therefore byte 16 and (0, 1) byte 1; storing by rows would swap them.
    QCOMPARE(char(bytes[16]), 'a');
    QCOMPARE(char(bytes[1]), 'b');
    QCOMPARE(char(bytes[16 * 15 + 14]), 'c');
    QCOMPARE(char(bytes[256 + 6]), 'd');
    QCOMPARE(char(bytes[256 + 1]), 'e');
    QCOMPARE(char(bytes[256 + 5]), '*');
    QCOMPARE(char(bytes[256 + 11]), '*');
    QCOMPARE(bytes[268], state.TileBag[0]);
}

void TestSaveCodec::emptyCellIsWrittenAsZeroByteInPlace()
{
    TGameState saved = GameInProgress(5);
    saved.Board(0, 3) = "";
    saved.RackCell(1, 2) = "";
    const Bytes bytes = EncodeGame(saved);

    QCOMPARE(bytes.size(), std::size_t{371});
    QCOMPARE(bytes[3], std::uint8_t{0});
    QCOMPARE(bytes[256 + 6 + 2], std::uint8_t{0});
    const TGameState read = Decoded(bytes, TGameState{});
    QCOMPARE(read.Board(0, 4), saved.Board(0, 4));
    QCOMPARE(read.RackCell(1, 3), saved.RackCell(1, 3));
    // Bag and count lie after both emptied cells, so a dropped byte would shift them. The emptied
    // cells are not compared, because a zero byte comes back as a one-character cell, not an empty
    // one.
    QCOMPARE(read.TileBag, saved.TileBag);
    QCOMPARE(read.TilesDrawn, saved.TilesDrawn);
}

void TestSaveCodec::decodeAppliesOnlyBytesPresent_data()
{
    // The cuts fall inside different sections: 103 ends seven cells into board column 6, 260 holds
    // four rack cells, 300 holds 32 bag bytes, and 369 lacks the count's upper half.
    QTest::addColumn<int>("length");
    QTest::newRow("empty file") << 0;
    QTest::newRow("103 bytes: first board cells only") << 103;
    QTest::newRow("board and part of the rack") << 260;
    QTest::newRow("bag cut short") << 300;
    QTest::newRow("count cut to its low two bytes") << 369;
    QTest::newRow("whole game") << 371;
    QTest::newRow("extra bytes ignored") << 500;
}

void TestSaveCodec::decodeAppliesOnlyBytesPresent()
{
    QFETCH(int, length);
    const auto size = static_cast<std::size_t>(length);
    // Old and new differ in every byte, the count's included.
    TGameState old = GameInProgress(11);
    // Stored as 44 33 22 11, against FF FF FF FF in the file. With 369 bytes only the low two are
    // replaced, which gives 0x1122FFFF.
    old.TilesDrawn = 0x11223344;
    TGameState fileGame;
    fileGame.GameBoard.fill("x");
    fileGame.Rack.fill("y");
    fileGame.TileBag.fill('z');
    fileGame.TilesDrawn = -1;
    Bytes file = EncodeGame(fileGame);
    // For 500 this adds 129 filler bytes after the game; for shorter lengths it changes nothing
    // and the next line does the cutting.
    file.resize(std::max(size, file.size()), 0xEE);
    file.resize(size);

    const TGameState read = Decoded(file, old);

    // The expected game is the old one's bytes with the file's laid over the front. The copy is
    // capped at 371 so that a longer file cannot run past the end of the buffer.
    Bytes expected = EncodeGame(old);
    std::copy_n(file.begin(), std::min(size, expected.size()), expected.begin());
    QCOMPARE(EncodeGame(read), expected);
    // The texts and score must fit the mixed game that results, even when the file was empty and
    // no cell changed.
    QCOMPARE(read.LettersText, read.BagText());
    QCOMPARE(read.TilesLeftText, read.TilesLeft());
    QCOMPARE(read.Score, ScoreOf(read));
    QCOMPARE(read.MovingTile, old.MovingTile);
}

void TestSaveCodec::decodeTakesUncheckedBytes()
{
    Bytes file(SaveGameBytes, ' ');
    file[0] = 0x00;
    file[1] = 0xFF;
    file[16] = 'Q';
    file[SaveRackOffset] = 0x00;

    const TGameState read = Decoded(file, GameInProgress(3));

    // Built with an explicit length, since a plain "\0" literal would give an empty string and
    // miss the difference.
    QCOMPARE(read.Board(0, 0), CellText(1, '\0'));
    QCOMPARE(read.Board(0, 1), CellText(1, '\xFF'));
    QCOMPARE(read.Board(1, 0), CellText("Q"));
    QCOMPARE(read.RackCell(0, 0), CellText(1, '\0'));
    // The three unusual bytes touch along two edges each way: 4 contacts.
    QCOMPARE(read.Score, 4);
}

void TestSaveCodec::decodeRebuildsTexts_data()
{
    QTest::addColumn<QByteArray>("bag");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QByteArray>("tilesLeft");

    const QByteArray full(LetterSet.data(), qsizetype(LetterSet.size()));
    QTest::newRow("bag with no zero byte shows all 99") << full + 'Q' << qint64{0} << full + 'Q' << QByteArray("98");
    QTest::newRow("zero byte inside the bag ends the line")
        << QByteArray("ab.") + QByteArray(1, '\0') + QByteArray(95, 'c') << qint64{1} << QByteArray("ab.")
        << QByteArray("97");
    QTest::newRow("count 100 leaves -2") << full + '\0' << qint64{100} << full << QByteArray("-2");
    // Tiles left is 98 minus the count. Here that is 98 + 2147483648 = 2147483746, beyond the
    // 32-bit signed range, so the subtraction needs a wider type.
    QTest::newRow("smallest count") << full + '\0' << qint64{INT32_MIN} << full << QByteArray("2147483746");
    QTest::newRow("largest count") << full + '\0' << qint64{INT32_MAX} << full << QByteArray("-2147483549");
}

void TestSaveCodec::decodeRebuildsTexts()
{
    QFETCH(QByteArray, bag);
    QFETCH(qint64, count);
    QFETCH(QByteArray, letters);
    QFETCH(QByteArray, tilesLeft);
    // A failed compare leaves the test here, before the copy below could write past the end of the
    // game's bag.
    QCOMPARE(bag.size(), TGameState::BagBytes);
    TGameState game;
    game.StartNewGame(1);
    std::copy(bag.begin(), bag.end(), game.TileBag.begin());
    game.TilesDrawn = static_cast<std::int32_t>(count);

    const TGameState read = Decoded(EncodeGame(game), TGameState{});

    QCOMPARE(read.TilesDrawn, game.TilesDrawn);
    QCOMPARE(QByteArray::fromStdString(read.LettersText), letters);
    QCOMPARE(QByteArray::fromStdString(read.TilesLeftText), tilesLeft);
}

// Creates no application object; these tests work only on games and bytes in memory.
QTEST_APPLESS_MAIN(TestSaveCodec)
#include "test_savecodec.moc"
