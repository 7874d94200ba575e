// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Everything the program asks the player: the answer to a message box, the
// name of a file to open or save to, and a printer. The window and its
// commands ask through this one interface; TDialogs asks with the program's
// real dialogs, and a test passes in its own answers instead.
#pragma once

#include "FileCommands.h"
#include "MessageBox.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

class QPrinter;
class QWidget;

class TPlayerQuestions {
public:
    virtual ~TPlayerQuestions() = default;

    // The button pressed in a confirmation box (see ShowMessageBox).
    virtual BoxButton Ask(const QString& text, const QList<BoxButton>& buttons, QPoint topLeft = QPoint(-1, -1)) = 0;
    // The file chosen to open or to save to; nothing when the player cancelled.
    virtual std::optional<QString> AskOpenName() = 0;
    virtual std::optional<QString> AskSaveName() = 0;
    // True when the player confirmed a printer and number of copies in printer.
    virtual bool AskForPrinter(QPrinter& printer) = 0;

    // A box with OK alone, for what the player is only told.
    void Tell(const QString& text) { Ask(text, {BoxButton::Ok}); }
};

// The program's own dialogs, over parent.
class TDialogs final : public TPlayerQuestions {
public:
    explicit TDialogs(QWidget* parent);

    BoxButton Ask(const QString& text, const QList<BoxButton>& buttons, QPoint topLeft = QPoint(-1, -1)) override;
    std::optional<QString> AskOpenName() override;
    std::optional<QString> AskSaveName() override;
    bool AskForPrinter(QPrinter& printer) override;

private:
    QWidget* parent_;
    TFileDialogs files_;
};
