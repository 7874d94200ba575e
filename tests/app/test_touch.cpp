// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing the game with a finger on a touch screen, against the same moves
// made with a mouse.

#include "Application.h"
#include "Colours.h"
#include "FileCommands.h"
#include "GameFixtures.h"
#include "HowToPlay.h"
#include "LogoMain.h"
#include "ModalDialogs.h"
#include "ScriptedPlayer.h"
#include "WindowFixtures.h"
#include "WindowTestMain.h"
#include "ui_HowToPlay.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

namespace {

// Long enough that no tap of a test becomes a hold, however slow the machine;
// a hold sets its own short time and waits for the press it makes.
constexpr int NoHold = 600000;
constexpr int QuickHold = 1;

// The game of every case: "a" and "b" in the rack's first row, the stars in
// its last, "k" on the board at (5, 5), the hand empty.
void SetUpGame(TLogoAppForm& window)
{
    window.Apply([](TGameState& game) {
        game.StartNewGame(1234);
        game.Rack.fill(Blank);
        game.RackCell(0, 0) = "a";
        game.RackCell(1, 0) = "b";
        game.RackCell(0, 5) = StarTile;
        game.RackCell(1, 5) = StarTile;
        SetBoard(game, {});
        game.Board(5, 5) = "k";
    });
}

// The rack row by row, each row's two slots between bars: "ab|  |...".
QString RackPicture(const TGameState& game)
{
    QStringList rows;
    for (int r = 0; r < TGameState::RackRows; ++r)
        rows << QString::fromStdString(game.RackCell(0, r) + game.RackCell(1, r));
    return rows.join(QLatin1Char('|'));
}

// Every square that is not blank, as "column,row letter", from the top row down.
QString BoardPicture(const TGameState& game)
{
    QStringList tiles;
    for (int r = 0; r < TGameState::BoardSize; ++r)
        for (int c = 0; c < TGameState::BoardSize; ++c)
            if (game.Board(c, r) != Blank)
                tiles << QStringLiteral("%1,%2 %3").arg(c).arg(r).arg(QString::fromStdString(game.Board(c, r)));
    return tiles.join(QLatin1Char(' '));
}

const QString StartRack = QStringLiteral("ab|  |  |  |  |**");
const QString StartBoard = QStringLiteral("5,5 k");

// Made once and kept, as Qt keeps every device it was told of.
QPointingDevice* TouchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

QPointingDevice* Touchpad()
{
    static QPointingDevice* const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad);
    return device;
}

// A finger playing on the window, step by step, as a script such as
// "tap rack 0 0; drag rack 1 0 board 3 3" says (see Play).
class TFinger {
public:
    explicit TFinger(TLogoAppForm& window) : window_(window) {}

    QPointingDevice* const device = TouchScreen();

    TileGrid* Grid(const QString& name) const
    {
        return name == QLatin1String("board") ? window_.Form().GameBoard : window_.Form().Rack;
    }

    // Where a word of the script points: a grid's cell centre, or "off" the
    // grids (the letters line below them).
    std::pair<QWidget*, QPoint> Place(const QStringList& words, int at) const
    {
        if (words.value(at) == QLatin1String("off"))
            return {window_.Form().Label3, window_.Form().Label3->rect().center()};
        return {Grid(words[at]), CellCentre(words[at + 1].toInt(), words[at + 2].toInt())};
    }

    // On any window's widget.
    void Tap(QWidget* widget, QPoint at)
    {
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(NoHold);
        QTest::touchEvent(widget->window(), device).press(0, at, widget);
        QTest::touchEvent(widget->window(), device).release(0, at, widget);
    }

    // Held until the grid has pressed, or for ever when it never does.
    void Hold(TileGrid* grid, QPoint at)
    {
        QSignalSpy pressed(grid, &TileGrid::cellPressed);
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(QuickHold);
        QTest::touchEvent(&window_, device).press(0, at, grid);
        QTRY_COMPARE(pressed.count(), 1);
        QTest::touchEvent(&window_, device).release(0, at, grid);
    }

