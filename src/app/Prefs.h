// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormWindow.h"

#include <QWidget>

namespace Ui {
class TPreferences;
}

// The Preferences window, declared in Prefs.ui. It is created as the program
// starts, once the main window has asked to be mapped, and nothing shows it or
// reads its check boxes.
class TPreferences : public TFormWindow<QWidget, Ui::TPreferences> {
    Q_OBJECT

public:
    explicit TPreferences(QWidget* parent = nullptr);
};
