// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HowToPlay.h"

#include "ui_HowToPlay.h"

#include "TileText.h"

#include <QCoreApplication>
#include <QScroller>
#include <QTextDocument>
#include <QStringList>

namespace {

QString Heading(int level, const QString& text)
{
    return QStringLiteral("<h%1>%2</h%1>").arg(level).arg(text.toHtmlEscaped());
}

QString Paragraph(const QString& text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }

QString List(const QStringList& items)
{
    QString html = QStringLiteral("<ul>");
    for (const QString& item : items)
        html += QStringLiteral("<li>%1</li>").arg(item.toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

}  // namespace

THowToPlay::THowToPlay(QWidget* parent) : TFormWindow(parent, Qt::Window)
{
    connect(ui_.CloseKey, &QAction::triggered, this, &QWidget::close);
    ui_.Text->setHtml(Html());
    ui_.Text->document()->setDocumentMargin(12);
    // A finger scrolls the text, as it would a page; the mouse still selects.
    QScroller::grabGesture(ui_.Text->viewport(), QScroller::TouchGesture);
    // A screen reader says the window's name and description as it opens: the
    // heading and the first paragraph.
    setAccessibleDescription(FirstParagraph());
    // The text has the keyboard from the start, so the keys scroll it.
    ui_.Text->setFocus();
}

QString THowToPlay::FirstParagraph()
{
    return tr("Build a block of interlocking words on the board from letter tiles drawn at random. "
              "There is no dictionary: you judge your own words.");
}

QString THowToPlay::Html()
{
    // What a screen reader hears for a star, an empty cell and the hand, as the game says them.
    const QString star = SpokenTileName(QStringLiteral("*"));
    const QString empty = SpokenTileName(QStringLiteral(" "));
    const QString hand = QCoreApplication::translate("TLogoAppForm", "Tile in hand: %1").arg(empty);

    QString html;
    html += Heading(1, tr("How to Play"));
    html += Paragraph(FirstParagraph());

    html += Heading(2, tr("The score"));
    html += Paragraph(tr("Every pair of tiles that touch across an edge scores two points, whatever their "
                         "letters; tiles that touch only at a corner score nothing. The score is not recounted "
                         "while you move tiles: Get Tiles recounts it, and so does a click on the score or Ctrl+R."));

    html += Heading(2, tr("The bag, the rack, the stars and the hand"));
    html += Paragraph(tr("New Game (the button, File > New Game or Ctrl+N) asks whether you are sure, then clears "
                         "the board, fills the bag with 98 letters and deals ten of them into the rack. Two star "
                         "tiles wait at the bottom of the rack: a star has no letter but scores like any other tile."));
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
        tr("Ctrl+Up, Ctrl+Down, Ctrl+Left and Ctrl+Right move all the words."),
        tr("Ctrl+R recounts the score."),
        tr("Ctrl+N starts a new game, Ctrl+O opens a saved game and Ctrl+P prints."),
        tr("F1 opens this window and Escape closes it. Alt+F, Alt+E and Alt+H open the File, Edit and Help menus."),
    });

    html += Heading(2, tr("Moving all the words"));
    html += Paragraph(tr("The arrow buttons around the board, or Ctrl with an arrow key, move everything on the "
                         "board one square that way. A move is refused, with a message, while the row or column "
                         "at that edge holds a tile."));

    html += Heading(2, tr("Saving, opening and printing"));
    html += Paragraph(tr("File > Save As keeps the game in a file; File > Open a Saved Game (Ctrl+O) brings it "
                         "back and recounts the score. The tile in hand is not saved. File > Print (Ctrl+P) "
                         "prints a picture of the window, and Edit > Font chooses the font of the tiles for this "
                         "run. Nothing else is kept: the next run starts with an empty board."));

    html += Heading(2, tr("With a screen reader"));
    html += Paragraph(tr("The board and the rack are tables. Each square is read as its letter, \"%1\" or \"%2\", "
                         "with its column and row counted from 1; the hand is read with its tile, as \"%3\" while it is "
                         "empty. After "
                         "every play the game says what happened: the tile picked up, where a tile was put down, "
                         "which way the words moved, the letters drawn with the tiles left and the score.")
                          .arg(star, empty, hand));
    return html;
}
