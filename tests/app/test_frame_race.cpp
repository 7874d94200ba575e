// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window the program closes or hides, popups and menus among them,
// survives it while its frame is being answered, on Wayland with Qt 6.4, under FrameRaceShim (LD_PRELOAD), which
// holds each answer back long enough for a close to fall inside it. Without
// the shim the suite cannot show anything and fails.

#include "Application.h"
#include "FontDialog.h"
#include "FrameGate.h"
#include "HowToPlay.h"
#include "LogoMain.h"
#include "MessageBox.h"
#include "about.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr char BareWindowMode[] = "TESSELO_HIDE_BARE_WINDOW";
constexpr int DeadlineMs = 5000;

// The shim's counts of frame answers held back and, of those, handled; -1
// without the shim.
int ShimCount(const char* name)
{
    using Count = int (*)();
    const auto count = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, name));
    return count ? count() : -1;
}

int FrameAnswersHeld()
{
    return ShimCount("tesselo_frame_answers_started") - ShimCount("tesselo_frame_answers_finished");
}

// Waits until the answers held back when a window closed have been handled,
// which is when Qt 6.4 aborted.
bool HeldAnswersHandled()
{
    const int started = ShimCount("tesselo_frame_answers_started");
    return QTest::qWaitFor([&] { return ShimCount("tesselo_frame_answers_finished") >= started; }, DeadlineMs);
}

bool ExposedWithItsFrameHeld(QWidget* window)
{
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed()
        && FrameAnswersHeld() > 0;
}

// Runs close, from the event loop, once the modal window of type Window is up
// and the answer to one of its frames is being held back; false at the
// deadline.
template <typename Window>
void CloseModalWithItsFrameHeld(const std::function<void(Window&)>& close, bool& closedInTime)
{
    auto* poll = new QTimer(qApp);
    auto* since = new QElapsedTimer;
    since->start();
    QObject::connect(poll, &QTimer::timeout, poll, [=, &closedInTime] {
        auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!ExposedWithItsFrameHeld(modal) && !since->hasExpired(DeadlineMs))
            return;
        closedInTime = modal && !since->hasExpired(DeadlineMs);
        if (modal)
            close(*modal);
        poll->deleteLater();
        delete since;
    });
    poll->start(2);
}

// A window hidden by Qt itself while its frame is answered: without the
// program's gate. Ends with 0 when it survived, 2 when no answer was held.
int HideBareWindow(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(200, 100);
    window.show();
    if (!QTest::qWaitFor([&] { return ExposedWithItsFrameHeld(&window); }, DeadlineMs))
        return 2;
    window.hide();
    if (!HeldAnswersHandled())
        return 2;
    // libwayland aborts just after the answer's handler returns, on the frame
    // thread: a process ending at once could end first, on a loaded machine.
    // Only one that survives waits.
    QTest::qWait(1000);
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

class TestFrameRace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowHiddenAsItsFrameIsAnsweredAbortsWithoutTheGate();
    void boxesClosedByAKeyAsTheyAreDrawn_data();
    void boxesClosedByAKeyAsTheyAreDrawn();
    void windowsClosedByTheirCloseBoxAsTheyAreDrawn();
    void hintHiddenOnItsTimerAsItIsRedrawn();
    void popupsHiddenAsTheyAreRedrawn_data();
    void popupsHiddenAsTheyAreRedrawn();
};

void TestFrameRace::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        QFAIL("runs on Wayland only");
    QVERIFY2(ShimCount("tesselo_frame_answers_started") >= 0,
             "runs under tests/app/FrameRaceShim.cpp only (LD_PRELOAD)");
    SetUpApplication(*qApp);
    QApplication::setQuitOnLastWindowClosed(false);
}

