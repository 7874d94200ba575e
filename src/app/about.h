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
class TAboutBox : public TFormWindow<QDialog, Ui::TAboutBox> {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
