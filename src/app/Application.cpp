// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "Fonts.h"
#include "FrameGate.h"
#include "Hints.h"
#include "TileGridAccessible.h"
#include "TouchPresses.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// The program icon in the sizes a window manager draws for a window: its
// title bar, its task list and its window switcher, at one and two device
// pixels per pixel. Every window shows it: the forms declare none of their
// own, as a form's icon holds one image only. Docks, launchers and the
// desktop's own switchers draw the icon theme's icon instead, found through
// the desktop entry (the desktop file name below, and StartupWMClass), which
// has every size up to 256 pixels and the SVG. The larger sizes stay out of
// the window's icon on purpose: on X11 every size is converted and sent to
// the window manager before the window is mapped, and the 128 and 256 pixel
// ones made the window appear a tenth later.
// Even these five cost a window's worth of decoding and converting, so main.cpp
// hands the icon over once the first window has been drawn: window managers
// take a window's changed icon at once, and Wayland compositors draw the
// desktop entry's icon, found through the desktop file name.
QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/tesselo-%1.png").arg(size), QSize(size, size));
    return icon;
}

// Watches a window's first exposure. Qt draws the window and hands the frame to
// the display while it handles that event, so what it posts then runs after.
class TFirstFrameWatch : public QObject {
public:
    TFirstFrameWatch(QWindow& window, std::function<void()> work) : QObject(&window), work_(std::move(work))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                work_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void SetUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Tesselo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tesselo.Tesselo"));
    InstallHints(app);
    InstallFrameGate(app);
    InstallTouchPresses(app);
    InstallFontSubstitutes();
    InstallTileGridAccessibility();
}

void InstallProgramIcon() { QApplication::setWindowIcon(ProgramIcon()); }

void AfterFirstFrame(QWidget& window, std::function<void()> work)
{
    window.winId();  // makes the window's platform window if show() has not yet
    new TFirstFrameWatch(*window.windowHandle(), std::move(work));
}
