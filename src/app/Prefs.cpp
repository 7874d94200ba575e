// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Prefs.h"

#include "ui_Prefs.h"

TPreferences::TPreferences(QWidget* parent) : TFormWindow(parent, Qt::Window) {}