// Proves that the shim widens the race: the same close without the gate, in a
// process of its own, aborts.
void TestFrameRace::windowHiddenAsItsFrameIsAnsweredAbortsWithoutTheGate()
{
    QProcess bare;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(BareWindowMode), QStringLiteral("1"));
    bare.setProcessEnvironment(environment);
    bare.setProcessChannelMode(QProcess::ForwardedChannels);
    bare.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(bare.waitForFinished(20000));
    QVERIFY2(bare.exitStatus() == QProcess::CrashExit || bare.exitCode() != 2, "no frame answer was held");
    QCOMPARE(bare.exitStatus(), QProcess::CrashExit);
}

// What Enter does to a box, without the 100 ms for which the button shows
// itself pressed first: Qt draws that, and the close would come after it.
void PressDefaultButton(QDialog& box)
{
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        if (button->isDefault())
            button->click();
    }
}

using Answer = std::function<bool()>;  // shows a box, closes it by a key, true when answered so
Q_DECLARE_METATYPE(Answer)

void TestFrameRace::boxesClosedByAKeyAsTheyAreDrawn_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("question box, Enter") << Answer([] {
        bool inTime = false;
        CloseModalWithItsFrameHeld<QDialog>(PressDefaultButton, inTime);
        return ShowMessageBox(nullptr, QStringLiteral("Are you sure?"), {BoxButton::Yes, BoxButton::No})
            == BoxButton::Yes
            && inTime;
    });
    QTest::newRow("About, Enter") << Answer([] {
        bool inTime = false;
        TAboutBox about;
        CloseModalWithItsFrameHeld<QDialog>(PressDefaultButton, inTime);
        return about.exec() == QDialog::Accepted && inTime;
    });
    QTest::newRow("file dialog, Escape") << Answer([] {
        bool inTime = false;
        QFileDialog dialog;
        CloseModalWithItsFrameHeld<QDialog>([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }, inTime);
        return dialog.exec() == QDialog::Rejected && inTime;
    });
}

void TestFrameRace::boxesClosedByAKeyAsTheyAreDrawn()
{
    QFETCH(Answer, answer);
    for (int round = 0; round < 3; ++round) {
        QVERIFY(answer());
        QVERIFY(HeldAnswersHandled());
    }
}

// As the compositor asks a window to close: the player's close box or Alt+F4.
void TestFrameRace::windowsClosedByTheirCloseBoxAsTheyAreDrawn()
{
    TLogoAppForm main;
    THowToPlay howToPlay(main);
    for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&howToPlay)}) {
        for (int round = 0; round < 3; ++round) {
            window->show();
            QVERIFY(QTest::qWaitFor([&] { return ExposedWithItsFrameHeld(window); }, DeadlineMs));
            window->windowHandle()->close();
            QVERIFY(QTest::qWaitFor([&] { return !window->isVisible(); }, DeadlineMs));
            QVERIFY(HeldAnswersHandled());
        }
    }
}

// The hint closes on its own timer; the test redraws it meanwhile, so that now
// and then the timer ends while a frame is answered, as it can for a player.
void TestFrameRace::hintHiddenOnItsTimerAsItIsRedrawn()
{
    QWidget window;
    window.resize(200, 100);
    window.setToolTip(QStringLiteral("A hint"));
    window.setToolTipDuration(300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int closedWhileHeld = 0;
    for (int round = 0; round < 6; ++round) {
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), window.mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(&window, &help);
        QPointer<QWidget> tip;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->inherits("QTipLabel") && top->isVisible())
                        tip = top;
                }
                return tip;
            },
            DeadlineMs));
        // Until the hint closes, redraws it whenever no answer is held back.
        QTimer redraw;
        QObject::connect(&redraw, &QTimer::timeout, &redraw, [&] {
            if (!tip || !tip->isVisible()) {
                redraw.stop();
                return;
            }
            if (FrameAnswersHeld() == 0)
                tip->update();
        });
        struct CloseWatch : QObject {
            QPointer<QWidget> tip;
            int* closedWhileHeld;
            QTimer* redraw;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (watched == tip && event->type() == QEvent::Close && redraw->isActive()) {
                    redraw->stop();
                    *closedWhileHeld += FrameAnswersHeld() > 0;
                }
                return false;
            }
        } watch;
        watch.tip = tip;
        watch.closedWhileHeld = &closedWhileHeld;
        watch.redraw = &redraw;
        qApp->installEventFilter(&watch);
        redraw.start(3);
        QVERIFY(QTest::qWaitFor([&] { return !tip; }, DeadlineMs));
        qApp->removeEventFilter(&watch);
        QVERIFY(HeldAnswersHandled());
    }
    QVERIFY2(closedWhileHeld > 0, "the hint never closed while a frame of its was answered");
}

