// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include "TileText.h"

#include <QAccessibleInterface>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

struct Message {
    const char* source;
    const char* comment;
};

// A letter said alone in the middle of a clause can come out as a word: the
// English article "a", the Spanish conjunction "y", the French pronoun "y".
// So every sentence a screen reader speaks gives a letter by its name, from
// this message, written once per language in its catalogue; the cells and the
// hand keep the letter itself, which a braille display shows.
//: The 26 names of the letters a to z, in this order, separated by |. A spoken sentence says a
//: tile by its name from here ("Picked up b.", "Drew a, b, and c."). Write each as the letter
//: itself where your language's espeak-ng voice says that letter as a letter, and its name
//: written out where the voice would read the bare letter as a word (French "i grec", Spanish
//: "i griega"). Exactly 26 names, none empty, or the program says the bare letters.
constexpr Message LetterNames = QT_TRANSLATE_NOOP3(
    "TAnnouncer", "a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z",
    "the names of the letters a to z in a spoken sentence, separated by |");

// How a spoken list joins its last item, by that item: Spanish says "y" but
// "e" before a word that starts with the sound i. The catalogue names the
// tiles that take the other join.
//: Joins a spoken list's last item: %1 the items before (already joined by "%1, %2"), %2 the
//: last tile's name (a letter's name or the star). "Drew a, b, and c."
constexpr Message LastJoin = QT_TRANSLATE_NOOP3("TAnnouncer", "%1, and %2", "a spoken list and its last item");
//: The same join, used instead when the last tile is one of those listed in the message "-"
//: (the tiles that take the other join): Spanish "%1 e %2" before the sound i. %1 the items
//: before, %2 the last tile's name. Where your language has one join only, copy the usual one.
constexpr Message OtherJoin = QT_TRANSLATE_NOOP3(
    "TAnnouncer", "%1, and %2",
    "a spoken list and its last item, when the last item is one of the tiles that take the other join");
//: The tiles that take the other join as a list's last item: letters a to z (lower case), or *
//: for the star, separated by |, for example Spanish "i|y". Write - where your language has one
//: join only. Anything else is ignored.
constexpr Message OtherJoinTiles = QT_TRANSLATE_NOOP3(
    "TAnnouncer", "-",
    "the tiles whose names take the other join as a list's last item: "
    "letters a to z, or * for the star, separated by |; - for none");

QString Translated(const Message& message)
{
    return QCoreApplication::translate("TAnnouncer", message.source, message.comment);
}

// The letter of a tile's text, 'a' to 'z'; 0 for anything else.
char LetterOf(const QString& text)
{
    const QString shown = ShownTileText(text).trimmed();
    if (shown.size() == 1 && shown[0] >= u'a' && shown[0] <= u'z')
        return static_cast<char>(shown[0].unicode());
    return 0;
}

// A translated message's parsed form, parsed again only when the language
// changes; a fault in it is reported once per language.
template <typename Parsed, typename Parse>
const Parsed& Cached(const Message& message, Parse parse)
{
    static std::optional<QString> text;
    static Parsed parsed;
    const QString translated = Translated(message);
    if (translated != text) {
        text = translated;
        parsed = parse(translated);
    }
    return parsed;
}

// The 26 names, from the catalogue; the letters themselves where it does not
// give exactly 26 names.
const QStringList& Names()
{
    return Cached<QStringList>(LetterNames, [](const QString& translated) {
        QStringList names = translated.split(QLatin1Char('|'));
        for (QString& name : names)
            name = name.trimmed();
        if (names.size() != 26 || names.contains(QString())) {
            qWarning("The letter names \"%s\" are not 26 names separated by |: the letters are said as they are",
                     qPrintable(translated));
            names = QString::fromLatin1(LetterNames.source).split(QLatin1Char('|'));
        }
        return names;
    });
}

// The tiles that take the other join, as the shown texts "a" to "z" and "*".
const QStringList& OtherJoinShown()
{
    return Cached<QStringList>(OtherJoinTiles, [](const QString& translated) {
        static const QRegularExpression tile(QStringLiteral("^[a-z*]$"));
        QStringList tiles;
        if (translated.trimmed() == QLatin1String("-"))
            return tiles;
        for (const QString& entry : translated.split(QLatin1Char('|'))) {
            if (tile.match(entry.trimmed()).hasMatch())
                tiles << entry.trimmed();
            else
                qWarning("The tiles of the other join \"%s\" name \"%s\", which is not a letter a to z or *: ignored",
                         qPrintable(translated), qPrintable(entry));
        }
        return tiles;
    });
}

}  // namespace

QString TAnnouncer::SpokenName(const QString& tile)
{
    if (const char letter = LetterOf(tile))
        return Names()[letter - 'a'];
    return SpokenTileName(tile);
}

