// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player who answers every question from a script and records what was asked.
#pragma once

#include "PlayerQuestions.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;

struct AskedBox {
    QString text;
    QList<BoxButton> buttons;
    QPoint topLeft;
};

class TScriptedPlayer final : public TPlayerQuestions {
public:
    BoxButton answer = BoxButton::Cancel;  // to every box
    std::optional<QString> openName;  // nothing: cancel
    std::optional<QString> saveName;  // nothing: cancel
    std::function<bool(QPrinter&)> choosePrinter;  // none: cancel
    std::optional<TTileFont> tileFont;  // nothing: cancel

    QList<AskedBox> boxes;
    QList<TTileFont> askedFonts;  // the font each font question started from

    BoxButton Ask(const QString& text, const QList<BoxButton>& buttons, QPoint topLeft) override
    {
        boxes.append({text, buttons, topLeft});
        return answer;
    }
    std::optional<QString> AskOpenName() override { return openName; }
    std::optional<QString> AskSaveName() override { return saveName; }
    bool AskForPrinter(QPrinter& printer) override { return choosePrinter && choosePrinter(printer); }
    std::optional<TTileFont> AskTileFont(const TTileFont& current) override
    {
        askedFonts.append(current);
        return tileFont;
    }
};
