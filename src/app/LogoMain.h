// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Announcer.h"
#include "GameState.h"
#include "FormWindow.h"
#include "PrintCommand.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace Ui {
class TLogoAppForm;
}

class TAboutBox;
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

    // The one way the game changes: runs operation on it, then shows the
    // state and tells a screen reader what play did. Returns what the
    // operation returns; an operation that reports doing nothing (a refusal,
    // or false) is not announced.
    template <typename Operation>
    decltype(auto) Apply(Operation&& operation, TPlay play = {})
    {
        Redraw redraw(*this, play);
        using Result = std::invoke_result_t<Operation, TGameState&>;
        if constexpr (std::is_same_v<Result, Refusal> || std::is_same_v<Result, bool>) {
            const Result result = std::invoke(std::forward<Operation>(operation), game_);
            if (DidNothing(result))
                redraw.Silence();
            return result;
        } else {
            return std::invoke(std::forward<Operation>(operation), game_);
        }
    }

    // Asks "Are you sure?" over the lower left of the window, then starts a
    // new game on Yes.
    void NewGame();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the state when it goes out of scope, after the operation's result
    // is made, then announces the play. What the sentence needs from before
    // the play is kept only while an assistive technology listens.
    class Redraw {
    public:
        Redraw(TLogoAppForm& window, TPlay play) : window_(window), play_(play)
        {
            if (play_.kind != TPlay::Nothing && TAnnouncer::Listening())
                before_ = TAnnouncer::Remember(window_.game_);
        }
        ~Redraw()
        {
            window_.ShowState();
            if (before_)
                window_.announcer_.Announce(play_, *before_, window_.game_);
        }
        Redraw(const Redraw&) = delete;
        Redraw& operator=(const Redraw&) = delete;
        void Silence() { before_.reset(); }

    private:
        TLogoAppForm& window_;
        TPlay play_;
        std::optional<TAnnouncer::Before> before_;
    };

    static bool DidNothing(Refusal refusal) { return refusal != Refusal::None; }
    static bool DidNothing(bool changed) { return !changed; }

    // Writes the state into the controls: every cell of both grids, the tile
    // in hand and the three display texts.
    void ShowState();

    void NewGame1Click();
    void FileNew1Execute();
    void GetTiles();
    void ScoreIt();
    void DoGameBoardTiles(Qt::MouseButton button, int column, int row);
    void DoRackTiles(Qt::MouseButton button, int column, int row);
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
