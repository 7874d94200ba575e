// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Printing.h"

// The print command of a window. Printing lives in a module of its own, a Qt
// plugin providing TPrintModule (Printing.h), loaded the first time the player
// prints: linked, Qt's print support would be loaded and bound at every start
// (docs/performance.md has the cost). The command keeps the printer the
// player chose, so the next print starts from that printer and number of
// copies.
class TPrintCommand {
public:
    TPrintCommand() = default;
    ~TPrintCommand();
    TPrintCommand(const TPrintCommand&) = delete;
    TPrintCommand& operator=(const TPrintCommand&) = delete;

    // Asks for a printer; on confirm prints the client area's image on one
    // page, scaled into the printable area at its top-left corner. Failed,
    // with nothing asked, when the print module cannot be loaded.
    PrintOutcome Execute(TPlayerQuestions& player, QWidget& clientArea);

private:
    // Made by the module on first use: setting up a printer asks the print
    // system for its printers.
    QPrinter* printer_ = nullptr;
};

// The print module's print dialog (TPrintModule::ShowPrintDialog); false, with
// nothing shown, when the module cannot be loaded.
bool ShowModulePrintDialog(QPrinter& printer, QWidget* parent);
