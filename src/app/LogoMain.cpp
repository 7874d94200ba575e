// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LogoMain.h"

#include "ui_LogoMain.h"

#include "Dialogs.h"
#include "FileCommands.h"
#include "FontDialog.h"
#include "HowToPlay.h"
#include "Project.h"
#include "TileText.h"
#include "about.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <ctime>
#include <optional>

namespace {

MouseButton ToGameButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    default: return MouseButton::Other;
    }
}

// Where the new-game question appears, from the window's top-left corner.
constexpr QPoint NewGameBoxOffset(37, 520);

// A caption that its face draws wider than its button's room (the French
// "Nouvelle partie" in Liberation Sans Bold, which stands for the declared
// face) is drawn narrower, by no more than it needs and to no less than 95 %
// of the face's width, rather than over the button's frame.
void NarrowCaptionToFit(QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const int room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    const int width = button.fontMetrics().horizontalAdvance(QString(button.text()).remove(QLatin1Char('&')));
    if (width <= room || width <= 0)
        return;
    QFont font = button.font();
    font.setStretch(std::max(95, 100 * room / width));
    button.setFont(font);
}

}  // namespace

TLogoAppForm::TLogoAppForm(TPlayerQuestions* player, QWidget* parent)
    : TFormWindow(parent), givenPlayer_(player), dialogs_(player ? nullptr : std::make_unique<TDialogs>(this))
{
    // The form's title holds the place of the version number.
    setWindowTitle(windowTitle().arg(QLatin1String(TesseloVersion)));
    // The client area below the menu bar has exactly the declared size; the
    // menu bar's own height depends on the style and its font.
    resize(ui_.Client->minimumSize() + QSize(0, ui_.MainMenu1->sizeHint().height()));

    connect(ui_.NewGame1, &QAction::triggered, this, &TLogoAppForm::NewGame1Click);
    connect(ui_.FileOpenItem, &QAction::triggered, ui_.FileOpen1, &QAction::trigger);
    connect(ui_.FileSaveAsItem, &QAction::triggered, ui_.FileSaveAs1, &QAction::trigger);
    connect(ui_.Print1, &QAction::triggered, ui_.FilePrint1, &QAction::trigger);
    connect(ui_.FileExitItem, &QAction::triggered, ui_.FileExit1, &QAction::trigger);
    connect(ui_.Font1, &QAction::triggered, ui_.EditFont1, &QAction::trigger);
    connect(ui_.HelpAboutItem, &QAction::triggered, ui_.HelpAbout1, &QAction::trigger);
    connect(ui_.HelpHowToPlayItem, &QAction::triggered, this, &TLogoAppForm::HelpHowToPlayExecute);

    connect(ui_.FileOpen1, &QAction::triggered, this, &TLogoAppForm::FileOpen1Execute);
    connect(ui_.FileSaveAs1, &QAction::triggered, this, &TLogoAppForm::FileSaveAs1Execute);
    connect(ui_.FilePrint1, &QAction::triggered, this, &TLogoAppForm::FilePrint1Execute);
    connect(ui_.FileExit1, &QAction::triggered, this, &TLogoAppForm::FileExit1Execute);
    connect(ui_.HelpAbout1, &QAction::triggered, this, &TLogoAppForm::HelpAbout1Execute);
    connect(ui_.EditFont1, &QAction::triggered, this, &TLogoAppForm::EditFont1Execute);
    connect(ui_.FileNew1, &QAction::triggered, this, &TLogoAppForm::FileNew1Execute);

    connect(ui_.GameBoard, &TileGrid::cellPressed, this, &TLogoAppForm::DoGameBoardTiles);
    connect(ui_.Rack, &TileGrid::cellPressed, this, &TLogoAppForm::DoRackTiles);
    for (TileGrid* grid : {ui_.GameBoard, ui_.Rack}) {
        connect(grid, &TileGrid::cellTapped, this,
                [this, grid](int column, int row) { TileTapped(grid, column, row); });
        connect(grid, &TileGrid::tileDragged, this, &TLogoAppForm::TileDragged);
        connect(grid, &TileGrid::tileDropped, this, &TLogoAppForm::TileDropped);
        connect(grid, &TileGrid::dragAbandoned, this, [this] { TileDragged(nullptr, -1, -1); });
    }
    connect(ui_.BitBtn1, &QPushButton::clicked, this, &TLogoAppForm::GetTiles);
    connect(ui_.Button1, &QPushButton::clicked, this, &TLogoAppForm::NewGame);
    connect(ui_.UpButton, &QPushButton::clicked, this, &TLogoAppForm::MoveUp);
    connect(ui_.DownButton, &QPushButton::clicked, this, &TLogoAppForm::MoveDown);
    connect(ui_.LeftButton, &QPushButton::clicked, this, &TLogoAppForm::MoveLeft);
    connect(ui_.RightButton, &QPushButton::clicked, this, &TLogoAppForm::MoveRight);
    ui_.ScoreBox->installEventFilter(this);
    ui_.Button1->installEventFilter(this);
    ui_.BitBtn1->installEventFilter(this);

    // Ctrl+arrow keys click the arrow buttons, refusals included.
    connect(ui_.MoveUpKey, &QAction::triggered, ui_.UpButton, &QAbstractButton::click);
    connect(ui_.MoveDownKey, &QAction::triggered, ui_.DownButton, &QAbstractButton::click);
    connect(ui_.MoveLeftKey, &QAction::triggered, ui_.LeftButton, &QAbstractButton::click);
    connect(ui_.MoveRightKey, &QAction::triggered, ui_.RightButton, &QAbstractButton::click);
    // The score's key does what a click on the score does.
    connect(ui_.RecountKey, &QAction::triggered, this, &TLogoAppForm::ScoreIt);

    ui_.GameBoard->setFocus();
    ShowState();
}

