// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TESSELO_WINDOW_TEST_MAIN(TestClass): the main function of a window suite,
// QTEST_MAIN's work with two differences: windows close as the program's do
// (FrameGate.h), whether or not the suite sets the application up; and on
// Wayland the suite ends, with its
// result, without disconnecting from the compositor, as the program itself
// does (see docs/workarounds.md, "Wayland exit hang"). A suite that had passed
// every case otherwise hangs now and then at exit, until ctest's time limit
// fails it. The suite's object is then never destroyed: what its members
// made outside the process (a temporary folder) goes in cleanupTestCase.

#include "FrameGate.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#define TESSELO_WINDOW_TEST_MAIN(TestClass)                                \
    int main(int argc, char* argv[])                                       \
    {                                                                      \
        QApplication app(argc, argv);                                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);                           \
        InstallFrameGate(app);                                             \
        TestClass test;                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                         \
        const int result = QTest::qExec(&test, argc, argv);                \
        if (QGuiApplication::platformName() == QLatin1String("wayland")) { \
            std::fflush(nullptr);                                          \
            std::_Exit(result);                                            \
        }                                                                  \
        return result;                                                     \
    }
