// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormWindow.h"

#include <QWidget>

class TLogoAppForm;

namespace Ui {
class THowToPlay;
class TLogoAppForm;
}  // namespace Ui

// The How to Play window, declared in HowToPlay.ui: the rules and every key,
// in the player's language, in a read-only text that takes the focus and
// scrolls by keys and by a finger. A window of its own beside the game, not
// modal; Escape closes it. The main window keeps one and shows it again on F1.
// It names the game's keys as the game window's menus show them.
class THowToPlay : public TFormWindow<QWidget, Ui::THowToPlay> {
    Q_OBJECT

public:
    explicit THowToPlay(TLogoAppForm& game);

    // The text as the window shows it, as HTML, with the keys of the game's form.
    QString Html(const Ui::TLogoAppForm& game) const;
    // What the game is, the paragraph under the heading.
    static QString FirstParagraph();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
