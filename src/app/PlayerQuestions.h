// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Everything the program asks the player: the answer to a message box, the
// name of a file to open or save to, a printer and the tile font. The window
// and its commands ask through this one interface; TDialogs (Dialogs.h) asks
// with the program's real dialogs, and a test passes in its own answers.
#pragma once

#include "MessageBox.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

class QPrinter;

// A box's top-left corner that leaves it centred (see ShowMessageBox).
inline constexpr QPoint CentredBox(-1, -1);

// The tile font and the colour of the tile letters.
struct TTileFont {
    QFont font;
    QColor colour;
};

class TPlayerQuestions {
public:
    virtual ~TPlayerQuestions() = default;

    // The button pressed in a confirmation box with its top-left corner at
    // topLeft (see ShowMessageBox).
    virtual BoxButton Ask(const QString& text, const QList<BoxButton>& buttons, QPoint topLeft) = 0;
    // The file chosen to open or to save to; nothing when the player cancelled.
    virtual std::optional<QString> AskOpenName() = 0;
    virtual std::optional<QString> AskSaveName() = 0;
    // True when the player confirmed a printer and number of copies in printer.
    virtual bool AskForPrinter(QPrinter& printer) = 0;
    // The tile font chosen starting from current; nothing when the player cancelled.
    virtual std::optional<TTileFont> AskTileFont(const TTileFont& current) = 0;

    // A box with OK alone, centred, for what the player is only told.
    void Tell(const QString& text) { Ask(text, {BoxButton::Ok}, CentredBox); }
};
