// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hiding a window only while none of its frames is on its way to the
// compositor.
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>

// Runs act once no frame of window's is on its way to the compositor: at
// once on other platforms, else from the window's next update request, which
// Qt delivers only then. On Wayland, Qt 6.4's plugin destroys a window's
// pending frame callback on the main thread as the window hides, while its
// frame thread may be destroying the same callback as the compositor answers
// it; libwayland then aborts (wl_proxy_unref's reference count) or memory is
// freed twice. A player closes a window long after it was drawn; a test that
// closes a box the moment it is up, or a window it has just redrawn, does so
// as that frame is answered, and on a loaded machine now and then inside the
// race. The object that waits, if any, is returned: delete it to call act off.
inline QObject* WhenNoFrameInFlight(QWidget& window, const std::function<void()>& act)
{
    QWindow* handle = window.windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("wayland") || !handle) {
        act();
        return nullptr;
    }
    // A paint of the window between the frame's answer and the delivery of
    // the update request commits a new frame, which Qt does not check for:
    // then the gate asks again. Qt drops the update request of a window that
    // is not exposed as its frame is answered, so act runs after two seconds
    // at the latest: a frame unanswered that long is not about to be.
    class Gate : public QObject {
    public:
        Gate(QWidget& window, std::function<void()> act)
            : QObject(window.windowHandle()), window_(&window), act_(std::move(act))
        {
            window.windowHandle()->installEventFilter(this);
            qApp->installEventFilter(this);
            startTimer(2000);
        }
        ~Gate() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType() && window_
                && static_cast<QWidget*>(watched)->window() == window_) {
                painted_ = true;
            } else if (event->type() == QEvent::UpdateRequest && watched == parent()) {
                if (!painted_) {
                    Act();
                } else {
                    painted_ = false;
                    static_cast<QWindow*>(parent())->requestUpdate();
                }
            }
            return false;
        }

    protected:
        void timerEvent(QTimerEvent*) override { Act(); }

    private:
        void Act()
        {
            if (done_)
                return;
            done_ = true;
            parent()->removeEventFilter(this);
            qApp->removeEventFilter(this);
            deleteLater();
            act_();
        }

        QPointer<QWidget> window_;
        std::function<void()> act_;
        bool painted_ = false;
        bool done_ = false;
    };
    auto* gate = new Gate(window, act);
    handle->requestUpdate();
    return gate;
}

// Waits until no frame of window's is in flight (WhenNoFrameInFlight); false
// when that did not come within the time limit.
inline bool WaitForNoFrameInFlight(QWidget& window)
{
    bool settled = false;
    const QPointer<QObject> waiting = WhenNoFrameInFlight(window, [&settled] { settled = true; });
    const bool inTime = QTest::qWaitFor([&] { return settled; }, 5000);
    delete waiting;
    return inTime;
}

// Runs act, which hides window, once no frame of its is in flight
// (WhenNoFrameInFlight), and waits until it is hidden; true when it was.
inline bool HideWhenNoFrameInFlight(QWidget& window, const std::function<void()>& act)
{
    const QPointer<QObject> waiting = WhenNoFrameInFlight(window, act);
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
