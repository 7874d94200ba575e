// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameGate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)

const QString GateName = QStringLiteral("tesselo-frame-gate");

// A window's close, held back until Qt delivers the window an update request,
// which its Wayland plugin does only once the window's last frame has been
// answered (or at once when none is on its way; see Answered), and input for
// popups the same way (HoldInput). Meanwhile the window does not redraw, which
// would commit another frame. After a second at the latest the close or the
// input goes on, as a frame unanswered that long is not being answered.
class TFrameGate : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel: return watched->isWidgetType() && HoldInput(static_cast<QWidget*>(watched), event);
        case QEvent::ShortcutOverride:
            // A list box's list hides as it is asked whether it takes Enter,
            // so the question waits, taken; a menu only answers, and the
            // shortcuts Qt tries when no one takes the key (a menu's items',
            // a window's) stay at hand.
            if (watched->isWidgetType()) {
                const QWidget* window = static_cast<QWidget*>(watched)->window();
                if (window->windowType() == Qt::Popup && !qobject_cast<const QMenu*>(window)
                    && HoldInput(static_cast<QWidget*>(watched), event)) {
                    event->accept();
                    return true;
                }
            }
            return false;
        case QEvent::Hide:
            // Hidden without its close (a menu its menu bar hides): the close
            // held back has nothing left to wait for.
            if (const auto held = held_.find(watched); held != held_.end() && watched != passing_)
                QMetaObject::invokeMethod(
                    this, [this, key = held.key()] { EndHoldOfHidden(key); }, Qt::QueuedConnection);
            if (watched->isWidgetType() && IsSettling(static_cast<QWidget*>(watched)->windowHandle()))
                QMetaObject::invokeMethod(
                    this, [this] { ReplayIfSettled(); }, Qt::QueuedConnection);
            return false;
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
                if (IsSettling(static_cast<QWidget*>(watched)->windowHandle())) {
                    redrawsHeld_.append(static_cast<QWidget*>(watched));
                    return true;
                }
                return false;
            }
            {
                auto* handle = static_cast<QWindow*>(watched);
                const bool answered = Answered(handle);
                return Settled(handle) || answered;
            }
        case QEvent::Expose:
            // An expose draws the window at once (see Answered).
            if (!watched->isWidgetType()) {
                auto* handle = static_cast<QWindow*>(watched);
                if (const auto held = FindHandle(handle); held != held_.end()) {
                    held->answers = 0;
                    held->handle->requestUpdate();
                }
                for (Settling& popup : settling_) {
                    if (popup.handle == handle) {
                        popup.answers = 0;
                        handle->requestUpdate();
                    }
                }
            }
            return false;
        default: return false;
        }
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() == settleTimer_) {
            settling_.clear();
            Replay();
            return;
        }
        for (auto held = held_.begin(); held != held_.end(); ++held) {
            if (held->timer == event->timerId()) {
                Release(held.key());
                return;
            }
        }
    }

