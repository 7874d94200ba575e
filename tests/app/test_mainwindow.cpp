// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "Colours.h"
#include "GameFixtures.h"
#include "Hints.h"
#include "LogoMain.h"
#include "ModalDialogs.h"
#include "Project.h"
#include "ScriptedPlayer.h"
#include "WindowFixtures.h"
#include "WindowTestMain.h"
#include "about.h"
#include "ui_about.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <memory>

// Drives the main window with simulated clicks and keys and compares the texts, colours, fonts,
// focus and game state that follow with expected values. A test builds a window of its own, bare
// or already shown by ShownWindow, puts the game in a known state through Apply where it needs
// one, sends the input, then reads the controls through Form() and the state through Game().
// Questions the window asks go to a TScriptedPlayer, which gives a preset answer and records each
// box, so a test can count and inspect them. Application set-up happens once, before the first
// test, and is shared by them all.
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(BoxButton)

namespace {

// A game started the way New Game starts it (blank board), at a fixed time so the letters repeat.
void StartGame(TLogoAppForm& window)
{
    // Tests change the state inside Apply, because the controls show the new state once it has
    // returned.
    window.Apply([](TGameState& game) { game.StartNewGame(1234); });
}

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test itself: it fills the table for the slot of the same name, which then runs once per
// row.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the style and other application-wide
    // settings are in place before any window exists.
    void initTestCase();

    // Until a game starts the player sees the start-up texts and empty cells, with the board ready for keys.
    void startUpShowsUntouchedState();
    // A click on the score box is the only way to recount after moving tiles.
    void scoreBoxLeftClickRecounts_data();
    void scoreBoxLeftClickRecounts();
    // The cell found from the pointer decides which tile moves; grid lines count with the cell before them.
    void pressAtPixelActsOnCellUnderIt_data();
    void pressAtPixelActsOnCellUnderIt();
    // Bytes from a loaded file must show as themselves: Latin-1, '&' not taken as a mnemonic.
    void cellsAndHandShowBytesLiterally_data();
    void cellsAndHandShowBytesLiterally();
    // Every entry point of New Game asks once (two actions on one key would ask twice or not at all).
    void newGameAsksOnceThenStarts_data();
    void newGameAsksOnceThenStarts();
    // Anything but Yes must leave the game exactly as it was.
    void newGameNotConfirmedChangesNothing_data();
    void newGameNotConfirmedChangesNothing();
    // Each arrow runs its own shift; a refused one shows its text centred and keeps the board.
    void arrowButtonsShiftOrRefuse_data();
    void arrowButtonsShiftOrRefuse();
    // Ctrl+O and Ctrl+P must reach their commands exactly once.
    void menuShortcutsReachTheirCommandOnce_data();
    void menuShortcutsReachTheirCommandOnce();
    // Keyboard players go through the controls in the declared order and never land on an arrow.
    void tabFollowsDeclaredOrderSkippingArrows();
    // The window starts centred but never with its top-left off the screen.
    void firstShowCentresOnScreen_data();
    void firstShowCentresOnScreen();
    // Every control stays reachable in a small window, and a large one stays teal around them.
    void clientAreaScrollsOrFillsTeal_data();
    void clientAreaScrollsOrFillsTeal();
    // The forms must use the named colours, or the window's look drifts from its declaration.
    void controlsUseNamedColours_data();
    void controlsUseNamedColours();
    void controlsUseDeclaredFonts_data();
    void controlsUseDeclaredFonts();
    // Hints wait for the pointer to rest, as the program sets them up, and
    // only hinted controls have one.
    void hintedControlsWaitForRest_data();
    void hintedControlsWaitForRest();
    // Help > About is modal: while it is open, the window's shortcuts do nothing.
    void aboutIsModalAndBlocksShortcuts();
    // The window makes its About box at the first Help > About (not at
    // start-up) and shows that same box every time.
    void aboutBoxMadeAtFirstUseAndKept();
    // Exit closes without a question, whatever the game.
    void exitClosesWithoutQuestion();
};

// Set up as the program sets itself up, and nothing more.
void TestMainWindow::initTestCase() { SetUpApplication(*qApp); }

