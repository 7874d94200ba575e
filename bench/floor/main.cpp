// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program of the game's shape does at start-up: one
// main window of the same size with a menu bar. The start-up benchmark
// compares the game against it.
#include "ui_FloorWindow.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>

namespace {

class TFloorWindow : public QMainWindow {
public:
    TFloorWindow() { ui_.setupUi(this); }

private:
    Ui::FloorWindow ui_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    {
        TFloorWindow window;
        window.show();
        app.exec();
    }
    // As the game does on Wayland (see docs/workarounds.md, "Wayland exit
    // hang").
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
