// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TileGrid.h"
#include "WindowFixtures.h"
#include "WindowTestMain.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The two grids of the game window, at the sizes the form gives them.
std::unique_ptr<TileGrid> MakeGrid(bool board)
{
    auto grid = std::make_unique<TileGrid>();
    grid->setColumnCount(board ? 16 : 2);
    grid->setRowCount(board ? 16 : 6);
    grid->resize(board ? QSize(548, 548) : QSize(71, 209));
    return grid;
}

QImage Render(TileGrid& grid, qreal dpr)
{
    QImage image(grid.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    grid.render(&image);
    return image;
}

// A grid with colours that are easy to tell apart in a rendered image.
void Paint(TileGrid& grid)
{
    QPalette pal = grid.palette();
    pal.setColor(QPalette::Text, Qt::red);
    pal.setColor(QPalette::Highlight, Qt::blue);
    pal.setColor(QPalette::HighlightedText, Qt::yellow);
    grid.setPalette(pal);
    grid.setCellColor(Qt::white);
    grid.setGridColor(Qt::darkGreen);
}

}  // namespace

class TestTileGrid : public QObject {
    Q_OBJECT

private slots:
    // The game acts on the cell this finds, so a pixel off changes which tile moves.
    void cellUnderFollowsPixelGeometry_data();
    void cellUnderFollowsPixelGeometry();
    // The game relies on the button and cell of each press, and on only the left button moving the current cell.
    void pressEmitsButtonAndCell_data();
    void pressEmitsButtonAndCell();
    // A press must pull the keyboard focus to the grid, as the window's focus order expects.
    void pressTakesFocus();
    // The second press of a double-click acts on its own (it finds the hand full).
    void doubleClickEmitsTwoPresses();
    // The current cell follows the keys of a string grid and stays inside.
    void keysMoveCurrentCell_data();
    void keysMoveCurrentCell();
    // Cells, lines and the current cell must be drawn where the geometry says, crisp at 2x.
    void renderingPutsColoursOnExactPixels_data();
    void renderingPutsColoursOnExactPixels();
    // A character with nothing to show must leave its cell empty, not draw a box.
    void unshowableCharactersDrawNothing_data();
    void unshowableCharactersDrawNothing();
    // Changing the size keeps the texts that still fit and the current cell inside.
    void resizeKeepsTextsAndCurrentCell();
};

void TestTileGrid::cellUnderFollowsPixelGeometry_data()
{
    QTest::addColumn<bool>("board");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("cell");

    QTest::newRow("board first inner pixel") << true << Inner(0, 0) << QPoint(0, 0);
    QTest::newRow("board cell interior") << true << Inner(34 * 5 + 10, 34 * 2 + 20) << QPoint(5, 2);
    QTest::newRow("board line right of column 3 and below row 7")
        << true << Inner(34 * 3 + 33, 34 * 7 + 33) << QPoint(3, 7);
    QTest::newRow("board next column starts after the line") << true << Inner(34 * 4, 34 * 7) << QPoint(4, 7);
    QTest::newRow("board last inner pixel") << true << Inner(543, 543) << QPoint(15, 15);
    QTest::newRow("board left frame") << true << QPoint(1, 100) << QPoint(-1, -1);
    QTest::newRow("board top frame") << true << QPoint(100, 0) << QPoint(-1, -1);
    QTest::newRow("board right frame") << true << QPoint(546, 100) << QPoint(-1, -1);
    QTest::newRow("board bottom frame") << true << QPoint(100, 547) << QPoint(-1, -1);
    QTest::newRow("rack cut line of the last column") << false << Inner(66, 10) << QPoint(1, 0);
    QTest::newRow("rack line below row 5") << false << Inner(10, 203) << QPoint(0, 5);
    QTest::newRow("rack lowest pixel line") << false << Inner(10, 204) << QPoint(-1, -1);
    QTest::newRow("rack bottom frame") << false << QPoint(10, 208) << QPoint(-1, -1);
    QTest::newRow("outside the widget") << false << QPoint(-5, 300) << QPoint(-1, -1);
}

void TestTileGrid::cellUnderFollowsPixelGeometry()
{
    QFETCH(bool, board);
    QFETCH(QPoint, pos);
    QFETCH(QPoint, cell);
    QCOMPARE(MakeGrid(board)->cellUnder(pos), cell);
}

