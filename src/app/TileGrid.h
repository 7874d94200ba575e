// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QBasicTimer>
#include <QColor>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QWidget>

#include <utility>

class QPainter;
class QTouchEvent;

// A grid of equal square cells that shows one text per cell, drawn by us so
// that its pixel geometry is exact: a 2-pixel sunken frame, then cells of
// CellSize pixels each followed by a GridLine-pixel line to its right and below.
// Used for the board and the rack; declared in the forms as a promoted widget,
// with its size, font, palette and cursor set there.
//
// Colours: cells are filled with cellColor and their texts drawn in the
// palette's Text colour, centred, in the widget's font, as ShownTileText has
// them: a control character, or one the font lacks, draws nothing. Grid
// lines use gridColor; the frame uses the palette's Dark, Shadow, Light and
// Midlight. The current cell is drawn in Highlight / HighlightedText while the
// grid is not focused and gets a dotted focus frame (in Text) while it is.
// Lines and frame are whole-pixel filled rectangles, so they stay crisp at any
// integer device pixel ratio.
//
// Keys move the current cell: arrows by one cell, Home / End to the first / last
// column of the row, Page Up / Page Down to the first / last row. Space presses
// the current cell as the left button does, Enter and Return as the right one.
//
// A finger on a touch screen plays by gestures, and only a finger: a mouse,
// a touchpad and a pen press as above, whatever they do next. The first
// finger to land decides; Qt keeps a touch point with the grid it landed on,
// wherever it goes.
// - A tap (lifted within the drag distance of where it landed, before the
//   hold time) emits cellTapped for the cell where it landed, which the
//   window turns into the press the hand calls for.
// - Press and hold, the platform's secondary click (QStyleHints'
//   mousePressAndHoldInterval, read as the finger lands), is the right press.
// - A finger that moves by the platform's drag distance starts a drag: the
//   left press on the cell where it landed, then tileDragged as the cell under
//   the finger changes and tileDropped where it lifts, each naming the grid
//   of this window under the finger (or none) and its cell.
// - A second finger before the first has decided makes a two-finger tap, the
//   right press where the first landed, if all lift without moving; moved
//   (a scroll, a pinch) it does nothing. A second finger during a drag, or a
//   touch the system cancels, ends the drag with dragAbandoned: the tile
//   stays in hand.
// A mouse event that Qt or the system made from a touch is taken as a finger.
// While a finger drags a tile, the window marks the cell that would take it
// (setDropCell): a solid frame inside the cell in DropMarkColour.
//
// Like the game, the grid names a cell (column, row) everywhere.
//
// For screen readers the grid is a table (TileGridAccessible.h, installed with
// the application's set-up). The grid reaches it only through Qt's public
// accessibility API: a cell text change that changes what the cell is read
// as, a new current cell and the focus coming in are reported as Qt's events,
// and only while an assistive technology is active.
class TileGrid : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(QColor cellColor READ cellColor WRITE setCellColor)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor)

public:
    static constexpr int FrameWidth = 2;
    static constexpr int CellSize = 32;
    static constexpr int GridLine = 2;
    static constexpr int Pitch = CellSize + GridLine;
    static constexpr int DropMarkWidth = 3;
    // Counts are kept within 1 .. MaxCount.
    static constexpr int MaxCount = 1024;

    explicit TileGrid(QWidget* parent = nullptr);

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }
    // Cells still inside the new size keep their texts; the current cell is
    // pulled back inside.
    void setColumnCount(int columns);
    void setRowCount(int rows);
    QColor cellColor() const { return cellColor_; }
    void setCellColor(const QColor& color);
    QColor gridColor() const { return gridColor_; }
    void setGridColor(const QColor& color);

    // A cell outside the grid reads as the empty text and ignores writes.
    QString cellText(int column, int row) const;
    // Repaints only when the text changes.
    void setCellText(int column, int row, const QString& text);

    int currentColumn() const { return currentColumn_; }
    int currentRow() const { return currentRow_; }
    // Ignores a cell outside the grid.
    void setCurrentCell(int column, int row);

    // Where a cell lies in widget coordinates, without its grid lines.
    QRect cellRect(int column, int row) const;
    // A cell's index, row by row: where its text is kept and its place among
    // the grid's accessible children.
    int cellIndex(int column, int row) const { return row * columns_ + column; }
    bool contains(int column, int row) const { return column >= 0 && column < columns_ && row >= 0 && row < rows_; }

    // The cell under a point in widget coordinates, as (column, row): inside
    // the frame, column c covers x = 34c to 34c + 33 (the grid line counts with
    // the cell to its left), rows likewise. A point under no cell gives (-1, -1).
    QPoint cellUnder(QPoint pos) const;

    // Frame plus every cell and its line: the size at which no cell is cut.
    QSize sizeHint() const override;

    // The cell marked as the one a dragged tile would land on; (-1, -1) for
    // none, as is a cell outside the grid.
    QPoint dropCell() const { return dropCell_; }
    void setDropCell(int column, int row);

signals:
    // Every mouse press, each press of a double-click included, after the grid
    // has taken the focus and (left button only) made the cell current; and
    // Space (left) or Enter / Return (right) on the current cell.
    // A hold (right), a two-finger tap (right) and the start of a drag (left)
    // are pressed here too.
    void cellPressed(Qt::MouseButton button, int column, int row);
    // A finger's tap on a cell, or under no cell as (-1, -1).
    void cellTapped(int column, int row);
    // A dragging finger over grid (null: over no grid of this window) at
    // (column, row), or (-1, -1) off its cells.
    void tileDragged(TileGrid* grid, int column, int row);
    void tileDropped(TileGrid* grid, int column, int row);
    void dragAbandoned();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void resizeCells(int columns, int rows);
    void notifyAccessible(QAccessible::Event type, int column, int row);
    void notifyCellFocus(int column, int row);
    void paintFrame(QPainter& painter) const;

    // One finger's gesture, from its landing to the lift of the last finger.
    enum class Gesture { None, Landed, TwoFingers, Dragging, Done };
    void fingerDown(QPointF pos);
    void fingerMoved(QPointF pos);
    void fingerUp(QPointF pos);
    void secondFinger();
    void endGesture();
    bool touchEvent(QTouchEvent* event);
    // The grid of this window under pos (in this grid's coordinates), with the
    // cell there.
    std::pair<TileGrid*, QPoint> gridUnder(QPointF pos) const;

    int columns_ = 1;
    int rows_ = 1;
    QColor cellColor_ = Qt::white;
    QColor gridColor_;
    QVector<QString> texts_;  // row by row, at cellIndex
    int currentColumn_ = 0;
    int currentRow_ = 0;
    QPoint dropCell_{-1, -1};

    Gesture gesture_ = Gesture::None;
    int fingerId_ = -1;  // the touch point followed; -1 for a mouse event made from touch
    QPointF landedAt_;
    QPoint landedCell_;
    std::pair<TileGrid*, QPoint> draggedOver_;
    // Counts the hold time itself: Qt's TapAndHold gesture has a time
    // of its own, not the platform's, and is recognised from mouse presses too.
    QBasicTimer holdTimer_;
};
