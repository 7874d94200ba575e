#include "Hints.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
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

}  // namespace

class TestHints : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Hints must wait the long rest the player expects, then go away on their own.
    void hintWaitsThenHides();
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
    QVERIFY(QTest::qWaitForWindowActive(&w_->window));
    // Start from an empty corner: Qt drops a move to where the pointer already is.
    QTest::mouseMove(w_->window.windowHandle(), QPoint(390, 190));
    QVERIFY(!QToolTip::isVisible());
}

void TestHints::cleanup()
{
    QToolTip::hideText();
    w_.reset();
}

void TestHints::hintWaitsThenHides()
{
    w_->pointAt(w_->first);
    QTest::qWait(HintDelayMs * 3 / 4);
    QVERIFY2(!QToolTip::isVisible(), "hint shown before the delay");

    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), HintDelayMs * 2);
    QCOMPARE(QToolTip::text(), QStringLiteral("first hint"));

    QTest::qWait(HintHideMs / 2);
    QVERIFY2(QToolTip::isVisible(), "hint hidden too soon");
    // Qt's own time for a short text would be 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), HintHideMs * 3 / 2);
}

void TestHints::straightMoveShowsNextHintAtOnce()
{
    w_->pointAt(w_->first);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), HintDelayMs * 2);
    QCOMPARE(QToolTip::text(), QStringLiteral("first hint"));

    w_->pointAt(w_->first, QPoint(45, 0));
    w_->pointAt(w_->second, QPoint(-45, 0));
    QTest::qWait(HintDelayMs / 4);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("second hint"));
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
        w_->pointAt(w_->plain);
    } else if (where == QLatin1String("menubar")) {
        const QRect title = w_->menuBar->actionGeometry(w_->menu->menuAction());
        QTest::mouseMove(w_->window.windowHandle(), w_->menuBar->mapTo(&w_->window, title.center()));
    } else {
        w_->menu->popup(w_->window.mapToGlobal(QPoint(20, 30)));
        QVERIFY(QTest::qWaitForWindowExposed(w_->menu));
        QTest::mouseMove(w_->menu->windowHandle(), w_->menu->actionGeometry(w_->item).center());
    }
    QTest::qWait(HintDelayMs + HintDelayMs / 4);
    QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
}

QTEST_MAIN(TestHints)
#include "test_hints.moc"