    // Lands at from, moves away by more than the drag distance, then to the
    // point where it lifts; with a second finger landing on the way if asked.
    void Drag(std::pair<QWidget*, QPoint> from, std::pair<QWidget*, QPoint> to, bool secondFinger = false)
    {
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(NoHold);
        const QPoint away = from.second + QPoint(0, QGuiApplication::styleHints()->startDragDistance() + 4);
        QTest::touchEvent(&window_, device).press(0, from.second, from.first);
        QTest::touchEvent(&window_, device).move(0, away, from.first);
        if (secondFinger)
            QTest::touchEvent(&window_, device).stationary(0).press(1, from.second + QPoint(10, 0), from.first);
        QTest::touchEvent(&window_, device).move(0, to.second, to.first);
        if (secondFinger)
            QTest::touchEvent(&window_, device).stationary(0).release(1, from.second + QPoint(10, 0), from.first);
        QTest::touchEvent(&window_, device).release(0, to.second, to.first);
    }

    // Two fingers land a little apart, each moves by spread (nothing: a tap;
    // apart: a pinch; the same way: a scroll), then both lift.
    void TwoFingers(QWidget* widget, QPoint at, QPoint spread0, QPoint spread1)
    {
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(NoHold);
        const QPoint second = at + QPoint(8, 0);
        QTest::touchEvent(&window_, device).press(0, at, widget).press(1, second, widget);
        if (!spread0.isNull() || !spread1.isNull()) {
            for (int step = 1; step <= 4; ++step)
                QTest::touchEvent(&window_, device)
                    .move(0, at + spread0 * step / 4, widget)
                    .move(1, second + spread1 * step / 4, widget);
        }
        QTest::touchEvent(&window_, device).release(0, at + spread0, widget).release(1, second + spread1, widget);
    }

    // The script's steps, separated by ';': "tap GRID C R", "tappixel GRID X
    // Y" (a pixel of the grid's inner area), "hold GRID C R", "drag GRID C R
    // GRID C R" or "drag GRID C R off", "dragtwo" (a second finger lands
    // during the drag), "twotap GRID C R", "pinch GRID C R", "scroll GRID C R".
    void Play(const QString& script)
    {
        for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList words = step.simplified().split(QLatin1Char(' '));
            const QString& kind = words[0];
            if (kind == QLatin1String("tap"))
                Tap(Grid(words[1]), CellCentre(words[2].toInt(), words[3].toInt()));
            else if (kind == QLatin1String("tappixel"))
                Tap(Grid(words[1]), Inner(words[2].toInt(), words[3].toInt()));
            else if (kind == QLatin1String("hold"))
                Hold(Grid(words[1]), CellCentre(words[2].toInt(), words[3].toInt()));
            else if (kind == QLatin1String("drag") || kind == QLatin1String("dragtwo"))
                Drag(Place(words, 1), Place(words, 4), kind == QLatin1String("dragtwo"));
            else if (kind == QLatin1String("twotap"))
                TwoFingers(Grid(words[1]), CellCentre(words[2].toInt(), words[3].toInt()), {}, {});
            else if (kind == QLatin1String("pinch"))
                TwoFingers(Grid(words[1]), CellCentre(words[2].toInt(), words[3].toInt()), QPoint(-30, 0),
                           QPoint(30, 0));
            else if (kind == QLatin1String("scroll"))
                TwoFingers(Grid(words[1]), CellCentre(words[2].toInt(), words[3].toInt()), QPoint(0, 40),
                           QPoint(0, 40));
            else
                QTest::qFail(qPrintable(QStringLiteral("unknown step: ") + step), __FILE__, __LINE__);
        }
    }

private:
    TLogoAppForm& window_;
};

// The game after one press of the rules themselves.
TGameState Pressed(TGameState game, bool onBoard, MouseButton button, QPoint cell)
{
    if (onBoard)
        game.DoGameBoardTiles(button, cell.x(), cell.y());
    else
        game.DoRackTiles(button, cell.x(), cell.y());
    return game;
}

}  // namespace

