// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hints.h"
#include "WindowFixtures.h"
#include "WindowTestMain.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// A window with two hinted buttons side by side, a label without a hint and a
// menu whose items carry hints, as the game window has.
struct HintWindow {
    QWidget window;
    QMenuBar* menuBar = new QMenuBar(&window);
    QMenu* menu = menuBar->addMenu(QStringLiteral("&File"));
    QAction* item = menu->addAction(QStringLiteral("&New Game"));
    QPushButton* first = new QPushButton(QStringLiteral("One"), &window);
    QPushButton* second = new QPushButton(QStringLiteral("Two"), &window);
    QLabel* plain = new QLabel(QStringLiteral("Score"), &window);

    HintWindow()
    {
        window.resize(400, 200);
        menuBar->setGeometry(0, 0, 400, 24);
        menu->menuAction()->setToolTip(QStringLiteral("File related commands"));
        item->setToolTip(QStringLiteral("Start a new game"));
        first->setGeometry(20, 60, 100, 40);
        second->setGeometry(120, 60, 100, 40);  // touching, so the pointer goes straight across
        plain->setGeometry(20, 140, 100, 30);
        first->setToolTip(QStringLiteral("first hint"));
        second->setToolTip(QStringLiteral("second hint"));
    }

    // Rests the pointer on a widget of this window.
    void pointAt(QWidget* widget, QPoint offset = QPoint())
    {
        QTest::mouseMove(window.windowHandle(), widget->mapTo(&window, widget->rect().center() + offset));
    }
};

// The tooltip label on screen, if one is shown.
QWidget* ShownTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The intervals of the application's running timers: Qt times the wait before
// a hint and the time in which the next one shows at once on these.
QList<int> ApplicationTimerIntervals()
{
    QList<int> intervals;
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(qApp))
        intervals.append(timer.interval);
    return intervals;
}

// Asks a widget for its hint as Qt does once the pointer has rested on it.
void AskForHint(QWidget* widget, QPoint pos)
{
    QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &help);
}

}  // namespace

class TestHints : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Qt waits the style's wake-up delay before it asks for a hint, and shows
    // the next one at once while the fall-asleep time since the last runs.
    void styleGivesTheHintTimings();
    // A hint shows its own text for the hide time, not Qt's 10 s for a short text.
    void hintStaysUpForTheHideTime();
    // Moving along the controls reads their hints one after another without waiting again.
    void straightMoveShowsNextHintAtOnce();
    // Only controls with a hint of their own show one: not plain labels, not menus.
    void noHintWithoutOne_data();
    void noHintWithoutOne();

private:
    std::unique_ptr<HintWindow> w_;
};

void TestHints::initTestCase()
{
    InstallHints(*qApp);
    InstallHints(*qApp);  // a second call must not stack a second proxy or filter
}

void TestHints::init()
{
    w_ = std::make_unique<HintWindow>();
    w_->window.show();
    w_->window.activateWindow();
    QVERIFY(WaitUntilActive(w_->window));
    // Start from an empty corner: Qt drops a move to where the pointer already is.
    QTest::mouseMove(w_->window.windowHandle(), QPoint(390, 190));
    QVERIFY(!QToolTip::isVisible());
}

void TestHints::cleanup()
{
    QToolTip::hideText();
    w_.reset();
}

void TestHints::styleGivesTheHintTimings()
{
    for (QWidget* widget : {static_cast<QWidget*>(w_->first), static_cast<QWidget*>(w_->menu), &w_->window}) {
        QCOMPARE(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), HintDelayMs);
        QCOMPARE(widget->style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay, nullptr, widget), HintHideMs);
    }
    QCOMPARE(HintDelayMs, 2000);
    QCOMPARE(HintHideMs, 2500);
}

void TestHints::hintStaysUpForTheHideTime()
{
    AskForHint(w_->first, w_->first->rect().center());
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("first hint"));
    // The label hides itself when its one timer runs out.
    QWidget* tip = ShownTip();
    QVERIFY(tip);
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(tip);
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.first().interval, HintHideMs);
}

void TestHints::straightMoveShowsNextHintAtOnce()
{
    w_->pointAt(w_->first);
    // Qt waits the program's delay, not its own 700 ms, before the first hint.
    QVERIFY2(ApplicationTimerIntervals().contains(HintDelayMs),
             qPrintable(QDebug::toString(ApplicationTimerIntervals())));
    QVERIFY(!QToolTip::isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), HintDelayMs * 3);
    QCOMPARE(QToolTip::text(), QStringLiteral("first hint"));
    // From now on, for as long as the hint stays up, the next one shows at once.
    QVERIFY2(ApplicationTimerIntervals().contains(HintHideMs),
             qPrintable(QDebug::toString(ApplicationTimerIntervals())));

    w_->pointAt(w_->first, QPoint(45, 0));
    w_->pointAt(w_->second, QPoint(-45, 0));
    // Well before a second wake-up delay could have passed.
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QStringLiteral("second hint"), HintDelayMs / 2);
    QVERIFY(QToolTip::isVisible());
}

void TestHints::noHintWithoutOne_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("label without a hint") << QStringLiteral("label");
    QTest::newRow("menu bar title with a hint") << QStringLiteral("menubar");
    QTest::newRow("menu item with a hint") << QStringLiteral("item");
}

void TestHints::noHintWithoutOne()
{
    QFETCH(QString, where);

    if (where == QLatin1String("label")) {
        AskForHint(w_->plain, w_->plain->rect().center());
    } else if (where == QLatin1String("menubar")) {
        AskForHint(w_->menuBar, w_->menuBar->actionGeometry(w_->menu->menuAction()).center());
    } else {
        w_->menu->popup(w_->window.mapToGlobal(QPoint(20, 30)));
        QVERIFY(QTest::qWaitForWindowExposed(w_->menu));
        AskForHint(w_->menu, w_->menu->actionGeometry(w_->item).center());
    }
    QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
    // The hinted button next to them shows one the same way.
    AskForHint(w_->first, w_->first->rect().center());
    QVERIFY(QToolTip::isVisible());
}

TESSELO_WINDOW_TEST_MAIN(TestHints)
#include "test_hints.moc"