void TestTileGrid::pressEmitsButtonAndCell_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QPoint>("current");

    QTest::newRow("left makes the cell current")
        << Qt::LeftButton << Inner(34 * 3 + 5, 34 * 7 + 5) << QPoint(3, 7) << QPoint(3, 7);
    QTest::newRow("right leaves the current cell")
        << Qt::RightButton << Inner(34 * 3 + 5, 34 * 7 + 5) << QPoint(3, 7) << QPoint(0, 0);
    QTest::newRow("middle leaves the current cell")
        << Qt::MiddleButton << Inner(40, 40) << QPoint(1, 1) << QPoint(0, 0);
    QTest::newRow("left on the frame") << Qt::LeftButton << QPoint(1, 1) << QPoint(-1, -1) << QPoint(0, 0);
}

void TestTileGrid::pressEmitsButtonAndCell()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pos);
    QFETCH(QPoint, cell);
    QFETCH(QPoint, current);

    auto grid = MakeGrid(true);
    QSignalSpy spy(grid.get(), &TileGrid::cellPressed);
    QTest::mousePress(grid.get(), button, Qt::ShiftModifier, pos);
    QTest::mouseRelease(grid.get(), button, Qt::ShiftModifier, pos);
    QTest::mouseMove(grid.get(), pos + QPoint(40, 40));

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].value<Qt::MouseButton>(), button);
    QCOMPARE(QPoint(spy[0][1].toInt(), spy[0][2].toInt()), cell);
    QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), current);
}

void TestTileGrid::pressTakesFocus()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit;
    layout->addWidget(edit);
    auto* grid = new TileGrid;
    grid->setColumnCount(2);
    grid->setRowCount(6);
    grid->setFixedSize(71, 209);
    layout->addWidget(grid);
    window.show();
    window.activateWindow();
    QVERIFY(WaitUntilActive(window));
    edit->setFocus();
    QVERIFY(edit->hasFocus());

    QTest::mouseClick(grid, Qt::RightButton, {}, Inner(40, 40));
    QVERIFY(grid->hasFocus());
}

void TestTileGrid::doubleClickEmitsTwoPresses()
{
    auto grid = MakeGrid(false);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    QSignalSpy spy(grid.get(), &TileGrid::cellPressed);

    // Through the window, so that Qt itself turns the second press into a double-click.
    QTest::mouseDClick(grid->windowHandle(), Qt::LeftButton, {}, Inner(40, 10));

    QCOMPARE(spy.count(), 2);
    for (const QList<QVariant>& press : spy) {
        QCOMPARE(press[0].value<Qt::MouseButton>(), Qt::LeftButton);
        QCOMPARE(QPoint(press[1].toInt(), press[2].toInt()), QPoint(1, 0));
    }
}

void TestTileGrid::keysMoveCurrentCell_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("end");

    // On the rack: 2 columns by 6 rows.
    QTest::newRow("left") << QPoint(1, 3) << int(Qt::Key_Left) << QPoint(0, 3);
    QTest::newRow("left at the edge") << QPoint(0, 3) << int(Qt::Key_Left) << QPoint(0, 3);
    QTest::newRow("right") << QPoint(0, 3) << int(Qt::Key_Right) << QPoint(1, 3);
    QTest::newRow("right at the edge") << QPoint(1, 3) << int(Qt::Key_Right) << QPoint(1, 3);
    QTest::newRow("up") << QPoint(1, 3) << int(Qt::Key_Up) << QPoint(1, 2);
    QTest::newRow("up at the edge") << QPoint(1, 0) << int(Qt::Key_Up) << QPoint(1, 0);
    QTest::newRow("down") << QPoint(1, 3) << int(Qt::Key_Down) << QPoint(1, 4);
    QTest::newRow("down at the edge") << QPoint(1, 5) << int(Qt::Key_Down) << QPoint(1, 5);
    QTest::newRow("home: first column of the row") << QPoint(1, 3) << int(Qt::Key_Home) << QPoint(0, 3);
    QTest::newRow("end: last column of the row") << QPoint(0, 3) << int(Qt::Key_End) << QPoint(1, 3);
    QTest::newRow("page up: first row") << QPoint(1, 3) << int(Qt::Key_PageUp) << QPoint(1, 0);
    QTest::newRow("page down: last row") << QPoint(0, 2) << int(Qt::Key_PageDown) << QPoint(0, 5);
    QTest::newRow("other keys do nothing") << QPoint(1, 3) << int(Qt::Key_A) << QPoint(1, 3);
}

