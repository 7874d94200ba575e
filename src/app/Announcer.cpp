// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include "TileText.h"

#include <QAccessibleInterface>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace {

// The state's texts are single-byte; every byte is its Latin-1 character.
QString ToText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString TileName(const CellText& tile) { return SpokenTileName(ToText(tile)); }

// "a", "a and b", "a, b and c": the list as a sentence says it.
QString SpokenList(const QStringList& names)
{
    if (names.isEmpty())
        return {};
    QString list = names.first();
    for (qsizetype i = 1; i + 1 < names.size(); ++i)
        list = TAnnouncer::tr("%1, %2", "the start of a list and its next item").arg(list, names[i]);
    if (names.size() > 1)
        list = TAnnouncer::tr("%1 and %2", "a list and its last item").arg(list, names.last());
    return list;
}

// A rack slot's place in TAnnouncer::Before::rack, as the state stores it.
int RackIndex(int column, int row) { return column * TGameState::RackRows + row; }

// The working slots' tiles, row by row as a screen reader reads the rack, that
// pass the filter.
template <typename Filter>
QString RackTiles(const TGameState& game, Filter keep)
{
    QStringList names;
    for (int r = 0; r < TGameState::WorkingRows; ++r) {
        for (int c = 0; c < TGameState::RackColumns; ++c) {
            if (keep(c, r))
                names.append(TileName(game.RackCell(c, r)));
        }
    }
    return SpokenList(names);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// How many notifications stay registered after they were sent.
constexpr qsizetype KeptNotifications = 4;

// An object a screen reader finds only through its parent link, never among
// the window's children, so nothing is added to what it reads of the window:
// the messages' status line (whose notifications Orca speaks without saying
// "notification" before each) and each message, a notification in it.
class MessageAccessible : public QAccessibleInterface {
public:
    MessageAccessible(QWidget* window, QAccessible::Role role, QString text, QAccessibleInterface* parent)
        : window_(window), role_(role), text_(std::move(text)), parent_(parent)
    {
    }

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        if (parent_)
            return parent_;
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        state.readOnly = true;
        return state;
    }

private:
    QPointer<QWidget> window_;
    QAccessible::Role role_;
    QString text_;
    QAccessibleInterface* parent_;  // the status line, which outlives its messages; none: the window
};
#endif

}  // namespace

TAnnouncer::TAnnouncer(QWidget* window) : window_(window) {}

TAnnouncer::~TAnnouncer()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    for (const QAccessible::Id id : std::as_const(notifications_))
        QAccessible::deleteAccessibleInterface(id);
    if (status_)
        QAccessible::deleteAccessibleInterface(status_);
#endif
}

TAnnouncer::Before TAnnouncer::Remember(const TGameState& game)
{
    Before before;
    before.hand = game.MovingTile;
    before.rack = game.Rack;
    return before;
}

QString TAnnouncer::Sentence(const TPlay& play, const Before& before, const TGameState& after)
{
    const QString score = ToText(after.ScoreText);
    const QString tilesLeft = ToText(after.TilesLeftText);
    switch (play.kind) {
    case TPlay::Nothing: break;
    case TPlay::BoardPress:
    case TPlay::RackPress: {
        const bool wasEmpty = IsBlank(before.hand);
        if (wasEmpty && !IsBlank(after.MovingTile))
            return tr("Picked up %1.").arg(TileName(after.MovingTile));
        if (wasEmpty || !IsBlank(after.MovingTile))
            return {};
        // Columns and rows as the player counts them, from 1.
        const QString column = QString::number(play.column + 1);
        const QString row = QString::number(play.row + 1);
        if (play.kind == TPlay::BoardPress)
            return tr("Put %1 on the board, column %2, row %3.").arg(TileName(before.hand), column, row);
        return tr("Put %1 on the rack, column %2, row %3.").arg(TileName(before.hand), column, row);
    }
    case TPlay::ShiftUp: return tr("Moved all the words up.");
    case TPlay::ShiftDown: return tr("Moved all the words down.");
    case TPlay::ShiftLeft: return tr("Moved all the words left.");
    case TPlay::ShiftRight: return tr("Moved all the words right.");
    case TPlay::DrawTiles: {
        const QString drawn = RackTiles(after, [&](int c, int r) {
            return after.RackCell(c, r) != before.rack[static_cast<std::size_t>(RackIndex(c, r))];
        });
        if (drawn.isEmpty())
            return tr("No tiles drawn. Tiles left: %1. Score: %2.").arg(tilesLeft, score);
        return tr("Drew %1. Tiles left: %2. Score: %3.").arg(drawn, tilesLeft, score);
    }
    case TPlay::NewGame: {
        const QString dealt = RackTiles(after, [&](int c, int r) { return !IsBlank(after.RackCell(c, r)); });
        return tr("New game. Dealt %1. Tiles left: %2.").arg(dealt, tilesLeft);
    }
    case TPlay::OpenGame: return tr("Game opened. Score: %1. Tiles left: %2.").arg(score, tilesLeft);
    case TPlay::Recount: return tr("Score: %1. Tiles left: %2.").arg(score, tilesLeft);
    }
    return {};
}

void TAnnouncer::Announce(const TPlay& play, const Before& before, const TGameState& after)
{
    if (!Listening())
        return;
    Say(Sentence(play, before, after));
}

void TAnnouncer::Say(const QString& text)
{
    if (text.isEmpty() || !window_ || !Listening())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window_.data(), text);
    QAccessible::updateAccessibility(&event);
#else
    if (!status_)
        status_ = QAccessible::registerAccessibleInterface(
            new MessageAccessible(window_.data(), QAccessible::StatusBar, QString(), nullptr));
    auto* notification = new MessageAccessible(window_.data(), QAccessible::Notification, text,
                                               QAccessible::accessibleInterface(status_));
    notifications_.append(QAccessible::registerAccessibleInterface(notification));
    QAccessibleEvent event(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
    while (notifications_.size() > KeptNotifications)
        QAccessible::deleteAccessibleInterface(notifications_.takeFirst());
#endif
}