TLogoAppForm::~TLogoAppForm() = default;

TPlayerQuestions& TLogoAppForm::Player()
{
    if (givenPlayer_)
        return *givenPlayer_;
    return *dialogs_;
}

void TLogoAppForm::Apply(const std::function<bool(TGameState&)>& operation, TPlay play)
{
    std::optional<TAnnouncer::Before> before;
    if (play.kind != TPlay::Nothing && TAnnouncer::Listening())
        before = TAnnouncer::Remember(game_);
    const bool didSomething = operation(game_);
    ShowState();
    if (before && didSomething)
        announcer_.Announce(play, *before, game_);
}

void TLogoAppForm::ShowState()
{
    for (int c = 0; c < TGameState::BoardSize; ++c)
        for (int r = 0; r < TGameState::BoardSize; ++r)
            ui_.GameBoard->setCellText(c, r, ToText(game_.Board(c, r)));
    for (int c = 0; c < TGameState::RackColumns; ++c)
        for (int r = 0; r < TGameState::RackRows; ++r)
            ui_.Rack->setCellText(c, r, ToText(game_.RackCell(c, r)));
    const QString inHand = ToText(game_.MovingTile);
    ui_.MovingTile->setText(TileCaption(inHand, ui_.MovingTile->font()));
    const QString handName = tr("Tile in hand: %1").arg(SpokenTileName(inHand));
    if (ui_.MovingTile->accessibleName() != handName)
        ui_.MovingTile->setAccessibleName(handName);
    ui_.ScoreBox->setText(ToText(game_.ScoreText));
    const QString tilesLeft = ToText(game_.TilesLeftText);
    if (ui_.TilesLeft->text() != tilesLeft) {
        // Sized to its text with its left edge fixed.
        ui_.TilesLeft->setText(tilesLeft);
        ui_.TilesLeft->adjustSize();
    }
    ui_.Label3->setText(ToText(game_.LettersText));
}

void TLogoAppForm::showEvent(QShowEvent* event)
{
    TFormWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // Centred on the screen the first time, never above or left of it.
    const QRect area = screen()->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(std::max(area.left(), area.left() + (area.width() - outer.width()) / 2),
         std::max(area.top(), area.top() + (area.height() - outer.height()) / 2));
}

bool TLogoAppForm::eventFilter(QObject* watched, QEvent* event)
{
    // The score box is a label: a left click on it is a release over it of the
    // press it received.
    if (watched == ui_.ScoreBox && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && ui_.ScoreBox->rect().contains(mouse->position().toPoint()))
            ScoreIt();
    }
    // A caption is measured as its button first paints, so that no font is
    // loaded for it before the window shows.
    if (event->type() == QEvent::Paint && (watched == ui_.Button1 || watched == ui_.BitBtn1)) {
        watched->removeEventFilter(this);
        NarrowCaptionToFit(*static_cast<QPushButton*>(watched));
    }
    return TFormWindow::eventFilter(watched, event);
}

void TLogoAppForm::NewGame()
{
    const QPoint at = frameGeometry().topLeft() + NewGameBoxOffset;
    if (Player().Ask(tr("Are you sure?"), {BoxButton::Yes, BoxButton::No}, at) != BoxButton::Yes)
        return;
    const std::int64_t seconds = std::time(nullptr);
    Apply([seconds](TGameState& game) { game.StartNewGame(seconds); }, {TPlay::NewGame});
}

void TLogoAppForm::NewGame1Click() { NewGame(); }

void TLogoAppForm::FileNew1Execute() { NewGame(); }