// Checks the state before any game: an untouched cell shows the empty text, while a cell blanked
// by a new game shows one space. The two look alike on screen, so the comparison is with the exact
// text.
void TestMainWindow::startUpShowsUntouchedState()
{
    const auto window = ShownWindow();
    const auto& ui = window->Form();
    // The version is appended from the program's own constant, so a new release needs no change
    // here.
    QCOMPARE(window->windowTitle(), QStringLiteral("Tesselo V") + QLatin1String(TesseloVersion));
    QCOMPARE(ui.ScoreBox->text(), QStringLiteral("000"));
    QCOMPARE(ui.TilesLeft->text(), QStringLiteral("100"));
    QCOMPARE(ui.Label3->text(), QStringLiteral(" "));
    QCOMPARE(ui.MovingTile->text(), QStringLiteral(" "));
    QCOMPARE(ui.GameBoard->cellText(0, 0), QString());
    QCOMPARE(ui.Rack->cellText(1, 5), QString());
    // There is a focus widget only while a window of the application is active, hence ShownWindow
    // rather than a bare window.
    QCOMPARE(QApplication::focusWidget(), ui.GameBoard);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestMainWindow::scoreBoxLeftClickRecounts_data()
{
    // A column's type must be known to Qt's metatype system to be stored and fetched; the
    // declarations at the top of the file do that for the two button types.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("shown");
    // Every untouched cell holds the empty text, which counts as a tile.
    QTest::newRow("left click") << Qt::LeftButton << QStringLiteral("960");
    // A press that does nothing leaves the start-up text "000", which differs from any recount of
    // this board.
    QTest::newRow("right click") << Qt::RightButton << QStringLiteral("000");
}

void TestMainWindow::scoreBoxLeftClickRecounts()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, shown);
    // QTest sends mouse events straight to the widget, so the window need not be shown for a click
    // to work.
    TLogoAppForm window;
    QTest::mouseClick(window.Form().ScoreBox, button);
    QCOMPARE(window.Form().ScoreBox->text(), shown);
}

void TestMainWindow::pressAtPixelActsOnCellUnderIt_data()
{
    QTest::addColumn<bool>("onBoard");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QPoint>("cell");  // (-1, -1): the press finds no cell and nothing changes

    QTest::newRow("left on a board tile picks it up")
        << true << CellCentre(5, 9) << Qt::LeftButton << " " << QPoint(5, 9);
    QTest::newRow("right on a blank square puts the hand down")
        << true << CellCentre(12, 2) << Qt::RightButton << "q" << QPoint(12, 2);
    QTest::newRow("grid line right of column 3 and below row 7")
        << true << Inner(3 * 34 + 33, 7 * 34 + 33) << Qt::RightButton << "q" << QPoint(3, 7);
    QTest::newRow("first pixel of column 4")
        << true << Inner(4 * 34, 7 * 34 + 33) << Qt::RightButton << "q" << QPoint(4, 7);
    QTest::newRow("left on a rack star") << false << CellCentre(1, 5) << Qt::LeftButton << " " << QPoint(1, 5);
    QTest::newRow("rack's lowest pixel line, hand empty")
        << false << Inner(10, 204) << Qt::LeftButton << " " << QPoint(-1, -1);
    QTest::newRow("rack's lowest pixel line, hand full")
        << false << Inner(10, 204) << Qt::RightButton << "q" << QPoint(-1, -1);
    QTest::newRow("middle button") << true << CellCentre(5, 9) << Qt::MiddleButton << " " << QPoint(-1, -1);
}

