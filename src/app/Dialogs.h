// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileCommands.h"
#include "PlayerQuestions.h"

class QWidget;

// The program's own dialogs, over parent: the message box, Qt's file and print
// dialogs and the tile font dialog.
class TDialogs final : public TPlayerQuestions {
public:
    explicit TDialogs(QWidget* parent);

    BoxButton Ask(const QString& text, const QList<BoxButton>& buttons, QPoint topLeft) override;
    std::optional<QString> AskOpenName() override;
    std::optional<QString> AskSaveName() override;
    bool AskForPrinter(QPrinter& printer) override;
    std::optional<TTileFont> AskTileFont(const TTileFont& current) override;

private:
    QWidget* parent_;
    TFileDialogs files_;
};
