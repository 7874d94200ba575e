// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TouchPresses.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QTouchEvent>

#include <algorithm>

namespace {

class TouchPressFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt gives each touch event to the window first, once, and makes its
        // mouse events from a touch event the window left unaccepted.
        const auto type = event->type();
        if (!watched->isWindowType()
            || (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd
                && type != QEvent::TouchCancel))
            return false;
        if (type == QEvent::TouchCancel) {
            down_.clear();
            return false;
        }
        const auto& points = static_cast<QTouchEvent*>(event)->points();
        const bool again = std::any_of(points.begin(), points.end(), [this](const QEventPoint& point) {
            return point.state() == QEventPoint::Pressed && down_.contains(point.id());
        });
        if (again) {
            event->accept();  // and so no mouse press is made from it either
            return true;
        }
        for (const auto& point : points) {
            if (point.state() == QEventPoint::Pressed)
                down_.insert(point.id());
            else if (point.state() == QEventPoint::Released)
                down_.remove(point.id());
        }
        return false;
    }

private:
    QSet<int> down_;  // the fingers down, by their points' ids
};

}  // namespace

void InstallTouchPresses(QApplication& app)
{
    const QString filterName = QStringLiteral("tesselo-touch-press-filter");
    if (!app.findChild<QObject*>(filterName, Qt::FindDirectChildrenOnly)) {
        auto* filter = new TouchPressFilter(&app);
        filter->setObjectName(filterName);
        app.installEventFilter(filter);
    }
}