void TestMainWindow::pressAtPixelActsOnCellUnderIt()
{
    QFETCH(bool, onBoard);
    QFETCH(QPoint, pixel);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, hand);
    QFETCH(QPoint, cell);

    TLogoAppForm window;
    StartGame(window);
    window.Apply([&](TGameState& game) {
        game.Board(5, 9) = CellText(1, 'k');
        game.MovingTile = hand.toStdString();
    });
    const TGameState& game = window.Game();
    TileGrid* grid = onBoard ? window.Form().GameBoard : window.Form().Rack;
    const auto before = Snapshot(game);
    const CellText cellBefore = cell.x() < 0 ? CellText()
        : onBoard                            ? game.Board(cell.x(), cell.y())
                                             : game.RackCell(cell.x(), cell.y());

    QTest::mousePress(grid, button, Qt::NoModifier, pixel);
    QTest::mouseRelease(grid, button, Qt::NoModifier, pixel);  // only the press acts

    if (cell.x() < 0) {
        QVERIFY(Snapshot(game) == before);
        return;
    }
    const CellText& now = onBoard ? game.Board(cell.x(), cell.y()) : game.RackCell(cell.x(), cell.y());
    QCOMPARE(now, button == Qt::LeftButton ? Blank : hand.toStdString());
    QCOMPARE(game.MovingTile, button == Qt::LeftButton ? cellBefore : Blank);
    QCOMPARE(grid->cellText(cell.x(), cell.y()), QString::fromStdString(now));
    QCOMPARE(window.Form().MovingTile->text(), QString::fromStdString(game.MovingTile));
}

void TestMainWindow::cellsAndHandShowBytesLiterally_data()
{
    QTest::addColumn<QByteArray>("tile");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("caption");
    QTest::newRow("letter") << QByteArray("q") << "q"
                            << "q";
    QTest::newRow("ampersand") << QByteArray("&") << "&"
                               << "&&";
    QTest::newRow("latin-1 byte") << QByteArray("\xe9") << QString(QChar(0xe9)) << QString(QChar(0xe9));
    QTest::newRow("empty text") << QByteArray() << QString() << QString();
}

void TestMainWindow::cellsAndHandShowBytesLiterally()
{
    QFETCH(QByteArray, tile);
    QFETCH(QString, cell);
    QFETCH(QString, caption);
    TLogoAppForm window;
    window.Apply([&](TGameState& game) {
        // The last cell of the board, and below it the first of the rack, so both grids are
        // covered along with the hand.
        game.Board(15, 15) = tile.toStdString();
        game.RackCell(0, 0) = tile.toStdString();
        game.MovingTile = tile.toStdString();
    });
    QCOMPARE(window.Form().GameBoard->cellText(15, 15), cell);
    QCOMPARE(window.Form().Rack->cellText(0, 0), cell);
    QCOMPARE(window.Form().MovingTile->text(), caption);
}

void TestMainWindow::newGameAsksOnceThenStarts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Ctrl+N") << "Ctrl+N";
    QTest::newRow("New Game button") << "button";
    QTest::newRow("File > New Game") << "menu";
}

void TestMainWindow::newGameAsksOnceThenStarts()
{
    QFETCH(QString, entry);
    // Declared before the window, which keeps a pointer to it, so that it is destroyed after the
    // window.
    TScriptedPlayer player;
    player.answer = BoxButton::Yes;
    const auto window = ShownWindow(&player);
    const auto& ui = window->Form();
    // Puts a tile in the hand first, to show at the end that a new game does not take it away.
    window->Apply([](TGameState& game) { game.MovingTile = CellText(1, 'x'); });

    if (entry == "Ctrl+N")
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    else if (entry == "button")
        QTest::mouseClick(ui.Button1, Qt::LeftButton);
    else
        ui.NewGame1->trigger();

    // Exactly one box: a second would mean the command ran twice, and none that it never ran. This
    // also guards the indexing below.
    QCOMPARE(player.boxes.size(), 1);
    QCOMPARE(player.boxes[0].text, QStringLiteral("Are you sure?"));
    QCOMPARE(player.boxes[0].buttons, (QList<BoxButton>{BoxButton::Yes, BoxButton::No}));
    // The box is placed relative to the frame's corner, title bar and border included, not to the
    // client area.
    QCOMPARE(player.boxes[0].topLeft, window->frameGeometry().topLeft() + QPoint(37, 520));
    // Twelve fewer than the 100 shown at start-up. The score likewise goes from the start-up text
    // "000" to "0".
    QCOMPARE(ui.TilesLeft->text(), QStringLiteral("88"));
    QCOMPARE(ui.ScoreBox->text(), QStringLiteral("0"));
    QCOMPARE(ui.Label3->text().count(QLatin1Char('.')), 10);
    QCOMPARE(ui.GameBoard->cellText(7, 7), QStringLiteral(" "));
    QCOMPARE(ui.Rack->cellText(0, 5), QStringLiteral("*"));
    QCOMPARE(ui.MovingTile->text(), QStringLiteral("x"));  // the tile in hand survives
}