namespace {

QWidget* ActivePopup()
{
    QWidget* popup = nullptr;
    return QTest::qWaitFor(
               [&] {
                   popup = QApplication::activePopupWidget();
                   return popup && popup->windowHandle() && popup->windowHandle()->isExposed();
               },
               DeadlineMs)
        ? popup
        : nullptr;
}

// The windows whose popups are opened, made as a row needs them.
struct TPopupOwners {
    std::unique_ptr<TLogoAppForm> game;
    std::unique_ptr<TFontDialog> fontDialog;
    std::unique_ptr<QFileDialog> fileDialog;
    QTemporaryDir folder;

    TLogoAppForm& Game()
    {
        if (!game)
            game = std::make_unique<TLogoAppForm>();
        return *game;
    }
    // Shown and active: activated after its popup opened, a window would
    // close the popup.
    static QWidget* Shown(QWidget* window)
    {
        window->show();
        window->raise();
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, DeadlineMs) ? window : nullptr;
    }
    QMenu* MenuOpened(const char* name)
    {
        if (!Shown(&Game()))
            return nullptr;
        auto* menu = game->findChild<QMenu*>(QLatin1String(name));
        QMenuBar* bar = game->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        return menu;
    }
    QAction* Action(const char* name) { return Game().findChild<QAction*>(QLatin1String(name)); }
    QComboBox* ColourBox()
    {
        if (!fontDialog || !fontDialog->isVisible())
            fontDialog = std::make_unique<TFontDialog>(&Game());
        if (!Shown(fontDialog.get()))
            return nullptr;
        auto* box = fontDialog->findChild<QComboBox*>(QStringLiteral("ColourBox"));
        box->showPopup();
        return box;
    }
    // The file name's completion list, shown for a name typed in part.
    QWidget* CompletionList()
    {
        if (!fileDialog || !fileDialog->isVisible()) {
            QFile saved(folder.filePath(QStringLiteral("saved.tsg")));
            if (!saved.open(QIODevice::WriteOnly))
                return nullptr;
            fileDialog = std::make_unique<QFileDialog>(&Game(), QString(), folder.path());
            fileDialog->setOption(QFileDialog::DontUseNativeDialog);
        }
        if (!Shown(fileDialog.get()))
            return nullptr;
        auto* name = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name || !name->completer())
            return nullptr;
        name->clear();
        QTest::keyClicks(name, QStringLiteral("sav"));
        return ActivePopup();
    }
    THowToPlay* HowToPlay() { return game ? game->findChild<THowToPlay*>() : nullptr; }
    THowToPlay* HowToPlayShown()
    {
        Action("HelpHowToPlayItem")->trigger();
        THowToPlay* howToPlay = HowToPlay();
        return howToPlay && Shown(howToPlay) ? howToPlay : nullptr;
    }
    // Closes every window still shown through the gate, as the player would.
    bool Closed()
    {
        for (QWidget* window : {static_cast<QWidget*>(HowToPlay()), static_cast<QWidget*>(fontDialog.get()),
                                static_cast<QWidget*>(fileDialog.get()), static_cast<QWidget*>(game.get())}) {
            if (window && window->isVisible())
                window->close();
        }
        const QWidgetList windows = QApplication::topLevelWidgets();
        return QTest::qWaitFor(
                   [&] {
                       return std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
                   },
                   DeadlineMs)
            && HeldAnswersHandled();
    }
};