private:
    bool IsSettling(const QWindow* handle) const
    {
        return handle && std::any_of(settling_.begin(), settling_.end(), [handle](const Settling& popup) {
                   return popup.handle == handle;
               });
    }

    struct Held {
        QPointer<QWidget> window;
        QPointer<QWindow> handle;
        int timer = 0;
        int answers = 0;
        bool redrawHeld = false;
        bool waitsForCompanions = false;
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
                if (const auto found = held_.find(key); found != held_.end() && found->answers >= 2) {
                    found->waitsForCompanions = HasHeldCompanion(found->handle);
                    if (!found->waitsForCompanions)
                        Release(key);
                }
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
        // What goes with the window closes first, each waiting as a window
        // does, and the window waits for it.
        if (window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top != window && top->isVisible() && GoesWith(*top, handle))
                    top->close();
            }
        }
        return true;
    }

    // Whether window goes with parent: a popup or hint, which Qt's Wayland
    // plugin takes down with its parent without a close (one whose transient
    // parents lead to parent, or that has none, as the plugin then gives it
    // the window that last had input); or a window over parent (How to Play
    // over the game), which the program, ending as its last main window
    // closes, would delete shown.
    static bool GoesWith(const QWidget& window, const QWindow* parent)
    {
        const QWindow* handle = window.windowHandle();
        if (!handle)
            return false;
        for (const QWindow* above = handle->transientParent(); above; above = above->transientParent()) {
            if (above == parent)
                return true;
        }
        return (window.windowType() == Qt::Popup || window.windowType() == Qt::ToolTip) && !handle->transientParent();
    }

    bool HasHeldCompanion(const QWindow* parent) const
    {
        return std::any_of(held_.begin(), held_.end(),
                           [parent](const Held& held) { return held.window && GoesWith(*held.window, parent); });
    }

    // A held window hidden by other means than its close: a closed one is
    // finished as its close would have finished it (deleted if it is deleted
    // on close), one shown again meanwhile just stops waiting.
    void EndHoldOfHidden(QObject* key)
    {
        const auto held = held_.find(key);
        if (held == held_.end() || !held->window)
            return;
        if (!held->window->isVisible()) {
            Release(key);
            return;
        }
        const Held shown = held_.take(key);
        killTimer(shown.timer);
        disconnect(shown.finishedConnection);
        if (shown.redrawHeld)
            QCoreApplication::postEvent(shown.window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        ReleaseThoseWaitingForCompanions();
    }

    void ReleaseThoseWaitingForCompanions()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                for (auto held = held_.begin(); held != held_.end(); ++held) {
                    if (held->waitsForCompanions && !HasHeldCompanion(held->handle)) {
                        Release(held.key());
                        return ReleaseThoseWaitingForCompanions();
                    }
                }
            },
            Qt::QueuedConnection);
    }

    // Input for a popup (a menu, a list), and any input while some waits. Qt
    // hides a popup in answer to a key or a click without closing it (a menu
    // bar hides its menu so as it opens the next, a list box its list), so
    // the input waits until no shown popup has a frame on its way: a popup at
    // rest answers at once, one just redrawn within a frame. Meanwhile the
    // popups do not redraw.
    bool HoldInput(QWidget* receiver, QEvent* event)
    {
        if (event == replaying_)
            return false;
        if (waitingInput_.empty()) {
            if (receiver->window()->windowType() != Qt::Popup)
                return false;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->windowType() == Qt::Popup && top->isVisible() && top->windowHandle()) {
                    settling_.append({top->windowHandle(), 0});
                    top->windowHandle()->requestUpdate();
                }
            }
            if (settling_.isEmpty())
                return false;
            settleTimer_ = startTimer(1000);
        }
        waitingInput_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

    // An update request for a popup whose input waits; counted as Answered
    // counts them.
    bool Settled(QWindow* handle)
    {
        const auto settling = std::find_if(settling_.begin(), settling_.end(),
                                           [handle](const Settling& popup) { return popup.handle == handle; });
        if (settling == settling_.end())
            return false;
        if (++settling->answers < 2)
            handle->requestUpdate();
        ReplayIfSettled();
        return true;
    }

    void ReplayIfSettled()
    {
        if (std::all_of(
                settling_.begin(), settling_.end(),
                [](const Settling& popup) { return !popup.handle || !popup.handle->isVisible() || popup.answers >= 2; })
            && !waitingInput_.empty())
            Replay();
    }

    // The input that waited, in its order; a nested event loop that it starts
    // (a dialog a menu item opens) holds input again.
    void Replay()
    {
        settling_.clear();
        if (settleTimer_)
            killTimer(settleTimer_);
        settleTimer_ = 0;
        std::vector<WaitingInput> waiting = std::move(waitingInput_);
        waitingInput_.clear();
        for (WaitingInput& input : waiting) {
            if (!input.receiver)
                continue;
            QEvent* const before = replaying_;
            replaying_ = input.event.get();
            QCoreApplication::sendEvent(input.receiver, input.event.get());
            replaying_ = before;
        }
        for (const QPointer<QWidget>& popup : std::exchange(redrawsHeld_, {})) {
            if (popup && popup->isVisible())
                QCoreApplication::postEvent(popup, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        }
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
        ReleaseThoseWaitingForCompanions();
    }

    struct Settling {
        QPointer<QWindow> handle;
        int answers = 0;
    };
    struct WaitingInput {
        QPointer<QWidget> receiver;
        std::unique_ptr<QEvent> event;
    };

    QHash<QObject*, Held> held_;
    QWidget* passing_ = nullptr;
    QList<Settling> settling_;
    std::vector<WaitingInput> waitingInput_;
    QList<QPointer<QWidget>> redrawsHeld_;
    QEvent* replaying_ = nullptr;
    int settleTimer_ = 0;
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
