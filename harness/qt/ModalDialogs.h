// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answering the modal dialogs that the code under test opens, with a deadline.
#pragma once

#include "WaylandFrames.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs open, which shows a modal dialog and waits for it, and hands that
// dialog to act once it is the active modal widget, has the keyboard and has
// no frame in flight (WhenNoFrameInFlight); act must close it. True when act
// ran and the dialog was gone by the deadline. Should no Dialog come up by
// then, or act leave it open, whatever modal widget is up is closed, so the
// test fails within seconds instead of hanging in the dialog's loop.
template <typename Dialog>
bool AnswerNextDialog(const std::function<void()>& open, const std::function<void(Dialog&)>& act, int deadlineMs = 5000)
{
    bool found = false;
    bool acted = false;
    bool timedOut = false;
    QPointer<QObject> waiting;
    const QDeadlineTimer deadline(deadlineMs);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!found) {
            auto* dialog = qobject_cast<Dialog*>(modal);
            // A player answers a dialog that has the keys; on Wayland one
            // answered earlier leaves the focus on a window that is gone
            // (src/app/MessageBox.h; docs/workarounds.md, "Destroyed focus
            // window").
            if (dialog && QGuiApplication::platformName() == QLatin1String("wayland") && !dialog->isActiveWindow())
                dialog = nullptr;
            if (dialog) {
                found = true;
                waiting = WhenNoFrameInFlight(*dialog, [&act, &acted, dialog = QPointer<Dialog>(dialog)] {
                    if (dialog && dialog->isVisible()) {
                        acted = true;
                        act(*dialog);
                    }
                });
                return;
            }
        }
        if (deadline.hasExpired() && modal) {
            timedOut = true;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    poll.start();
    open();
    delete waiting;
    return acted && !timedOut;
}
