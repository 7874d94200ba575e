// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>

class QWidget;

// What a handler of the window did to the game, as the window reports it.
// Nothing is the default: an operation run for any other reason is not
// announced.
struct TPlay {
    enum Kind {
        Nothing,
        BoardPress,  // a press (or Space / Enter) on a board cell: column, row
        RackPress,  // the same on a rack slot
        ShiftUp,
        ShiftDown,
        ShiftLeft,
        ShiftRight,
        DrawTiles,  // Get Tiles
        NewGame,
        OpenGame,
        Recount,  // a click on the score or its key
    };
    Kind kind = Nothing;
    int column = -1;
    int row = -1;
};

// Tells a screen reader, in one short sentence, what each play did: the tile
// picked up, where a tile was put down, which way the words moved, the
// letters drawn or dealt with the tiles left, the score. The window hands
// every play to it after the state is shown; it builds the sentence and sends
// it. Nothing is remembered, built or sent while no assistive technology is
// active, and nothing is shown.
//
// How the sentence travels: with Qt 6.8 or later, as Qt's own announcement
// (object:announcement on the AT-SPI bus). Before that Qt has no announcement,
// so each sentence becomes an accessible notification, an object of its own
// that is reported as showing: Orca speaks a notification that becomes
// showing wherever the focus is. Its parent is a status line below the window
// (Orca then says the sentence alone, not "notification" before it); neither
// is listed among the window's children, so reading the window finds
// nothing new. The last few notifications are kept, so a screen reader that
// reads one late still finds it.
class TAnnouncer {
    Q_DECLARE_TR_FUNCTIONS(TAnnouncer)

public:
    // What a sentence needs from the game before the play.
    struct Before {
        CellText hand;
        std::array<CellText, TGameState::RackColumns * TGameState::RackRows> rack{};
    };

    // Sentences are reported for window, which must outlive the announcer.
    explicit TAnnouncer(QWidget* window);
    ~TAnnouncer();
    TAnnouncer(const TAnnouncer&) = delete;
    TAnnouncer& operator=(const TAnnouncer&) = delete;

    // True while an assistive technology listens.
    static bool Listening() { return QAccessible::isActive(); }
    static Before Remember(const TGameState& game);

    // The sentence for play, which turned before into after; empty when the
    // play changed nothing worth saying (a press that moved no tile).
    static QString Sentence(const TPlay& play, const Before& before, const TGameState& after);

    // What a sentence says for a tile's text: a letter by its name in the
    // player's language, the star and a blank by their names.
    static QString SpokenName(const QString& tile);
    // The tiles' names as the player's language lists them ("a, b, and c").
    static QString SpokenList(const QStringList& tiles);

    // Builds the sentence and sends it, while an assistive technology listens.
    void Announce(const TPlay& play, const Before& before, const TGameState& after);
    // Sends text as it is, while an assistive technology listens.
    void Say(const QString& text);

private:
    QPointer<QWidget> window_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::Id status_ = 0;  // made with the first message
    QList<QAccessible::Id> notifications_;  // the last ones sent, oldest first
#endif
};
