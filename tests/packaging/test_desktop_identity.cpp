// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop ties the program's windows to its desktop entry, and so to its
// name and icon in docks and task lists: on Wayland by the desktop file name
// the program gives Qt (on X11 by the window's class, which startup_x11
// compares with the entry's StartupWMClass).

#include "Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>

class TestDesktopIdentity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }
    // The desktop file name is the installed entry's name, without ".desktop".
    void desktopFileNameIsTheEntrysName();
};

void TestDesktopIdentity::desktopFileNameIsTheEntrysName()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QFileInfo(QStringLiteral(TESSELO_DESKTOP_ENTRY)).completeBaseName());
}

QTEST_MAIN(TestDesktopIdentity)
#include "test_desktop_identity.moc"