void TestTileGrid::keysMoveCurrentCell()
{
    QFETCH(QPoint, start);
    QFETCH(int, key);
    QFETCH(QPoint, end);

    auto grid = MakeGrid(false);
    grid->setCurrentCell(start.x(), start.y());
    QTest::keyClick(grid.get(), Qt::Key(key));
    QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), end);
}

void TestTileGrid::renderingPutsColoursOnExactPixels_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QPoint>("pos");  // inner-area pixel
    QTest::addColumn<QColor>("colour");

    for (const qreal dpr : {1.0, 2.0}) {
        const QByteArray at = dpr == 1.0 ? " at 1x" : " at 2x";
        QTest::newRow("cell interior" + at) << dpr << QPoint(34 * 4 + 16, 34 * 9 + 16) << QColor(Qt::white);
        QTest::newRow("cell's last column" + at) << dpr << QPoint(34 * 4 + 31, 34 * 9 + 16) << QColor(Qt::white);
        QTest::newRow("vertical line, first pixel" + at)
            << dpr << QPoint(34 * 4 + 32, 34 * 9 + 16) << QColor(Qt::darkGreen);
        QTest::newRow("vertical line, second pixel" + at)
            << dpr << QPoint(34 * 4 + 33, 34 * 9 + 16) << QColor(Qt::darkGreen);
        QTest::newRow("next cell's first column" + at) << dpr << QPoint(34 * 5, 34 * 9 + 16) << QColor(Qt::white);
        QTest::newRow("horizontal line" + at) << dpr << QPoint(34 * 4 + 16, 34 * 9 + 33) << QColor(Qt::darkGreen);
        QTest::newRow("unfocused current cell" + at) << dpr << QPoint(1, 1) << QColor(Qt::blue);
    }
}

void TestTileGrid::renderingPutsColoursOnExactPixels()
{
    QFETCH(qreal, dpr);
    QFETCH(QPoint, pos);
    QFETCH(QColor, colour);

    auto grid = MakeGrid(true);
    Paint(*grid);
    const QImage image = Render(*grid, dpr);
    // Every device pixel of the logical pixel, so a blurred edge at 2x fails.
    const QPoint device = Inner(pos.x(), pos.y()) * dpr;
    for (int dx = 0; dx < dpr; ++dx) {
        for (int dy = 0; dy < dpr; ++dy)
            QCOMPARE(image.pixelColor(device + QPoint(dx, dy)), colour);
    }
}

void TestTileGrid::unshowableCharactersDrawNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawnAs");  // the text whose drawing it must match; empty: none

    QTest::newRow("letter") << QStringLiteral("q") << QStringLiteral("q");
    QTest::newRow("star") << QStringLiteral("*") << QStringLiteral("*");
    QTest::newRow("space") << QStringLiteral(" ") << QString();
    QTest::newRow("zero byte") << QString(QChar(0)) << QString();
    QTest::newRow("delete control") << QString(QChar(0x7f)) << QString();
    // The font has a glyph for the tab, which would push the letter aside.
    QTest::newRow("tab before a letter") << QStringLiteral("\tq") << QStringLiteral("q");
    QTest::newRow("character the font lacks") << QString(QChar(0x6f22)) << QString();
}

void TestTileGrid::unshowableCharactersDrawNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, drawnAs);

    auto grid = MakeGrid(false);
    Paint(*grid);
    grid->setFont(QFont(QStringLiteral("Liberation Sans"), 21, QFont::Bold));
    const QImage empty = Render(*grid, 1);
    grid->setCellText(1, 2, drawnAs);
    const QImage expected = Render(*grid, 1);
    grid->setCellText(1, 2, text);
    const QImage drawn = Render(*grid, 1);
    QCOMPARE(drawn != empty, !drawnAs.isEmpty());
    QVERIFY(drawn == expected);
}

void TestTileGrid::resizeKeepsTextsAndCurrentCell()
{
    auto grid = MakeGrid(true);
    grid->setCellText(1, 4, QStringLiteral("k"));
    grid->setCellText(9, 1, QStringLiteral("z"));
    grid->setCurrentCell(9, 9);

    grid->setColumnCount(2);
    grid->setRowCount(6);

    QCOMPARE(grid->cellText(1, 4), QStringLiteral("k"));
    QCOMPARE(grid->cellText(9, 1), QString());
    QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(1, 5));
    grid->setColumnCount(16);
    QCOMPARE(grid->cellText(9, 1), QString());
}

TESSELO_WINDOW_TEST_MAIN(TestTileGrid)
#include "test_tilegrid.moc"