class TestTouch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Each gesture makes the press the player means: a tap picks up into an
    // empty hand and puts down from a full one, a hold is the right press, a
    // drag carries the tile to where it lifts, and two fingers, a scroll or a
    // pinch never lose the tile or leave it stuck in hand.
    void gesturesMoveTiles_data();
    void gesturesMoveTiles();
    // The same motion on the same game: the mouse presses once, as the rules
    // say for its button, and the finger plays the gesture.
    void mouseKeepsItsPressesWhereAFingerGestures_data();
    void mouseKeepsItsPressesWhereAFingerGestures();
    // Only a touch screen's fingers gesture: a mouse event Qt or the system
    // made from a touch plays as a finger, a pen's and a touchpad's press as
    // the mouse does.
    void onlyTouchScreenEventsGesture_data();
    void onlyTouchScreenEventsGesture();
    // While a finger drags a tile, the cell that would take it is marked, and
    // nothing stays marked once it lifts.
    void dragMarksTheCellThatWouldTakeTheTile();
    // A touch the system cancels (a gesture of the desktop's took it) ends
    // the drag: the tile stays in hand, nothing stays marked, and the finger's
    // lift puts nothing down.
    void cancelledTouchKeepsTheTileInHand();
    // The buttons, the arrows, the score and the menus answer a tap (Qt's
    // mouse events made from it), and a tile in hand is put down after a new
    // game.
    void tapsReachTheWindowsControls();
    // The question box and the file dialog answer taps, and a finger scrolls
    // How to Play.
    void questionsAndHelpAnswerAFinger();
    // A finger's down told again while it is still down is no second press:
    // the menu its tap opened stays open.
    void downToldTwiceIsOnePress();
};

void TestTouch::initTestCase() { SetUpApplication(*qApp); }

void TestTouch::cleanup()
{
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(-1);  // the platform's again
}

