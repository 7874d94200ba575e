// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File > Open a Saved Game and File > Save As: the file dialogs, the
// overwrite question and the boxes around reading and writing a saved game.
#pragma once

#include "GameState.h"

#include <QPointer>
#include <QString>

#include <optional>

class QFileDialog;
class QWidget;
class TPlayerQuestions;

// Qt's own file dialogs, each made on first use as a child of parent, which
// owns them, and kept. Neither requires the file or its folder to exist or
// asks about overwriting; both add "tsg" to a name without an extension, and
// each offers the last name confirmed in it. Each starts in the current folder
// when it is made, whatever folder another file dialog visited. Nothing of a
// dialog stays shown once it has answered. Nothing means the player cancelled.
class TFileDialogs {
public:
    explicit TFileDialogs(QWidget* parent) : parent_(parent) {}
    TFileDialogs(const TFileDialogs&) = delete;
    TFileDialogs& operator=(const TFileDialogs&) = delete;

    std::optional<QString> AskOpenName();
    std::optional<QString> AskSaveName();

private:
    QFileDialog& Dialog(QPointer<QFileDialog>& dialog, bool open);
    static std::optional<QString> Ask(QFileDialog& dialog, QString& lastName);

    QWidget* parent_;
    // Owned by parent_; empty until first use.
    QPointer<QFileDialog> openDialog_;
    QPointer<QFileDialog> saveDialog_;
    QString lastOpenName_;
    QString lastSaveName_;
};

// Asks for a file and reads it into the game. A file that cannot be opened or
// read is reported in a box and changes nothing. True when the game changed.
[[nodiscard]] bool OpenSavedGame(TPlayerQuestions& player, TGameState& game);

// Asks for a name and writes the game there; when that file exists, only after
// Yes to the overwrite question. A failed write is reported in a box.
void SaveGameAs(TPlayerQuestions& player, const TGameState& game);
