// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Games and files shared by the saved-game tests.
#pragma once

#include "GameFixtures.h"
#include "SaveGameCodec.h"

#include <QtTest>

// A game some way in: dealt, refilled, words on the board, a tile in hand and a
// score text left stale on purpose. Different seconds give different bags.
inline TGameState GameInProgress(std::int64_t seconds)
{
    TGameState state;
    state.StartNewGame(seconds);
    for (int c = 0; c < TGameState::RackColumns; ++c)
        state.RackCell(c, 0) = Blank;
    state.GetTiles();
    SetBoard(state,
             {"................", "...t.w..........", "..tessel*o......", "...s.r..........", "...t.d.........."});
    state.MovingTile = CellText(1, 'k');
    state.ScoreText = "123";
    return state;
}

inline QByteArray Encoded(const TGameState& state)
{
    const std::vector<std::uint8_t> bytes = EncodeGame(state);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file's bytes; nothing for a file that cannot be read.
inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
