// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dialogs.h"

#include "FontDialog.h"
#include "PrintCommand.h"

TDialogs::TDialogs(QWidget* parent) : parent_(parent), files_(parent) {}

BoxButton TDialogs::Ask(const QString& text, const QList<BoxButton>& buttons, QPoint topLeft)
{
    return ShowMessageBox(parent_, text, buttons, topLeft);
}

std::optional<QString> TDialogs::AskOpenName() { return files_.AskOpenName(); }

std::optional<QString> TDialogs::AskSaveName() { return files_.AskSaveName(); }

bool TDialogs::AskForPrinter(QPrinter& printer) { return ShowModulePrintDialog(printer, parent_); }

std::optional<TTileFont> TDialogs::AskTileFont(const TTileFont& current) { return ShowFontDialog(current, parent_); }
