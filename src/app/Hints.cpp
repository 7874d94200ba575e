// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

namespace {

// Answers the tooltip delays and leaves everything else to the style it wraps,
// but for one shortcut: a text of spaces only (the hand's and the letters'
// line before the first game) is not drawn, as it leaves no mark. Shaping it
// would set up its face's shaper for nothing in the first frame, which on
// Wayland the player waits for.
// Qt shows the next tooltip at once while the fall-asleep time since the last
// one runs; making that time as long as a hint stays up means that moving
// straight from one hinted widget to another shows the second hint at once.
class HintStyle : public QProxyStyle {
public:
    explicit HintStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return HintDelayMs;
        if (hint == SH_ToolTip_FallAsleepDelay)
            return HintHideMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        if (text.trimmed().isEmpty())
            return;
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }
};

// Shows a widget's own tooltip for HintHideMs instead of Qt's length-based
// time. Widgets without one keep Qt's handling (menus show no item tooltips).
class HintFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->toolTip().isEmpty())
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const int shownMs = widget->toolTipDuration() > 0 ? widget->toolTipDuration() : HintHideMs;
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), shownMs);
        return true;
    }
};

}  // namespace

void InstallHints(QApplication& app)
{
    if (!dynamic_cast<HintStyle*>(QApplication::style()))
        QApplication::setStyle(new HintStyle(QApplication::style()->name()));
    const QString filterName = QStringLiteral("tesselo-hint-filter");
    if (!app.findChild<QObject*>(filterName, Qt::FindDirectChildrenOnly)) {
        auto* filter = new HintFilter(&app);
        filter->setObjectName(filterName);
        app.installEventFilter(filter);
    }
}