// Opens a popup over owners' windows; the popup, once shown.
using OpenPopup = std::function<QWidget*(TPopupOwners&)>;
// Hides it as a player would.
using HidePopup = std::function<void(TPopupOwners&, QWidget&)>;

void Key(QWidget& popup, Qt::Key key)
{
    QWidget* receiver = popup.focusWidget() ? popup.focusWidget() : &popup;
    QTest::keyClick(receiver, key);
}

}  // namespace

Q_DECLARE_METATYPE(OpenPopup)
Q_DECLARE_METATYPE(HidePopup)

void TestFrameRace::popupsHiddenAsTheyAreRedrawn_data()
{
    QTest::addColumn<OpenPopup>("open");
    QTest::addColumn<HidePopup>("hide");
    const OpenPopup fileMenu = [](TPopupOwners& owners) -> QWidget* {
        return owners.MenuOpened("File1") ? ActivePopup() : nullptr;
    };
    const OpenPopup helpMenuAtHowToPlay = [](TPopupOwners& owners) -> QWidget* {
        QMenu* menu = owners.MenuOpened("Help1");
        if (!menu || ActivePopup() != menu)
            return nullptr;
        menu->setActiveAction(owners.Action("HelpHowToPlayItem"));
        return menu;
    };
    const OpenPopup colourList = [](TPopupOwners& owners) -> QWidget* {
        return owners.ColourBox() ? ActivePopup() : nullptr;
    };
    QTest::newRow("File menu, Escape") << fileMenu
                                       << HidePopup([](TPopupOwners&, QWidget& menu) { Key(menu, Qt::Key_Escape); });
    QTest::newRow("File menu, a click outside") << fileMenu << HidePopup([](TPopupOwners&, QWidget& menu) {
        QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(menu.width() + 40, menu.height() + 40));
    });
    QTest::newRow("File menu, on to the Edit menu by Right")
        << fileMenu << HidePopup([](TPopupOwners&, QWidget& menu) { Key(menu, Qt::Key_Right); });
    QTest::newRow("Help menu, How to Play chosen by Enter")
        << helpMenuAtHowToPlay << HidePopup([](TPopupOwners&, QWidget& menu) { Key(menu, Qt::Key_Return); });
    QTest::newRow("Help menu, How to Play clicked")
        << helpMenuAtHowToPlay << HidePopup([](TPopupOwners& owners, QWidget& menu) {
               auto& help = static_cast<QMenu&>(menu);
               QTest::mouseClick(&menu, Qt::LeftButton, {},
                                 help.actionGeometry(owners.Action("HelpHowToPlayItem")).center());
           });
    QTest::newRow("How to Play's context menu, Escape") << OpenPopup([](TPopupOwners& owners) -> QWidget* {
        owners.Action("HelpHowToPlayItem")->trigger();
        THowToPlay* howToPlay = owners.HowToPlay();
        if (!howToPlay || !QTest::qWaitForWindowExposed(howToPlay))
            return nullptr;
        QWidget* text = howToPlay->findChild<QTextBrowser*>()->viewport();
        const QPoint at(20, 20);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, text->mapToGlobal(at));
        QCoreApplication::sendEvent(text, &menu);
        return ActivePopup();
    }) << HidePopup([](TPopupOwners&, QWidget& menu) { Key(menu, Qt::Key_Escape); });
    QTest::newRow("font dialog's colour list, Escape")
        << colourList << HidePopup([](TPopupOwners&, QWidget& list) { Key(list, Qt::Key_Escape); });
    QTest::newRow("font dialog's colour list, a colour chosen by Enter")
        << colourList << HidePopup([](TPopupOwners&, QWidget& list) { Key(list, Qt::Key_Return); });
    QTest::newRow("font dialog's colour list, a click outside")
        << colourList << HidePopup([](TPopupOwners&, QWidget& list) {
               QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(list.width() + 40, list.height() + 40));
           });
    QTest::newRow("font dialog's colour list, the dialog closed")
        << colourList << HidePopup([](TPopupOwners& owners, QWidget&) { owners.fontDialog->windowHandle()->close(); });
    const OpenPopup completionList = [](TPopupOwners& owners) { return owners.CompletionList(); };
    QTest::newRow("file dialog's completion list, a name chosen by Enter")
        << completionList << HidePopup([](TPopupOwners&, QWidget& list) { Key(list, Qt::Key_Return); });
    QTest::newRow("file dialog's completion list, the dialog closed")
        << completionList
        << HidePopup([](TPopupOwners& owners, QWidget&) { owners.fileDialog->windowHandle()->close(); });
    QTest::newRow("File menu, its window closed")
        << fileMenu << HidePopup([](TPopupOwners& owners, QWidget&) { owners.game->windowHandle()->close(); });
    // As the program ends once the game's window closed, and deletes it.
    QTest::newRow("How to Play, the program ended") << OpenPopup([](TPopupOwners& owners) -> QWidget* {
        return owners.Shown(&owners.Game()) ? owners.HowToPlayShown() : nullptr;
    }) << HidePopup([](TPopupOwners& owners, QWidget&) {
        owners.game->windowHandle()->close();
        if (QTest::qWaitFor([&] { return !owners.game->isVisible(); }, DeadlineMs))
            owners.game.reset();
    });
}

