// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HowToPlay.h"

#include "ui_HowToPlay.h"
#include "ui_LogoMain.h"

#include "LogoMain.h"
#include "TileText.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>
#include <QTouchEvent>

namespace {

// Escaping lets a translation that contains an angle bracket or an ampersand show it as written.
// The level is not checked and goes into both tags, so level 2 gives an h2 element.
QString Heading(int level, const QString& text)
{
    // One arg call fills both places marked 1, and the text goes in last, so a percent sign
    // followed by a digit in the text is never taken for a marker.
    return QStringLiteral("<h%1>%2</h%1>").arg(level).arg(text.toHtmlEscaped());
}

// Escapes whatever it is given, so callers pass plain text with their own values already filled
// in, and those values are escaped too.
QString Paragraph(const QString& text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }

// Escapes each item on its own, so the list's own tags still work while the items stay plain text.
// An empty list gives a list element with no items.
QString List(const QStringList& items)
{
    QString html = QStringLiteral("<ul>");
    for (const QString& item : items)
        html += QStringLiteral("<li>%1</li>").arg(item.toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

// An action's key as a menu shows it beside the item, in the player's
// language with Qt's own catalogue (Spanish "Control+N", German "Strg+N"), so
// the help and the menus cannot name a key differently.
QString Key(const QAction* action) { return action->shortcut().toString(QKeySequence::NativeText); }

// Alt with a menu's mnemonic, the key that opens it from the menu bar ("Alt+D").
QString Key(const QMenu* menu) { return QKeySequence::mnemonic(menu->title()).toString(QKeySequence::NativeText); }

}  // namespace

THowToPlay::THowToPlay(TLogoAppForm& game) : TFormWindow(&game, Qt::Window)
{
    connect(ui_.CloseKey, &QAction::triggered, this, &QWidget::close);
    ui_.Text->setHtml(Html(game.Form()));
    ui_.Text->document()->setDocumentMargin(12);
    ui_.Text->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    ui_.Text->viewport()->installEventFilter(this);
    // A screen reader says the window's name and description as it opens: the
    // heading and the first paragraph.
    setAccessibleDescription(FirstParagraph());
    // The text has the keyboard from the start, so the keys scroll it.
    ui_.Text->setFocus();
}

// A finger on a touch screen drags the text as it would a page; the mouse
// still selects, and a touchpad scrolls as the desktop has it.
bool THowToPlay::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != ui_.Text->viewport()
        || (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd))
        return TFormWindow::eventFilter(watched, event);
    auto* touch = static_cast<QTouchEvent*>(event);
    if (!touch->device() || touch->device()->type() != QInputDevice::DeviceType::TouchScreen)
        return TFormWindow::eventFilter(watched, event);
    if (type == QEvent::TouchUpdate && !touch->points().isEmpty()) {
        const QEventPoint& finger = touch->points().first();
        QScrollBar& bar = *ui_.Text->verticalScrollBar();
        bar.setValue(bar.value() - qRound(finger.position().y() - finger.lastPosition().y()));
    }
    touch->accept();
    return true;
}

// Returns plain text, not HTML: the accessible description takes it as it is, while Html() passes
// it through Paragraph, which escapes it. Markup added here would be read out and shown literally.
QString THowToPlay::FirstParagraph()
{
    return tr("Build a block of interlocking words on the board from letter tiles drawn at random. "
              "There is no dictionary: you judge your own words.");
}