void TLogoAppForm::GetTiles() { Apply(&TGameState::GetTiles, {TPlay::DrawTiles}); }

void TLogoAppForm::ScoreIt() { Apply(&TGameState::ScoreIt, {TPlay::Recount}); }

void TLogoAppForm::DoGameBoardTiles(Qt::MouseButton button, int column, int row)
{
    Apply([=](TGameState& game) { game.DoGameBoardTiles(ToGameButton(button), column, row); },
          {TPlay::BoardPress, column, row});
}

void TLogoAppForm::DoRackTiles(Qt::MouseButton button, int column, int row)
{
    Apply([=](TGameState& game) { game.DoRackTiles(ToGameButton(button), column, row); },
          {TPlay::RackPress, column, row});
}

void TLogoAppForm::PressGrid(TileGrid* grid, Qt::MouseButton button, int column, int row)
{
    if (grid == ui_.GameBoard)
        DoGameBoardTiles(button, column, row);
    else if (grid == ui_.Rack)
        DoRackTiles(button, column, row);
}

void TLogoAppForm::TileTapped(TileGrid* grid, int column, int row)
{
    PressGrid(grid, game_.MovingTile == Blank ? Qt::LeftButton : Qt::RightButton, column, row);
}

void TLogoAppForm::TileDragged(TileGrid* grid, int column, int row)
{
    // The cell takes the tile if the right press there would put it down.
    bool takes = false;
    if (grid == ui_.GameBoard || grid == ui_.Rack) {
        TGameState after = game_;
        if (grid == ui_.GameBoard)
            after.DoGameBoardTiles(MouseButton::Right, column, row);
        else
            after.DoRackTiles(MouseButton::Right, column, row);
        takes = after.MovingTile != game_.MovingTile;
    }
    for (TileGrid* each : {ui_.GameBoard, ui_.Rack})
        each->setDropCell(each == grid && takes ? column : -1, each == grid && takes ? row : -1);
}

void TLogoAppForm::TileDropped(TileGrid* grid, int column, int row)
{
    TileDragged(nullptr, -1, -1);
    PressGrid(grid, Qt::RightButton, column, row);
}

QString TLogoAppForm::RefusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: break;
    case Refusal::TopRowNotEmpty: return tr("Sorry, you can't move the words up because the top row is not empty.");
    case Refusal::BottomRowNotEmpty:
        return tr("Sorry, you can't move the words down because the bottom row is not empty.");
    case Refusal::LeftColumnNotEmpty:
        return tr("Sorry, you can't move the words left because the left column is not empty.");
    case Refusal::RightColumnNotEmpty:
        return tr("Sorry, you can't move the words right because the right column is not empty.");
    }
    return {};
}

void TLogoAppForm::Shift(Refusal (TGameState::*move)(), TPlay::Kind kind)
{
    Refusal refusal = Refusal::None;
    Apply(
        [&](TGameState& game) {
            refusal = (game.*move)();
            return refusal == Refusal::None;
        },
        {kind});
    if (refusal != Refusal::None)
        Player().Tell(RefusalText(refusal));
}

void TLogoAppForm::MoveUp() { Shift(&TGameState::MoveUp, TPlay::ShiftUp); }

void TLogoAppForm::MoveDown() { Shift(&TGameState::MoveDown, TPlay::ShiftDown); }

void TLogoAppForm::MoveLeft() { Shift(&TGameState::MoveLeft, TPlay::ShiftLeft); }

void TLogoAppForm::MoveRight() { Shift(&TGameState::MoveRight, TPlay::ShiftRight); }

void TLogoAppForm::FileOpen1Execute()
{
    Apply([this](TGameState& game) { return OpenSavedGame(Player(), game); }, {TPlay::OpenGame});
}

void TLogoAppForm::FileSaveAs1Execute() { SaveGameAs(Player(), game_); }

void TLogoAppForm::FilePrint1Execute()
{
    if (printCommand_.Execute(Player(), *ui_.Client) == PrintOutcome::Failed)
        Player().Tell(tr("The printer could not be started: nothing was printed."));
}

void TLogoAppForm::EditFont1Execute()
{
    ChooseTileFont(Player(), *ui_.GameBoard, {ui_.GameBoard, ui_.Rack, ui_.MovingTile});
}

void TLogoAppForm::FileExit1Execute() { close(); }

void TLogoAppForm::HelpAbout1Execute()
{
    if (!aboutBox_)
        aboutBox_ = new TAboutBox(this);
    aboutBox_->exec();
}

void TLogoAppForm::HelpHowToPlayExecute()
{
    if (!howToPlay_)
        howToPlay_ = new THowToPlay(*this);
    howToPlay_->show();
    howToPlay_->raise();
    howToPlay_->activateWindow();
}