void TestMainWindow::newGameNotConfirmedChangesNothing_data()
{
    QTest::addColumn<BoxButton>("answer");
    QTest::newRow("No (also Escape)") << BoxButton::No;
    // The answer a player gives by closing the box without pressing a button; it must count as a
    // refusal just as No does.
    QTest::newRow("close box") << BoxButton::Cancel;
}

void TestMainWindow::newGameNotConfirmedChangesNothing()
{
    QFETCH(BoxButton, answer);
    TScriptedPlayer player;
    player.answer = answer;
    TLogoAppForm window(&player);
    StartGame(window);
    // Gives the game something to lose: a rack tile picked up into the hand and a score text that
    // neither start-up nor a new game would show.
    window.Apply([](TGameState& game) {
        game.DoRackTiles(MouseButton::Left, 0, 0);
        game.ScoreText = "42";
    });
    // Both are taken after the changes above and before the click, since they are what must still
    // be there afterwards.
    const auto before = Snapshot(window.Game());
    const QString lettersShown = window.Form().Label3->text();

    QTest::mouseClick(window.Form().Button1, Qt::LeftButton);

    QCOMPARE(player.boxes.size(), 1);
    // The state is compared first, then the controls, because a refused question must not reset
    // what is displayed either.
    QVERIFY(Snapshot(window.Game()) == before);
    QCOMPARE(window.Form().ScoreBox->text(), QStringLiteral("42"));
    QCOMPARE(window.Form().Label3->text(), lettersShown);
    QCOMPARE(window.Form().Rack->cellText(0, 0), QStringLiteral(" "));
}

void TestMainWindow::arrowButtonsShiftOrRefuse_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("tile");
    QTest::addColumn<QPoint>("after");  // where the tile is shown afterwards
    QTest::addColumn<QString>("refusal");

    QTest::newRow("up") << "UpButton" << QPoint(6, 4) << QPoint(6, 3) << QString();
    QTest::newRow("down") << "DownButton" << QPoint(6, 4) << QPoint(6, 5) << QString();
    QTest::newRow("left") << "LeftButton" << QPoint(6, 4) << QPoint(5, 4) << QString();
    QTest::newRow("right") << "RightButton" << QPoint(6, 4) << QPoint(7, 4) << QString();
    QTest::newRow("up, top row taken") << "UpButton" << QPoint(9, 0) << QPoint(9, 0)
                                       << "Sorry, you can't move the words up because the top row is not empty.";
    QTest::newRow("down, bottom row taken")
        << "DownButton" << QPoint(0, 15) << QPoint(0, 15)
        << "Sorry, you can't move the words down because the bottom row is not empty.";
    QTest::newRow("left, left column taken")
        << "LeftButton" << QPoint(0, 8) << QPoint(0, 8)
        << "Sorry, you can't move the words left because the left column is not empty.";
    QTest::newRow("right, right column taken")
        << "RightButton" << QPoint(15, 0) << QPoint(15, 0)
        << "Sorry, you can't move the words right because the right column is not empty.";
}

void TestMainWindow::arrowButtonsShiftOrRefuse()
{
    QFETCH(QString, button);
    QFETCH(QPoint, tile);
    QFETCH(QPoint, after);
    QFETCH(QString, refusal);
    TScriptedPlayer player;
    player.answer = BoxButton::Ok;
    TLogoAppForm window(&player);
    StartGame(window);
    window.Apply([&](TGameState& game) { game.Board(tile.x(), tile.y()) = CellText(1, 'w'); });
    const auto before = Snapshot(window.Game());

    // Arrows are found by object name, so the table's names must match those in the form. A
    // misspelt name gives a null pointer here.
    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);

    QCOMPARE(window.Form().GameBoard->cellText(after.x(), after.y()), QStringLiteral("w"));
    if (refusal.isEmpty()) {
        QCOMPARE(player.boxes.size(), 0);
        // The tile must have moved, not been copied: its old cell is blank again.
        QCOMPARE(window.Form().GameBoard->cellText(tile.x(), tile.y()), QStringLiteral(" "));
        return;
    }
    QCOMPARE(player.boxes.size(), 1);
    QCOMPARE(player.boxes[0].text, refusal);
    QCOMPARE(player.boxes[0].buttons, QList<BoxButton>{BoxButton::Ok});
    // The refusal carries (-1, -1) in place of a position, unlike the New Game question, which is
    // given a point near the window.
    QCOMPARE(player.boxes[0].topLeft, QPoint(-1, -1));
    QVERIFY(Snapshot(window.Game()) == before);
}

