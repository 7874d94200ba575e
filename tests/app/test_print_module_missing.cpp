// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Without its print module (a broken install), printing fails as a printer
// that cannot start does, and asks the player nothing. A process of its own:
// the program loads the module once and keeps it.
#include "PrintCommand.h"
#include "ScriptedPlayer.h"

#include <QWidget>
#include <QtTest>

class TestPrintModuleMissing : public QObject {
    Q_OBJECT

private slots:
    void printFailsWithoutAskingWhenModuleIsMissing()
    {
        // This test's folder, Qt's plugins and the install folder as found
        // from this test's folder hold no module.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^The print module could not be loaded: ")));
        int asked = 0;
        TScriptedPlayer player;
        player.choosePrinter = [&asked](QPrinter&) { return ++asked > 0; };
        QWidget clientArea;
        TPrintCommand print;
        QCOMPARE(print.Execute(player, clientArea), PrintOutcome::Failed);
        QCOMPARE(asked, 0);
    }
};

QTEST_MAIN(TestPrintModuleMissing)
#include "test_print_module_missing.moc"
