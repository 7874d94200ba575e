// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormWindow.h"

#include <QDialog>

namespace Ui {
class TAboutBox;
}

// The About window, declared in about.ui. Modal; Enter or OK closes it, Escape
// does nothing. It opens centred the first time and where it was left after.
// Each line of its panel is a label as wide as the panel's text column, its
// text centred, so a line stays centred whatever its length in a language
// or its width in a font.
class TAboutBox : public TFormWindow<QDialog, Ui::TAboutBox> {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