// Each popup (or window) is redrawn and, while the compositor's answer to that
// frame is held back, hidden the way its row says.
void TestFrameRace::popupsHiddenAsTheyAreRedrawn()
{
    QFETCH(OpenPopup, open);
    QFETCH(HidePopup, hide);
    TPopupOwners owners;
    for (int round = 0; round < 3; ++round) {
        QPointer<QWidget> popup = open(owners);
        QVERIFY2(popup, qPrintable(QStringLiteral("round %1").arg(round)));
        QVERIFY(QTest::qWaitFor([] { return FrameAnswersHeld() == 0; }, DeadlineMs));
        popup->update();
        QVERIFY2(QTest::qWaitFor([] { return FrameAnswersHeld() > 0; }, DeadlineMs),
                 qPrintable(QStringLiteral("the popup drew nothing in round %1").arg(round)));
        hide(owners, *popup);
        QVERIFY(QTest::qWaitFor([&] { return !popup || !popup->isVisible(); }, DeadlineMs));
        QVERIFY(HeldAnswersHandled());
        // What the row opened or left open is closed through the gate.
        QVERIFY(QTest::qWaitFor(
            [] {
                const QWidgetList windows = QApplication::topLevelWidgets();
                return FrameAnswersHeld() == 0
                    && std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return CloseIsWaiting(*w); });
            },
            DeadlineMs));
        while (QWidget* left = QApplication::activePopupWidget()) {
            left->close();
            QVERIFY(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != left; }, DeadlineMs));
        }
        if (THowToPlay* howToPlay = owners.HowToPlay(); howToPlay && howToPlay->isVisible()) {
            howToPlay->close();
            QVERIFY(QTest::qWaitFor([&] { return !howToPlay->isVisible(); }, DeadlineMs));
        }
        QVERIFY(HeldAnswersHandled());
    }
    QVERIFY(owners.Closed());
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(BareWindowMode))
        return HideBareWindow(argc, argv);
    QApplication app(argc, argv);
    TestFrameRace test;
    const int result = QTest::qExec(&test, argc, argv);
    // As the program ends on Wayland (src/app/main.cpp).
    std::fflush(nullptr);
    std::_Exit(result);
}

#include "test_frame_race.moc"
