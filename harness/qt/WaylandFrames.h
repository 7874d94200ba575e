// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hiding a window only while none of its frames is on its way to the
// compositor.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

// Runs act once no frame of windows' is on its way to the compositor: at
// once on other platforms, else from an update request of theirs, which Qt
// delivers only then. On Wayland, Qt 6.4's plugin destroys a window's
// pending frame callback on the main thread as the window hides (and a
// popup's as its parent hides), while its frame thread may be destroying the
// same callback as the compositor answers it; libwayland then aborts
// (wl_proxy_unref's reference count) or memory is freed twice. A player
// closes a window long after it was drawn; a test that closes a box the
// moment it is up, or a window it has just redrawn, does so as that frame is
// answered, and on a loaded machine now and then inside the race (see
// docs/workarounds.md, "Wayland frame-callback race"). The object that
// waits, if any, is returned: delete it to call act off.
inline QObject* WhenNoFrameInFlight(const QList<QWidget*>& windows, const std::function<void()>& act)
{
    const bool wayland = QGuiApplication::platformName() == QLatin1String("wayland");
    if (!wayland || windows.isEmpty()
        || std::any_of(windows.begin(), windows.end(), [](QWidget* window) { return !window->windowHandle(); })) {
        act();
        return nullptr;
    }
    // A paint (or an expose, which can commit a frame kept back) between a
    // frame's answer and the delivery of the update request commits a new
    // frame, which Qt does not check for: so the first update request after a
    // paint may answer the frame before it, and the gate asks that window
    // again, keeping back the redraw Qt makes of the window for a request.
    // Qt drops the update request of a window that is not
    // exposed as its frame is answered, so act runs after two seconds at the
    // latest: a frame unanswered that long is not about to be.
    class Gate : public QObject {
    public:
        Gate(const QList<QWidget*>& windows, std::function<void()> act) : act_(std::move(act))
        {
            for (QWidget* window : windows) {
                windows_ << window;
                handles_ << window->windowHandle();
                settled_ << false;
                answers_ << 0;
                window->windowHandle()->installEventFilter(this);
            }
            qApp->installEventFilter(this);
            startTimer(2000);
            for (QWindow* handle : handles_)
                handle->requestUpdate();
        }
        ~Gate() override { Stop(); }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            const bool exposed = event->type() == QEvent::Expose && !watched->isWidgetType();
            if ((event->type() == QEvent::Paint && watched->isWidgetType()) || exposed) {
                const int i = exposed ? handles_.indexOf(static_cast<QWindow*>(watched))
                                      : windows_.indexOf(static_cast<QWidget*>(watched)->window());
                if (i >= 0 && answers_[i] > 0) {
                    answers_[i] = 0;
                    settled_[i] = false;
                    if (handles_[i])
                        handles_[i]->requestUpdate();
                }
            } else if (event->type() == QEvent::UpdateRequest && !watched->isWidgetType()) {
                const int i = handles_.indexOf(static_cast<QWindow*>(watched));
                if (i < 0 || settled_[i])
                    return false;
                if (++answers_[i] < 2) {
                    // Maybe the answer to the frame before the last paint.
                    static_cast<QWindow*>(watched)->requestUpdate();
                    return true;
                }
                settled_[i] = true;
                if (std::all_of(settled_.begin(), settled_.end(), [](bool settled) { return settled; }))
                    Act();
            }
            return false;
        }

    protected:
        void timerEvent(QTimerEvent*) override { Act(); }

    private:
        void Stop()
        {
            for (const QPointer<QWindow>& handle : std::as_const(handles_)) {
                if (handle)
                    handle->removeEventFilter(this);
            }
            qApp->removeEventFilter(this);
        }
        void Act()
        {
            if (done_)
                return;
            done_ = true;
            Stop();
            act_();
            // The frame thread may still be leaving its handler, holding the
            // window's lock, as the update request arrives; a window deleted
            // at once (a box whose loop act ended) would free that lock
            // under it. A hidden window draws nothing meanwhile.
            QEventLoop settle;
            QTimer::singleShot(20, &settle, &QEventLoop::quit);
            settle.exec();
            deleteLater();
        }

        QList<QPointer<QWidget>> windows_;
        QList<QPointer<QWindow>> handles_;
        QList<bool> settled_;
        QList<int> answers_;  // update requests since the window last painted
        std::function<void()> act_;
        bool done_ = false;
    };
    return new Gate(windows, act);
}

inline QObject* WhenNoFrameInFlight(QWidget& window, const std::function<void()>& act)
{
    return WhenNoFrameInFlight(QList<QWidget*>{&window}, act);
}

// Runs act, which hides window (and with it the popups among others), once
// no frame of theirs is in flight (WhenNoFrameInFlight), and waits until
// window is hidden; true when it was.
inline bool HideWhenNoFrameInFlight(QWidget& window, const std::function<void()>& act,
                                    const QList<QWidget*>& others = {})
{
    const QPointer<QObject> waiting = WhenNoFrameInFlight(QList<QWidget*>{&window} + others, act);
    const bool hidden = QTest::qWaitFor([&] { return !window.isVisible(); }, 5000);
    delete waiting;
    return hidden;
}

// Hides window once no frame of its is in flight (WhenNoFrameInFlight), and
// waits until it is hidden.
inline void HideWithNoFrameInFlight(QWidget& window)
{
    if (!window.isVisible())
        return;
    if (!HideWhenNoFrameInFlight(window, [&window] { window.hide(); }))
        window.hide();
}

// Deletes a shown window as HideWithNoFrameInFlight leaves it.
struct HideThenDelete {
    void operator()(QWidget* window) const
    {
        HideWithNoFrameInFlight(*window);
        delete window;
    }
};

// Hides a window declared before it as HideWithNoFrameInFlight does, when the
// scope ends and before the window is destroyed.
class HiddenAtScopeEnd {
public:
    explicit HiddenAtScopeEnd(QWidget& window) : window_(window) {}
    ~HiddenAtScopeEnd() { HideWithNoFrameInFlight(window_); }
    HiddenAtScopeEnd(const HiddenAtScopeEnd&) = delete;
    HiddenAtScopeEnd& operator=(const HiddenAtScopeEnd&) = delete;

private:
    QWidget& window_;
};