QString TAnnouncer::SpokenList(const QStringList& tiles)
{
    if (tiles.isEmpty())
        return {};
    QString list = SpokenName(tiles.first());
    for (qsizetype i = 1; i + 1 < tiles.size(); ++i) {
        //: A spoken list (%1) and its next item (%2), before its last.
        list = tr("%1, %2", "a spoken list and its next item").arg(list, SpokenName(tiles[i]));
    }
    if (tiles.size() > 1) {
        const bool other = OtherJoinShown().contains(ShownTileText(tiles.last()).trimmed());
        list = Translated(other ? OtherJoin : LastJoin).arg(list, SpokenName(tiles.last()));
    }
    return list;
}

namespace {

QString TileName(const CellText& tile) { return TAnnouncer::SpokenName(ToText(tile)); }

// A rack slot's place in TAnnouncer::Before::rack, as the state stores it.
int RackIndex(int column, int row) { return column * TGameState::RackRows + row; }

// The working slots' tiles, row by row as a screen reader reads the rack, that
// pass the filter.
template <typename Filter>
QStringList RackTiles(const TGameState& game, Filter keep)
{
    QStringList tiles;
    for (int r = 0; r < TGameState::WorkingRows; ++r) {
        for (int c = 0; c < TGameState::RackColumns; ++c) {
            if (keep(c, r))
                tiles.append(ToText(game.RackCell(c, r)));
        }
    }
    return tiles;
}

int Count(const QStringList& list) { return static_cast<int>(list.size()); }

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
    // The sentences that say the score and the tiles left after what a play did.
    //: A sentence of its own: after "Drew …", "No tiles drawn." and "Score: …", and after
    //: "New game. Dealt …". n: how many tiles are left in the bag.
    const QString tilesLeft = tr("Tiles left: %n.", "spoken", ToText(after.TilesLeftText).toInt());
    //: A sentence of its own: after "Drew …" and "No tiles drawn." (then "Tiles left: …" comes
    //: before it), after "Game opened." and alone before "Tiles left: …". %1: the score.
    const QString score = tr("Score: %1.", "spoken").arg(ToText(after.ScoreText));
    const auto sentences = [](const QStringList& parts) { return parts.join(QLatin1Char(' ')); };
    switch (play.kind) {
    case TPlay::Nothing: break;
    case TPlay::BoardPress:
    case TPlay::RackPress: {
        const bool wasEmpty = IsBlank(before.hand);
        if (wasEmpty && !IsBlank(after.MovingTile)) {
            //: %1: the tile now in the hand, a letter's name or the star. A voice says a lone
            //: letter as a letter before a full stop or a comma: keep %1 there.
            return tr("Picked up %1.").arg(TileName(after.MovingTile));
        }
        if (wasEmpty || !IsBlank(after.MovingTile))
            return {};
        // Columns and rows as the player counts them, from 1.
        const QString column = QString::number(play.column + 1);
        const QString row = QString::number(play.row + 1);
        if (play.kind == TPlay::BoardPress) {
            //: %1, %2: where on the board, counted from 1; %3: the tile put down, a letter's name
            //: or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.
            return tr("On the board, column %1, row %2, put down %3.").arg(column, row, TileName(before.hand));
        }
        //: %1, %2: where on the rack, counted from 1; %3: the tile put back, a letter's name
        //: or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.
        return tr("On the rack, column %1, row %2, put down %3.").arg(column, row, TileName(before.hand));
    }
    case TPlay::ShiftUp: return tr("Moved all the words up.");
    case TPlay::ShiftDown: return tr("Moved all the words down.");
    case TPlay::ShiftLeft: return tr("Moved all the words left.");
    case TPlay::ShiftRight: return tr("Moved all the words right.");
    case TPlay::DrawTiles: {
        const QStringList drawn = RackTiles(after, [&](int c, int r) {
            return after.RackCell(c, r) != before.rack[static_cast<std::size_t>(RackIndex(c, r))];
        });
        if (drawn.isEmpty()) {
            //: The first sentence when Get Tiles found no empty slot; "Tiles left: …" and
            //: "Score: …" follow.
            return sentences({tr("No tiles drawn."), tilesLeft, score});
        }
        //: The first sentence after Get Tiles; "Tiles left: …" and "Score: …" follow.
        //: %1: the tiles drawn, a spoken list; n: how many.
        return sentences({tr("Drew %1.", "", Count(drawn)).arg(SpokenList(drawn)), tilesLeft, score});
    }
    case TPlay::NewGame: {
        const QStringList dealt = RackTiles(after, [&](int c, int r) { return !IsBlank(after.RackCell(c, r)); });
        //: The first sentences of a new game; "Tiles left: …" follows.
        //: %1: the tiles dealt into the rack, a spoken list; n: how many.
        return sentences({tr("New game. Dealt %1.", "", Count(dealt)).arg(SpokenList(dealt)), tilesLeft});
    }
    //: The first sentence after a saved game is opened; "Score: …" and "Tiles left: …" follow.
    case TPlay::OpenGame: return sentences({tr("Game opened."), score, tilesLeft});
    case TPlay::Recount: return sentences({score, tilesLeft});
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