void TestTouch::gesturesMoveTiles_data()
{
    QTest::addColumn<QString>("gestures");
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("rack");
    QTest::addColumn<QString>("board");

    const QString rackWithoutA = QStringLiteral(" b|  |  |  |  |**");
    const QString withA = QStringLiteral("3,3 a 5,5 k");
    QTest::newRow("tap a rack tile: picked up") << "tap rack 0 0"
                                                << "a" << rackWithoutA << StartBoard;
    QTest::newRow("tap an empty square with a tile in hand: put down") << "tap rack 0 0; tap board 3 3"
                                                                       << " " << rackWithoutA << withA;
    QTest::newRow("tap an occupied square with a tile in hand: kept") << "tap rack 0 0; tap board 5 5"
                                                                      << "a" << rackWithoutA << StartBoard;
    QTest::newRow("tap another tile with a tile in hand: no swap") << "tap rack 0 0; tap rack 1 0"
                                                                   << "a" << rackWithoutA << StartBoard;
    QTest::newRow("tap the slot it came from: back") << "tap rack 0 0; tap rack 0 0"
                                                     << " " << StartRack << StartBoard;
    QTest::newRow("tap an empty slot with a tile in hand: put down") << "tap rack 0 0; tap rack 1 3"
                                                                     << " "
                                                                     << " b|  |  | a|  |**" << StartBoard;
    QTest::newRow("tap a board tile: picked up") << "tap board 5 5"
                                                 << "k" << StartRack << "";
    QTest::newRow("tap an empty square with the hand empty: nothing") << "tap board 3 3"
                                                                      << " " << StartRack << StartBoard;
    QTest::newRow("tap the rack's lowest pixel line with a tile in hand: nothing")
        << "tap rack 0 0; tappixel rack 10 204"
        << "a" << rackWithoutA << StartBoard;
    QTest::newRow("tile on the board, picked up again and put in the rack")
        << "tap rack 0 0; tap board 3 3; tap board 3 3; tap rack 1 4"
        << " "
        << " b|  |  |  | a|**" << StartBoard;

    QTest::newRow("hold an empty square with a tile in hand: put down") << "tap rack 0 0; hold board 3 3"
                                                                        << " " << rackWithoutA << withA;
    QTest::newRow("hold a tile with the hand empty: nothing, as the right press") << "hold rack 0 0"
                                                                                  << " " << StartRack << StartBoard;

    QTest::newRow("drag a rack tile onto the board") << "drag rack 0 0 board 3 3"
                                                     << " " << rackWithoutA << withA;
    QTest::newRow("drag within the rack") << "drag rack 1 0 rack 0 4"
                                          << " "
                                          << "a |  |  |  |b |**" << StartBoard;
    QTest::newRow("drag a board tile into the rack") << "drag board 5 5 rack 1 2"
                                                     << " "
                                                     << "ab|  | k|  |  |**"
                                                     << "";
    QTest::newRow("drag a board tile across the board") << "drag board 5 5 board 9 12"
                                                        << " " << StartRack << "9,12 k";
    QTest::newRow("drag back onto its own cell") << "drag rack 0 0 rack 0 0"
                                                 << " " << StartRack << StartBoard;
    QTest::newRow("drag onto an occupied square: kept in hand") << "drag rack 0 0 board 5 5"
                                                                << "a" << rackWithoutA << StartBoard;
    QTest::newRow("drag off the grids: kept in hand") << "drag rack 0 0 off"
                                                      << "a" << rackWithoutA << StartBoard;
    QTest::newRow("drag off the grids, then a tap puts it down") << "drag rack 0 0 off; tap board 3 3"
                                                                 << " " << rackWithoutA << withA;
    QTest::newRow("drag with a tile in hand: the hand's tile goes down") << "tap board 5 5; drag rack 0 0 board 3 3"
                                                                         << " " << StartRack << "3,3 k";
    QTest::newRow("drag from an empty square: nothing") << "drag board 3 3 board 4 4"
                                                        << " " << StartRack << StartBoard;

    QTest::newRow("two-finger tap an empty square with a tile in hand: put down") << "tap rack 0 0; twotap board 3 3"
                                                                                  << " " << rackWithoutA << withA;
    QTest::newRow("two-finger tap a tile with the hand empty: nothing") << "twotap rack 0 0"
                                                                        << " " << StartRack << StartBoard;
    QTest::newRow("pinch with a tile in hand: kept, and a tap puts it down")
        << "tap rack 0 0; pinch board 3 3; tap board 3 3"
        << " " << rackWithoutA << withA;
    QTest::newRow("pinch with a tile in hand: kept") << "tap rack 0 0; pinch board 3 3"
                                                     << "a" << rackWithoutA << StartBoard;
    QTest::newRow("scroll over a tile with the hand empty: nothing") << "scroll board 5 5"
                                                                     << " " << StartRack << StartBoard;
    QTest::newRow("second finger during a drag: kept in hand") << "dragtwo rack 0 0 board 3 3"
                                                               << "a" << rackWithoutA << StartBoard;
    QTest::newRow("second finger during a drag, then a tap puts it down") << "dragtwo rack 0 0 board 3 3; tap board 3 3"
                                                                          << " " << rackWithoutA << withA;
}

void TestTouch::gesturesMoveTiles()
{
    QFETCH(QString, gestures);
    QFETCH(QString, hand);
    QFETCH(QString, rack);
    QFETCH(QString, board);

    const auto window = ShownWindow();
    SetUpGame(*window);
    TFinger finger(*window);
    finger.Play(gestures);

    const TGameState& game = window->Game();
    QCOMPARE(QString::fromStdString(game.MovingTile), hand);
    QCOMPARE(RackPicture(game), rack);
    QCOMPARE(BoardPicture(game), board);
    // What the player sees is the game.
    QCOMPARE(window->Form().MovingTile->text(), hand);
    QCOMPARE(window->Form().Rack->cellText(0, 0), QString::fromStdString(game.RackCell(0, 0)));
    QCOMPARE(window->Form().GameBoard->cellText(3, 3), QString::fromStdString(game.Board(3, 3)));
    QCOMPARE(window->Form().GameBoard->dropCell(), QPoint(-1, -1));
    QCOMPARE(window->Form().Rack->dropCell(), QPoint(-1, -1));
}