void TestMainWindow::menuShortcutsReachTheirCommandOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("action");
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "FileOpen1";
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << "FilePrint1";
}

// A key shared by two enabled actions is ambiguous to Qt, which then triggers neither, so a count
// of one rules out both a missing and a doubled shortcut.
void TestMainWindow::menuShortcutsReachTheirCommandOnce()
{
    QFETCH(int, key);
    QFETCH(QString, action);
    const auto window = ShownWindow();
    auto* command = window->findChild<QAction*>(action);
    QVERIFY(command);
    // Only the count matters here, not the command's own dialog.
    QObject::disconnect(command, &QAction::triggered, window.get(), nullptr);
    int runs = 0;
    // Connected only after the window's own handlers are gone, so the key press does nothing but
    // raise the count.
    connect(command, &QAction::triggered, this, [&runs] { ++runs; });

    QTest::keyClick(window.get(), Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(runs, 1);
}

void TestMainWindow::tabFollowsDeclaredOrderSkippingArrows()
{
    const auto window = ShownWindow();
    const auto& ui = window->Form();
    QCOMPARE(QApplication::focusWidget(), ui.GameBoard);
    // The controls reached by five Tabs from the board. The last one returns to the board, which
    // shows that the order is a closed ring without the arrows.
    const QList<QWidget*> order{ui.Button1, ui.MovingTile, ui.Rack, ui.BitBtn1, ui.GameBoard};
    for (QWidget* next : order) {
        // The key goes to whichever control has the focus now, as real input would, not to a fixed
        // widget.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), ui.BitBtn1);
}

void TestMainWindow::firstShowCentresOnScreen_data()
{
    // On the offscreen platform's one 800 x 800 screen, whose windows have a
    // 2-pixel frame: a 300 x 200 window takes 304 x 204.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("topLeft");  // of the frame
    // The margins are halved: (800 - 304) / 2 = 248 and (800 - 204) / 2 = 298.
    QTest::newRow("smaller than the screen") << QSize(300, 200) << QPoint(248, 298);
    // The frame is 305 x 205, which leaves 495 and 595 pixels; half of each, rounded down, is 247
    // and 297.
    QTest::newRow("odd margins round towards the corner") << QSize(301, 201) << QPoint(247, 297);
    // The frame is 904 wide, so centring alone would give -52; the left edge is held at 0 while
    // the height is still centred.
    QTest::newRow("wider than the screen") << QSize(900, 200) << QPoint(0, 298);
    QTest::newRow("taller than the screen") << QSize(300, 900) << QPoint(248, 0);
}

void TestMainWindow::firstShowCentresOnScreen()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, topLeft);
    TLogoAppForm window;
    if (OnWayland()) {
        // The compositor places a new top-level window: the window is one,
        // transient for nothing, and gets the size it asked for.
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowHandle()->transientParent(), nullptr);
        QTRY_COMPARE(window.size(), size);
        return;
    }
    QCOMPARE(window.screen()->availableGeometry(), QRect(0, 0, 800, 800));
    window.resize(size);
    window.move(5000, 5000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry().topLeft(), topLeft);
}

void TestMainWindow::clientAreaScrollsOrFillsTeal_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("smaller than the contents") << QSize(400, 300) << true;
    // A default QSize is invalid, which the test takes as leaving the window at the size the form
    // gives it.
    QTest::newRow("declared size") << QSize() << false;
    QTest::newRow("larger than the contents") << QSize(1100, 900) << false;
}

