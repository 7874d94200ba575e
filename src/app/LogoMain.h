// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Announcer.h"
#include "FormWindow.h"
#include "GameState.h"
#include "PrintCommand.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <type_traits>

namespace Ui {
class TLogoAppForm;
}

class TAboutBox;
class TileGrid;
class THowToPlay;
class TDialogs;
class TPlayerQuestions;

// The main window: shows one game and routes every event to one operation of
// it, then shows the state again. Its controls, menu and command list are
// declared in LogoMain.ui.
//
// Menu items and the command list: a menu item that runs a command of
// ActionList1 triggers that action, which runs the handler. The actions of
// ActionList1 are added to no widget, so their own shortcuts never fire; a key
// is only ever taken by the menu item showing it. This is how Ctrl+N runs
// NewGame exactly once through NewGame1, while FileNew1 keeps its declared
// Ctrl+N without making the key ambiguous.
class TLogoAppForm : public TFormWindow<QMainWindow, Ui::TLogoAppForm> {
    Q_OBJECT

public:
    // Asks the player through player, or through the program's own dialogs
    // when none is given; player must outlive the window.
    explicit TLogoAppForm(TPlayerQuestions* player = nullptr, QWidget* parent = nullptr);
    ~TLogoAppForm() override;

    const TGameState& Game() const { return game_; }

    // The one way the game changes: remembers what the sentence about play
    // needs, runs operation on the game, shows the state, then tells a screen
    // reader what play did. operation returns whether it did something; when
    // it did nothing (a refused shift, a cancelled open), nothing is said.
    void Apply(const std::function<bool(TGameState&)>& operation, TPlay play = {});
    // The same for an operation that always does something.
    template <typename Operation>
    requires std::is_void_v<std::invoke_result_t<Operation&, TGameState&>>
    void Apply(Operation&& operation, TPlay play = {})
    {
        Apply(
            [&operation](TGameState& game) {
                std::invoke(operation, game);
                return true;
            },
            play);
    }

    // Asks "Are you sure?" over the lower left of the window, then starts a
    // new game on Yes.
    void NewGame();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes the state into the controls: every cell of both grids, the tile
    // in hand and the three display texts.
    void ShowState();

    void NewGame1Click();
    void FileNew1Execute();
    void GetTiles();
    void ScoreIt();
    void DoGameBoardTiles(Qt::MouseButton button, int column, int row);
    void DoRackTiles(Qt::MouseButton button, int column, int row);
    // A finger's plays on either grid (TileGrid.h): a tap presses left with
    // the hand empty and right with a tile in it; a drag puts the tile down
    // where it lifts, marking on the way the cell that would take it.
    void TileTapped(TileGrid* grid, int column, int row);
    void TileDragged(TileGrid* grid, int column, int row);
    void TileDropped(TileGrid* grid, int column, int row);
    void PressGrid(TileGrid* grid, Qt::MouseButton button, int column, int row);
    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();
    void Shift(Refusal (TGameState::*move)(), TPlay::Kind kind);
    static QString RefusalText(Refusal refusal);

    void FileOpen1Execute();
    void FileSaveAs1Execute();
    void FilePrint1Execute();
    void EditFont1Execute();
    void FileExit1Execute();
    void HelpAbout1Execute();
    void HelpHowToPlayExecute();

    // Whom every question goes to: the player given, else the window's own dialogs.
    TPlayerQuestions& Player();

    TGameState game_;
    TAnnouncer announcer_{this};
    TPlayerQuestions* const givenPlayer_;  // not owned
    const std::unique_ptr<TDialogs> dialogs_;  // only when no player was given
    // Help > About shows this box modally. It is made the first time the
    // command runs, as a child of this window, which deletes it: made at
    // start-up, it would only delay the window's first appearance.
    QPointer<TAboutBox> aboutBox_;
    // Help > How to Play (F1) shows this window beside the game, not modal.
    // Made at the first use, as a window of its own owned by this one; F1
    // again shows and raises the same window.
    QPointer<THowToPlay> howToPlay_;
    TPrintCommand printCommand_;
    bool shown_ = false;
};
