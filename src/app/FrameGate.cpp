// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameGate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)

const QString GateName = QStringLiteral("tesselo-frame-gate");

// A window's close, held back until Qt delivers the window an update request,
// which its Wayland plugin does only once the window's last frame has been
// answered (or at once when none is on its way; see Answered). Meanwhile the
// window does not redraw, which would commit another frame. After a second at
// the latest the close goes on, as a frame unanswered that long is not being
// answered.
class TFrameGate : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            return watched->isWidgetType() && Hold(static_cast<QWidget*>(watched), static_cast<QCloseEvent*>(event));
        case QEvent::DeferredDelete:
            // A hint deletes itself right after closing.
            if (const auto held = held_.find(watched); held != held_.end()) {
                held->deleteAfter = true;
                return true;
            }
            return false;
        case QEvent::UpdateRequest:
            if (watched->isWidgetType()) {
                // The window's own redraw, which would commit a frame: it
                // waits, and is asked for again if the window stays.
                if (const auto held = held_.find(watched); held != held_.end()) {
                    held->redrawHeld = true;
                    return true;
                }
                return false;
            }
            return Answered(static_cast<QWindow*>(watched));
        case QEvent::Expose:
            // An expose draws the window at once (see Answered).
            if (!watched->isWidgetType()) {
                if (const auto held = FindHandle(static_cast<QWindow*>(watched)); held != held_.end()) {
                    held->answers = 0;
                    held->handle->requestUpdate();
                }
            }
            return false;
        default: return false;
        }
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        for (auto held = held_.begin(); held != held_.end(); ++held) {
            if (held->timer == event->timerId()) {
                Release(held.key());
                return;
            }
        }
    }

private:
    struct Held {
        QPointer<QWidget> window;
        QPointer<QWindow> handle;
        int timer = 0;
        int answers = 0;
        bool redrawHeld = false;
        bool finished = false;  // a dialog's answer was given as it closed
        bool deleteAfter = false;
        QMetaObject::Connection finishedConnection;
    };

public:
    bool Waiting(const QWidget& window) const { return held_.contains(const_cast<QWidget*>(&window)); }

private:
    QHash<QObject*, Held>::iterator FindHandle(QWindow* handle)
    {
        auto held = held_.begin();
        while (held != held_.end() && held->handle != handle)
            ++held;
        return held;
    }

    // An update request for a window whose close is held. The first can be
    // the answer to a frame before one the window committed just before its
    // close, which Qt does not check for; the second comes only once that one
    // was answered too, as the window commits nothing meanwhile. An expose
    // (the compositor activating the window, say) draws the window at once, so
    // the count starts again from there. Then the frame thread may still be
    // leaving its handler, holding the window's lock, which a window deleted at
    // once (a box whose loop the close ended) would free under it: the close
    // waits a moment.
    bool Answered(QWindow* handle)
    {
        const auto held = FindHandle(handle);
        if (held == held_.end())
            return false;
        if (++held->answers < 2) {
            handle->requestUpdate();
        } else if (held->answers == 2) {
            QTimer::singleShot(20, this, [this, key = held.key()] {
                if (const auto found = held_.find(key); found != held_.end() && found->answers >= 2)
                    Release(key);
            });
        }
        return true;
    }

    // Holds a shown window's close back.
    bool Hold(QWidget* window, QCloseEvent* event)
    {
        if (window == passing_)
            return false;
        if (held_.contains(window)) {
            event->ignore();
            return true;
        }
        // Not exposed, the window can still have a frame on its way: Qt takes
        // a window whose frame goes unanswered for a tenth of a second for
        // hidden, and holds back update requests until the answer.
        QWindow* handle = window->windowHandle();
        if (!window->isWindow() || !window->isVisible() || !handle)
            return false;
        event->ignore();
        Held& held = held_[window];
        held.window = window;
        held.handle = handle;
        held.timer = startTimer(1000);
        // A dialog closing as it is answered has given its answer once this
        // close returns; then only its hiding is left to do. Closed any other
        // way, it closes again, as a window does.
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            held.finishedConnection = connect(dialog, &QDialog::finished, this, [this, window] {
                if (const auto found = held_.find(window); found != held_.end())
                    found->finished = true;
            });
        }
        handle->requestUpdate();
        return true;
    }

    void Release(QObject* key)
    {
        const Held held = held_.take(key);
        killTimer(held.timer);
        disconnect(held.finishedConnection);
        QWidget* window = held.window;
        if (!window)
            return;
        passing_ = window;
        if (!held.finished) {
            window->close();
        } else if (window->isVisible()) {
            window->hide();
            if (window->testAttribute(Qt::WA_DeleteOnClose)) {
                window->setAttribute(Qt::WA_DeleteOnClose, false);
                window->deleteLater();
            }
        }
        passing_ = nullptr;
        if (!held.window)
            return;
        // Qt takes one deletion request of an object only, and the one held
        // back counts as made: the window is deleted from the event loop.
        if (held.deleteAfter)
            QMetaObject::invokeMethod(
                this, [window = held.window] { delete window; }, Qt::QueuedConnection);
        else if (held.redrawHeld && held.window->isVisible())
            QCoreApplication::postEvent(held.window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }

    QHash<QObject*, Held> held_;
    QWidget* passing_ = nullptr;
};

#endif

}  // namespace

void InstallFrameGate(QApplication& app)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (QGuiApplication::platformName() == QLatin1String("wayland")
        && !app.findChild<TFrameGate*>(GateName, Qt::FindDirectChildrenOnly)) {
        auto* gate = new TFrameGate(&app);
        gate->setObjectName(GateName);
        app.installEventFilter(gate);
    }
#else
    Q_UNUSED(app);
#endif
}

bool CloseIsWaiting(const QWidget& window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    const auto* gate = qApp->findChild<TFrameGate*>(GateName, Qt::FindDirectChildrenOnly);
    return gate && gate->Waiting(window);
#else
    Q_UNUSED(window);
    return false;
#endif
}