void TestTouch::mouseKeepsItsPressesWhereAFingerGestures_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<bool>("fromBoard");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<bool>("toBoard");
    QTest::addColumn<QPoint>("to");

    // The moves that differ: from a tile or a blank, with the hand empty or
    // full, to a blank or a tile, within a grid and across.
    QTest::newRow("rack tile to an empty square, hand empty") << " " << false << QPoint(0, 0) << true << QPoint(3, 3);
    QTest::newRow("rack tile to an empty square, hand full") << "q" << false << QPoint(0, 0) << true << QPoint(3, 3);
    QTest::newRow("empty slot to an empty square, hand full") << "q" << false << QPoint(0, 2) << true << QPoint(3, 3);
    QTest::newRow("empty square to an empty square, hand full") << "q" << true << QPoint(7, 7) << true << QPoint(3, 3);
    QTest::newRow("board tile to a rack tile, hand empty") << " " << true << QPoint(5, 5) << false << QPoint(1, 0);
    QTest::newRow("board tile to an empty slot, hand empty") << " " << true << QPoint(5, 5) << false << QPoint(1, 3);
}

void TestTouch::mouseKeepsItsPressesWhereAFingerGestures()
{
    QFETCH(QString, hand);
    QFETCH(bool, fromBoard);
    QFETCH(QPoint, from);
    QFETCH(bool, toBoard);
    QFETCH(QPoint, to);

    const auto window = ShownWindow();
    const auto& ui = window->Form();
    TileGrid* fromGrid = fromBoard ? ui.GameBoard : ui.Rack;
    TileGrid* toGrid = toBoard ? ui.GameBoard : ui.Rack;
    const auto start = [&] {
        SetUpGame(*window);
        window->Apply([&](TGameState& game) { game.MovingTile = hand.toStdString(); });
        return window->Game();
    };
    const auto same = [](const TGameState& a, const TGameState& b) { return Snapshot(a) == Snapshot(b); };

    // The mouse: each button pressed at from, moved and released at to; only
    // the press acts, as the rules say for that button.
    for (const auto& [button, rule] :
         {std::pair(Qt::LeftButton, MouseButton::Left), std::pair(Qt::RightButton, MouseButton::Right)}) {
        const TGameState before = start();
        QTest::mousePress(fromGrid, button, {}, CellCentre(from.x(), from.y()));
        QTest::mouseMove(toGrid, CellCentre(to.x(), to.y()));
        QTest::mouseRelease(toGrid, button, {}, CellCentre(to.x(), to.y()));
        QVERIFY2(same(window->Game(), Pressed(before, fromBoard, rule, from)),
                 button == Qt::LeftButton ? "left press" : "right press");
    }

    TFinger finger(*window);
    // A tap: the left press with the hand empty, the right with a tile in it.
    TGameState before = start();
    finger.Tap(fromGrid, CellCentre(from.x(), from.y()));
    QVERIFY2(
        same(window->Game(),
             Pressed(before, fromBoard, hand == QLatin1String(" ") ? MouseButton::Left : MouseButton::Right, from)),
        "tap");
    // A drag: the left press where it lands, the right where it lifts.
    before = start();
    finger.Drag({fromGrid, CellCentre(from.x(), from.y())}, {toGrid, CellCentre(to.x(), to.y())});
    QVERIFY2(same(window->Game(),
                  Pressed(Pressed(before, fromBoard, MouseButton::Left, from), toBoard, MouseButton::Right, to)),
             "drag");
}

void TestTouch::onlyTouchScreenEventsGesture_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("gestures");
    QTest::newRow("mouse") << "mouse" << false;
    QTest::newRow("pen, its press made into a mouse press by Qt") << "pen" << false;
    QTest::newRow("touch screen, its touch made into a mouse press by Qt") << "touch" << true;
    QTest::newRow("mouse press made from a touch by the system") << "system" << true;
    QTest::newRow("touchpad's touch points") << "touchpad" << false;
}