QString THowToPlay::Html(const Ui::TLogoAppForm& game) const
{
    // What a screen reader hears for a star, an empty cell and the hand, as the game says them.
    const QString star = SpokenTileName(QStringLiteral("*"));
    const QString empty = SpokenTileName(QStringLiteral(" "));
    const QString hand = QCoreApplication::translate("TLogoAppForm", "Tile in hand: %1").arg(empty);

    QString html;
    html += Heading(1, tr("How to Play"));
    html += Paragraph(FirstParagraph());

    html += Heading(2, tr("The score"));
    //: %1: the recount key, as the menus write it.
    html += Paragraph(tr("Every pair of tiles that touch across an edge scores two points, whatever their "
                         "letters; tiles that touch only at a corner score nothing. The score is not recounted "
                         "while you move tiles: Get Tiles recounts it, and so does a click on the score or %1.")
                          .arg(Key(game.RecountKey)));

    html += Heading(2, tr("The bag, the rack, the stars and the hand"));
    //: %1: the new-game key, as the menus write it.
    html += Paragraph(tr("New Game (the button, File > New Game or %1) asks whether you are sure, then clears "
                         "the board, fills the bag with 98 letters and deals ten of them into the rack. Two star "
                         "tiles wait at the bottom of the rack: a star has no letter but scores like any other tile.")
                          .arg(Key(game.NewGame1)));
    html += Paragraph(tr("Get Tiles fills the empty slots of the rack from the bag. The number under the rack shows "
                         "the tiles left in the bag; the line at the bottom of the window shows the bag in "
                         "alphabetical order, with a full stop for every letter already drawn."));
    html += Paragraph(tr("The hand is the single square beside the rack. It holds one tile: every tile goes through "
                         "it, from the rack to the board, from the board back to the rack, or from one square of "
                         "the board to another. Any empty square of the board takes any tile."));

    html += Heading(2, tr("With the mouse"));
    html += Paragraph(tr("Left-click a tile on the rack or the board to pick it up into the hand; while the hand "
                         "holds a tile, a left-click does nothing. Right-click an empty square of the board, or an "
                         "empty slot of the rack, to put the tile in hand down there."));

    html += Heading(2, tr("With a touch screen"));
    html += Paragraph(tr("Tap a tile on the rack or the board to pick it up into the hand, then tap an empty square "
                         "or slot to put it down there. Or drag the tile with your finger and lift it over an empty "
                         "square or slot: a dark frame shows where it will land. Lifted anywhere else, the tile stays "
                         "in the hand and the next tap puts it down. Touch and hold, or tap with two fingers, to do "
                         "what a right-click does. The buttons, the arrows and the score answer a tap, and a finger "
                         "scrolls this text."));

    html += Heading(2, tr("With the keyboard"));
    html += List({
        tr("Tab and Shift+Tab go through the board, New Game, the hand, the rack and Get Tiles."),
        tr("On the board or the rack, the arrow keys move the current square by one; Home and End go to the "
           "first and last column, Page Up and Page Down to the top and bottom row."),
        tr("Space picks up the tile on the current square, as a left-click does; Enter or Return puts the tile "
           "in hand down there, as a right-click does."),
        //: %1 to %4: the keys that move the words up, down, left and right, as the menus write keys.
        tr("%1, %2, %3 and %4 move all the words.")
            .arg(Key(game.MoveUpKey), Key(game.MoveDownKey), Key(game.MoveLeftKey), Key(game.MoveRightKey)),
        //: %1: the recount key, as the menus write it.
        tr("%1 recounts the score.").arg(Key(game.RecountKey)),
        //: %1, %2, %3: the keys of New Game, Open a Saved Game and Print, as the menus write them.
        tr("%1 starts a new game, %2 opens a saved game and %3 prints.")
            .arg(Key(game.NewGame1), Key(game.FileOpenItem), Key(game.Print1)),
        //: %1: the key of How to Play; %2: the key that closes it; %3, %4, %5: Alt with the mnemonic of
        //: the File, Edit and Help menus, as the menu bar has them.
        tr("%1 opens this window and %2 closes it. %3, %4 and %5 open the File, Edit and Help menus.")
            .arg(Key(game.HelpHowToPlayItem), Key(ui_.CloseKey), Key(game.File1), Key(game.Edit1), Key(game.Help1)),
    });

    html += Heading(2, tr("Moving all the words"));
    html += Paragraph(tr("The arrow buttons around the board, or Ctrl with an arrow key, move everything on the "
                         "board one square that way. A move is refused, with a message, while the row or column "
                         "at that edge holds a tile."));

    html += Heading(2, tr("Saving, opening and printing"));
    //: %1, %2: the keys of Open a Saved Game and Print, as the menus write them.
    html += Paragraph(tr("File > Save As keeps the game in a file; File > Open a Saved Game (%1) brings it "
                         "back and recounts the score. The tile in hand is not saved. File > Print (%2) "
                         "prints a picture of the window, and Edit > Font chooses the font of the tiles for this "
                         "run. Nothing else is kept: the next run starts with an empty board.")
                          .arg(Key(game.FileOpenItem), Key(game.Print1)));

    html += Heading(2, tr("With a screen reader"));
    html += Paragraph(
        tr("The board and the rack are tables. Each square is read as its letter, \"%1\" or \"%2\", "
           "with its column and row counted from 1; the hand is read with its tile, as \"%3\" while it is "
           "empty. After "
           "every play the game says what happened: the tile picked up, where a tile was put down, "
           "which way the words moved, the letters drawn with the tiles left and the score.")
            .arg(star, empty, hand));
    return html;
}