void TestMainWindow::clientAreaScrollsOrFillsTeal()
{
    QFETCH(QSize, size);
    QFETCH(bool, scrolls);
    TLogoAppForm window;
    if (size.isValid())
        window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto& ui = window.Form();
    QWidget* viewport = ui.ClientArea->viewport();

    QCOMPARE(ui.ClientArea->horizontalScrollBar()->isVisible(), scrolls);
    QCOMPARE(ui.ClientArea->verticalScrollBar()->isVisible(), scrolls);
    // The scroll range reaches the far edge of the declared contents.
    QCOMPARE(viewport->width() + ui.ClientArea->horizontalScrollBar()->maximum(), std::max(822, viewport->width()));
    QCOMPARE(viewport->height() + ui.ClientArea->verticalScrollBar()->maximum(), std::max(648, viewport->height()));
    for (QWidget* farthest : {ui.RightButton, ui.DownButton}) {
        // These two controls are scrolled into view in turn. Their geometry is relative to Client,
        // whose position turns negative as it scrolls, so adding it gives viewport coordinates.
        ui.ClientArea->ensureWidgetVisible(farthest, 0, 0);
        QVERIFY(viewport->rect().contains(farthest->geometry().translated(ui.Client->pos())));
    }

    const QImage shown = window.grab().toImage();
    // Three pixels inside the viewport's corner, converted to window coordinates because the
    // picture is of the whole window. In a scrolled window that spot can show part of the
    // contents, so only the other sizes are checked for teal.
    const QPoint farCorner = viewport->mapTo(&window, QPoint(viewport->width() - 3, viewport->height() - 3));
    if (!scrolls)
        QCOMPARE(QColor(shown.pixel(farCorner)), QColor(clTeal));
}

void TestMainWindow::controlsUseNamedColours_data()
{
    QTest::addColumn<QString>("control");
    // The palette role travels as an int and is cast back in the test, so the enum needs no
    // declaration as a metatype.
    QTest::addColumn<int>("role");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("client area") << "Client" << int(QPalette::Window) << clTeal;
    QTest::newRow("board tiles") << "GameBoard" << int(QPalette::Text) << clRed;
    QTest::newRow("rack tiles") << "Rack" << int(QPalette::Text) << clRed;
    QTest::newRow("tile in hand") << "MovingTile" << int(QPalette::ButtonText) << clRed;
    QTest::newRow("score text") << "ScoreBox" << int(QPalette::WindowText) << clWindowText;
    QTest::newRow("score box") << "ScoreBox" << int(QPalette::Window) << clBackground;
    QTest::newRow("tiles left box") << "TilesLeft" << int(QPalette::Window) << clBackground;
    QTest::newRow("score caption") << "Label2" << int(QPalette::WindowText) << clSilver;
    QTest::newRow("letters line") << "Label3" << int(QPalette::Window) << clTeal;
    QTest::newRow("letters text") << "Label3" << int(QPalette::WindowText) << clSilver;
    // Buttons with declared text or glyph colours declare their face too.
    QTest::newRow("Get Tiles face") << "BitBtn1" << int(QPalette::Button) << clBtnFace;
    QTest::newRow("New Game face") << "Button1" << int(QPalette::Button) << clBtnFace;
    QTest::newRow("tile in hand face") << "MovingTile" << int(QPalette::Button) << clBtnFace;
    QTest::newRow("arrow face") << "UpButton" << int(QPalette::Button) << clBtnFace;
}

void TestMainWindow::controlsUseNamedColours()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QRgb, colour);
    TLogoAppForm window;
    // A style may adjust a widget's palette when it is first shown, so the colours are read after
    // that.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->palette().color(QPalette::ColorRole(role)), QColor(colour));
    // Only the board and the rack are of this type; the other rows skip the check of the cells'
    // background.
    if (auto* grid = qobject_cast<TileGrid*>(widget))
        QCOMPARE(grid->cellColor(), QColor(clBtnHighlight));
}