void TestTouch::onlyTouchScreenEventsGesture()
{
    QFETCH(QString, device);
    QFETCH(bool, gestures);

    const auto window = ShownWindow();
    SetUpGame(*window);
    window->Apply([](TGameState& game) { game.MovingTile = "q"; });
    TileGrid* board = window->Form().GameBoard;
    const QPoint at = CellCentre(3, 3);
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(NoHold);

    if (device == QLatin1String("touchpad")) {
        // Points on a touchpad, sent to the grid as Qt would if the pointer
        // were over it; the touchpad's own clicks come as the mouse's.
        QPointingDevice* touchpad = Touchpad();
        const QPointF inWindow = board->mapTo(window.get(), at);
        QTouchEvent begin(QEvent::TouchBegin, touchpad, Qt::NoModifier,
                          {QEventPoint(0, QEventPoint::Pressed, inWindow, inWindow)});
        QTouchEvent end(QEvent::TouchEnd, touchpad, Qt::NoModifier,
                        {QEventPoint(0, QEventPoint::Released, inWindow, inWindow)});
        QApplication::sendEvent(board, &begin);
        QApplication::sendEvent(board, &end);
    } else {
        // A left press and release as each device's driver or Qt makes it.
        std::unique_ptr<QPointingDevice> own;
        const QPointingDevice* from = QPointingDevice::primaryPointingDevice();
        Qt::MouseEventSource source = Qt::MouseEventNotSynthesized;
        if (device == QLatin1String("pen")) {
            own = std::make_unique<QPointingDevice>(QStringLiteral("pen"), 7, QInputDevice::DeviceType::Stylus,
                                                    QPointingDevice::PointerType::Pen,
                                                    QInputDevice::Capability::Position, 1, 3);
            from = own.get();
            source = Qt::MouseEventSynthesizedByQt;
        } else if (device == QLatin1String("touch")) {
            from = TouchScreen();
            source = Qt::MouseEventSynthesizedByQt;
        } else if (device == QLatin1String("system")) {
            source = Qt::MouseEventSynthesizedBySystem;
        }
        const QPointF global = board->mapToGlobal(QPointF(at));
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, board->mapTo(window.get(), QPointF(at)), global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier, source,
                              from);
            QApplication::sendEvent(board, &event);
        }
    }

    // A finger's tap puts the tile in hand down; the mouse's left press does nothing with a tile in hand.
    QCOMPARE(window->Game().Board(3, 3), gestures ? CellText("q") : Blank);
    QCOMPARE(window->Game().MovingTile, gestures ? Blank : CellText("q"));
}

void TestTouch::dragMarksTheCellThatWouldTakeTheTile()
{
    const auto window = ShownWindow();
    SetUpGame(*window);
    const auto& ui = window->Form();
    TFinger finger(*window);
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(NoHold);
    const auto fingerAt = [&](TileGrid* grid, int column, int row) {
        QTest::touchEvent(window.get(), finger.device).move(0, CellCentre(column, row), grid);
    };
    const QPoint none(-1, -1);

    QTest::touchEvent(window.get(), finger.device).press(0, CellCentre(0, 0), ui.Rack);
    QCOMPARE(ui.Rack->dropCell(), none);  // nothing dragged yet
    fingerAt(ui.Rack, 0, 1);
    QCOMPARE(window->Game().MovingTile, CellText("a"));
    QCOMPARE(ui.Rack->dropCell(), QPoint(0, 1));
    fingerAt(ui.Rack, 1, 0);  // the "b": would not take it
    QCOMPARE(ui.Rack->dropCell(), none);
    fingerAt(ui.GameBoard, 5, 5);  // the "k"
    QCOMPARE(ui.GameBoard->dropCell(), none);
    fingerAt(ui.GameBoard, 6, 5);  // across to the board: only one cell is marked
    QCOMPARE(ui.GameBoard->dropCell(), QPoint(6, 5));
    QCOMPARE(ui.Rack->dropCell(), none);
    // The mark is drawn on the cells' white, also on the board's current
    // cell, which the board, not focused, shows in the desktop's selection
    // colours otherwise.
    fingerAt(ui.GameBoard, 0, 0);
    QCOMPARE(ui.GameBoard->dropCell(), QPoint(0, 0));
    const QImage image = ui.GameBoard->grab().toImage();
    const QRect cell = ui.GameBoard->cellRect(0, 0);
    for (int x = 0; x < TileGrid::DropMarkWidth; ++x)
        QCOMPARE(image.pixel(cell.left() + x, cell.center().y()), DropMarkColour);
    QCOMPARE(image.pixel(cell.left() + TileGrid::DropMarkWidth, cell.center().y()), clBtnHighlight);
    QTest::touchEvent(window.get(), finger.device).move(0, ui.Label3->rect().center(), ui.Label3);
    QCOMPARE(ui.GameBoard->dropCell(), none);
    QTest::touchEvent(window.get(), finger.device).move(0, CellCentre(6, 6), ui.GameBoard);
    QCOMPARE(ui.GameBoard->dropCell(), QPoint(6, 6));
    QTest::touchEvent(window.get(), finger.device).release(0, CellCentre(6, 6), ui.GameBoard);
    QCOMPARE(ui.GameBoard->dropCell(), none);
    QCOMPARE(window->Game().Board(6, 6), CellText("a"));
}

void TestTouch::cancelledTouchKeepsTheTileInHand()
{
    const auto window = ShownWindow();
    SetUpGame(*window);
    const auto& ui = window->Form();
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(NoHold);
    QTest::touchEvent(window.get(), TouchScreen()).press(0, CellCentre(0, 0), ui.Rack);
    QTest::touchEvent(window.get(), TouchScreen()).move(0, CellCentre(3, 3), ui.GameBoard);
    QCOMPARE(ui.GameBoard->dropCell(), QPoint(3, 3));

    QTouchEvent cancel(QEvent::TouchCancel, TouchScreen());
    QApplication::sendEvent(ui.Rack, &cancel);
    QCOMPARE(ui.GameBoard->dropCell(), QPoint(-1, -1));
    QTest::touchEvent(window.get(), TouchScreen()).release(0, CellCentre(3, 3), ui.GameBoard);
    QCOMPARE(window->Game().MovingTile, CellText("a"));
    QCOMPARE(BoardPicture(window->Game()), StartBoard);
    // And the next tap puts it down.
    TFinger(*window).Play(QStringLiteral("tap board 3 3"));
    QCOMPARE(BoardPicture(window->Game()), QStringLiteral("3,3 a 5,5 k"));
}

void TestTouch::tapsReachTheWindowsControls()
{
    TScriptedPlayer player;
    player.answer = BoxButton::Yes;
    const auto window = ShownWindow(&player);
    const auto& ui = window->Form();
    SetUpGame(*window);
    TFinger finger(*window);
    const auto tap = [&](QWidget* control) { finger.Tap(control, control->rect().center()); };

    finger.Play(QStringLiteral("tap rack 0 0"));
    tap(ui.Button1);
    QCOMPARE(player.boxes.size(), 1);
    QCOMPARE(ui.TilesLeft->text(), QStringLiteral("88"));
    QCOMPARE(BoardPicture(window->Game()), QString());
    // The hand survives the new game, and a tap puts it down.
    finger.Play(QStringLiteral("tap board 7 7"));
    QCOMPARE(BoardPicture(window->Game()), QStringLiteral("7,7 a"));
    tap(ui.RightButton);
    QCOMPARE(BoardPicture(window->Game()), QStringLiteral("8,7 a"));
    finger.Play(QStringLiteral("tap rack 0 1; tap board 8 8"));
    QCOMPARE(ui.ScoreBox->text(), QStringLiteral("0"));  // as the new game counted
    tap(ui.ScoreBox);
    QCOMPARE(ui.ScoreBox->text(), QStringLiteral("2"));
    tap(ui.BitBtn1);
    QCOMPARE(ui.TilesLeft->text(), QStringLiteral("87"));

    // File > Save As, by two taps: the game's 371 bytes.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    player.saveName = folder.filePath(QStringLiteral("by touch.tsg"));
    finger.Tap(ui.MainMenu1, ui.MainMenu1->actionGeometry(ui.File1->menuAction()).center());
    QTRY_VERIFY(ui.File1->isVisible());
    finger.Tap(ui.File1, ui.File1->actionGeometry(ui.FileSaveAsItem).center());
    QTRY_VERIFY(!ui.File1->isVisible());
    QCOMPARE(QFileInfo(*player.saveName).size(), 371);
}