// Each control's font by name, character height in pixels and weight, as
// the form declares them: the form's font property gives the name and the
// weight, its fontPixelSize the height.
void TestMainWindow::controlsUseDeclaredFonts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("board") << "GameBoard"
                           << "Arial Black" << 21 << true;
    QTest::newRow("rack") << "Rack"
                          << "Arial Black" << 21 << false;
    QTest::newRow("tile in hand") << "MovingTile"
                                  << "Arial Black" << 21 << true;
    QTest::newRow("score") << "ScoreBox"
                           << "Arial" << 32 << true;
    QTest::newRow("score caption") << "Label2"
                                   << "MS Sans Serif" << 24 << true;
    QTest::newRow("Get Tiles") << "BitBtn1"
                               << "MS Sans Serif" << 13 << true;
    QTest::newRow("tiles left") << "TilesLeft"
                                << "Arial" << 16 << true;
    QTest::newRow("letters line") << "Label3"
                                  << "Courier New" << 13 << true;
}

void TestMainWindow::controlsUseDeclaredFonts()
{
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    TLogoAppForm window;
    const auto* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget);
    const QFont font = widget->font();
    // Where the machine lacks the named font the control names the face it
    // stands for instead (Fonts.h): the face drawn is the name's either way.
    QFont named(family);
    named.setPixelSize(pixels);
    named.setBold(bold);
    QCOMPARE(QFontInfo(font).family(), QFontInfo(named).family());
    QVERIFY2(font.family() == family || !QFontDatabase::families().contains(family, Qt::CaseInsensitive),
             qPrintable(font.family()));
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
}

void TestMainWindow::hintedControlsWaitForRest_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("board") << "GameBoard"
                           << "Playing board. Right click to place a letter from the temporary storage";
    QTest::newRow("arrow") << "UpButton"
                           << "Move all the words up";
    QTest::newRow("unhinted label") << "Label3" << QString();
}

// The timing itself is the hint style's, checked in test_hints; here, which
// control carries which hint, under the style the program's set-up installs.
void TestMainWindow::hintedControlsWaitForRest()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    TLogoAppForm window;
    auto* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), hint);
    // Asked through the widget's own style, because a style set on a single control would bypass
    // the application's.
    QCOMPARE(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), HintDelayMs);
}

void TestMainWindow::aboutIsModalAndBlocksShortcuts()
{
    TScriptedPlayer player;
    player.answer = BoxButton::Yes;
    const auto window = ShownWindow(&player);
    bool wasActive = false;
    QPointer<TAboutBox> about;
    const bool answered = AnswerNextDialog<TAboutBox>([&] { window->Form().HelpAboutItem->trigger(); },
                                                      [&](TAboutBox& box) {
                                                          about = &box;
                                                          wasActive = WaitUntilActive(box);
                                                          QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
                                                          QTest::mouseClick(box.Form().OKButton, Qt::LeftButton);
                                                      });

    QVERIFY(answered);
    QVERIFY(wasActive);
    QVERIFY(about && !about->isVisible());
    QCOMPARE(player.boxes.size(), 0);
}

void TestMainWindow::aboutBoxMadeAtFirstUseAndKept()
{
    const auto window = ShownWindow();
    QVERIFY(window->findChildren<TAboutBox*>().isEmpty());
    QList<QWidget*> shown;
    const auto showAndClose = [&] {
        return AnswerNextDialog<TAboutBox>([&] { window->Form().HelpAboutItem->trigger(); },
                                           [&](TAboutBox& about) {
                                               shown.append(&about);
                                               QTest::mouseClick(about.Form().OKButton, Qt::LeftButton);
                                           });
    };
    QVERIFY(showAndClose());
    QVERIFY(showAndClose());
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last(), shown.first());
    // One box is left in the window and it is the one shown, so the second use neither made
    // another nor replaced the first.
    QCOMPARE(window->findChildren<TAboutBox*>(), QList<TAboutBox*>{static_cast<TAboutBox*>(shown.first())});
}

void TestMainWindow::exitClosesWithoutQuestion()
{
    TScriptedPlayer player;
    player.answer = BoxButton::No;
    const auto window = ShownWindow(&player);
    StartGame(*window);
    window->Form().FileExitItem->trigger();
    QTRY_VERIFY(!window->isVisible());  // a frame later on Wayland with Qt 6.4 (FrameGate.h)
    QCOMPARE(player.boxes.size(), 0);
}

TESSELO_WINDOW_TEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