void TestTouch::questionsAndHelpAnswerAFinger()
{
    const auto window = ShownWindow();  // with its own boxes and dialogs
    TFinger finger(*window);
    const auto tap = [&](QWidget* control) { finger.Tap(control, control->rect().center()); };

    QVERIFY(AnswerNextDialog<QMessageBox>([&] { window->NewGame(); },
                                          [&](QMessageBox& box) {
                                              for (QAbstractButton* button : box.buttons())
                                                  if (button->text() == QLatin1String("&Yes"))
                                                      tap(button);
                                          }));
    QCOMPARE(window->Form().TilesLeft->text(), QStringLiteral("88"));

    // A saved game picked from the open dialog's list, then Open.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("saved.tsg"));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    TFileDialogs dialogs(window.get());
    std::optional<QString> chosen;
    const bool answered = AnswerNextDialog<QFileDialog>(
        [&] { chosen = dialogs.AskOpenName(); },
        [&](QFileDialog& dialog) {
            // The list or the detailed view, whichever the dialog shows.
            QAbstractItemView* list = nullptr;
            for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
                if (view->isVisible()
                    && (view->objectName() == QLatin1String("listView")
                        || view->objectName() == QLatin1String("treeView")))
                    list = view;
            auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            // The folder is read in the background.
            if (!list || !buttons || !QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) > 0; }))
                return;
            const QModelIndex entry = list->model()->index(0, 0, list->rootIndex());
            finger.Tap(list->viewport(), list->visualRect(entry).center());
            tap(buttons->button(QDialogButtonBox::Open));
        });
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(answered);
    QCOMPARE(chosen.value_or(QString()), saved);

    THowToPlay help(*window);
    const HiddenAtScopeEnd hideHelp(help);
    help.resize(400, 200);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QWidget* page = help.Form().Text->viewport();
    QScrollBar& bar = *help.Form().Text->verticalScrollBar();
    QTRY_VERIFY(bar.maximum() > 0);
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(NoHold);
    // The text follows the finger up, as a page would.
    QPoint at(page->width() / 2, page->height() - 10);
    const int step = page->height() / 12;
    QTest::touchEvent(&help, finger.device).press(0, at, page);
    for (int moved = 0; moved < 10; ++moved) {
        at.ry() -= step;
        QTest::touchEvent(&help, finger.device).move(0, at, page);
    }
    QTest::touchEvent(&help, finger.device).release(0, at, page);
    QCOMPARE(bar.value(), std::min(10 * step, bar.maximum()));
}

void TestTouch::downToldTwiceIsOnePress()
{
    const auto window = ShownWindow();
    const auto& ui = window->Form();
    TFinger finger(*window);
    const QPoint file = ui.MainMenu1->actionGeometry(ui.File1->menuAction()).center();
    QTest::touchEvent(window.get(), finger.device).press(0, file, ui.MainMenu1);
    QTRY_VERIFY(ui.File1->isVisible());
    QTest::touchEvent(window.get(), finger.device).press(0, file, ui.MainMenu1);
    QTest::touchEvent(window.get(), finger.device).release(0, file, ui.MainMenu1);
    QCoreApplication::processEvents();
    QVERIFY(ui.File1->isVisible());
    ui.File1->close();
}

TESSELO_WINDOW_TEST_MAIN(TestTouch)
#include "test_touch.moc"
