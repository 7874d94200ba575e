// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TileGrid.h"

#include "Colours.h"
#include "TileText.h"

#include <QAccessibleInterface>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QStyleHints>
#include <QTimerEvent>
#include <QTouchEvent>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The content of the cell at (column, row): the cell's one child in the
// grid's accessible table, which the application's accessibility factory
// makes (TileGridAccessible.h). Null outside the grid, or while the grid's
// interface is no table.
QAccessibleInterface* CellContent(QWidget* grid, int column, int row)
{
    QAccessibleInterface* gridInterface = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface* table = gridInterface ? gridInterface->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(row, column) : nullptr;  // Qt's table: (row, column)
    return cell ? cell->child(0) : nullptr;
}

// Whether a mouse event was made from a finger on a touch screen: by Qt, which
// names the touch screen as its device, or by the system's pointer emulation
// (X11's for a client that takes no touch events), which may name the mouse;
// a pen's events are made by the system too, and press as the mouse does.
bool MadeFromTouch(const QMouseEvent& event)
{
    const QInputDevice::DeviceType type = event.device() ? event.device()->type() : QInputDevice::DeviceType::Unknown;
    if (type == QInputDevice::DeviceType::TouchScreen)
        return true;
    return event.source() == Qt::MouseEventSynthesizedBySystem && type != QInputDevice::DeviceType::Stylus
        && type != QInputDevice::DeviceType::Airbrush && type != QInputDevice::DeviceType::Puck;
}

bool MovedFar(QPointF from, QPointF to)
{
    return (to - from).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance();
}

}  // namespace

TileGrid::TileGrid(QWidget* parent) : QWidget(parent), gridColor_(QColor::fromRgb(clSilver))
{
    texts_.resize(1);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void TileGrid::resizeCells(int columns, int rows)
{
    columns = std::clamp(columns, 1, MaxCount);
    rows = std::clamp(rows, 1, MaxCount);
    if (columns == columns_ && rows == rows_)
        return;
    QVector<QString> texts(columns * rows);
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        for (int c = 0; c < std::min(columns, columns_); ++c)
            texts[r * columns + c] = texts_[cellIndex(c, r)];
    }
    texts_.swap(texts);
    columns_ = columns;
    rows_ = rows;
    currentColumn_ = std::min(currentColumn_, columns_ - 1);
    currentRow_ = std::min(currentRow_, rows_ - 1);
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
    updateGeometry();
    update();
}

void TileGrid::setColumnCount(int columns) { resizeCells(columns, rows_); }

void TileGrid::setRowCount(int rows) { resizeCells(columns_, rows); }

void TileGrid::setCellColor(const QColor& color)
{
    cellColor_ = color;
    update();
}

void TileGrid::setGridColor(const QColor& color)
{
    gridColor_ = color;
    update();
}

QString TileGrid::cellText(int column, int row) const
{
    return contains(column, row) ? texts_[cellIndex(column, row)] : QString();
}

void TileGrid::setCellText(int column, int row, const QString& text)
{
    if (!contains(column, row) || texts_[cellIndex(column, row)] == text)
        return;
    const QString before = std::exchange(texts_[cellIndex(column, row)], text);
    update(cellRect(column, row));
    // Only a change a screen reader can hear is reported: a new game turns
    // every untouched square into a blank one, both read "empty", and 256
    // events for nothing would bury what the game says next.
    if (QAccessible::isActive() && SpokenTileName(before) != SpokenTileName(text)) {
        notifyAccessible(QAccessible::NameChanged, column, row);
        // The content is named as its cell, and may hold the focus.
        if (QAccessibleInterface* content = CellContent(this, column, row)) {
            QAccessibleEvent event(content, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void TileGrid::setCurrentCell(int column, int row)
{
    if (!contains(column, row) || (column == currentColumn_ && row == currentRow_))
        return;
    const int previousColumn = currentColumn_;
    const int previousRow = currentRow_;
    update(cellRect(currentColumn_, currentRow_));
    currentColumn_ = column;
    currentRow_ = row;
    update(cellRect(currentColumn_, currentRow_));
    if (hasFocus()) {
        notifyCellFocus(previousColumn, previousRow);
        notifyCellFocus(column, row);
    }
}

// Built only while an assistive technology listens: making the event makes
// the grid's accessible interface.
void TileGrid::notifyAccessible(QAccessible::Event type, int column, int row)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, type);
    event.setChild(cellIndex(column, row));
    QAccessible::updateAccessibility(&event);
}

// The current cell's content takes and loses the focus (the cell itself does
// not: see TileGridAccessible.cpp). Qt's AT-SPI bridge answers a focus event
// inside the grid by first reporting the grid itself unfocused, and a screen
// reader still busy with the grid's own focus (Orca 48 as the window
// activates, or after a quick Tab) then drops that as out of date and never
// names the grid. From Qt 6.8 the bridge passes on a change of the content's
// focused state, read from it when sent, which leaves the grid's focus alone.
// Qt 6.4's bridge drops such a change, so there the content taking the focus
// gets the focus event, which Orca 43 presents in full, and the content
// losing it needs no event: the next focus event moves the focus on (see
// docs/workarounds.md, "Accessible focus inside the grids").
void TileGrid::notifyCellFocus(int column, int row)
{
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (QAccessibleInterface* content = CellContent(this, column, row)) {
        QAccessible::State focused;
        focused.focused = true;
        QAccessibleStateChangeEvent event(content, focused);
        QAccessible::updateAccessibility(&event);
    }
#else
    if (!hasFocus() || column != currentColumn_ || row != currentRow_)
        return;
    if (QAccessibleInterface* content = CellContent(this, column, row)) {
        QAccessibleEvent event(content, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
#endif
}

QPoint TileGrid::cellUnder(QPoint pos) const
{
    const QPoint none(-1, -1);
    const int x = pos.x() - FrameWidth;
    const int y = pos.y() - FrameWidth;
    if (x < 0 || y < 0 || x >= width() - 2 * FrameWidth || y >= height() - 2 * FrameWidth)
        return none;
    const int column = x / Pitch;
    const int row = y / Pitch;
    return contains(column, row) ? QPoint(column, row) : none;
}

void TileGrid::setDropCell(int column, int row)
{
    const QPoint cell = contains(column, row) ? QPoint(column, row) : QPoint(-1, -1);
    if (cell == dropCell_)
        return;
    update(cellRect(dropCell_.x(), dropCell_.y()));
    dropCell_ = cell;
    update(cellRect(dropCell_.x(), dropCell_.y()));
}

QSize TileGrid::sizeHint() const { return QSize(columns_ * Pitch + 2 * FrameWidth, rows_ * Pitch + 2 * FrameWidth); }

QRect TileGrid::cellRect(int column, int row) const
{
    return QRect(FrameWidth + column * Pitch, FrameWidth + row * Pitch, CellSize, CellSize);
}

void TileGrid::paintFrame(QPainter& painter) const
{
    // A sunken edge: two pixels of shadow along the top and left, two of light
    // along the bottom and right, each line a filled rectangle.
    const QPalette& pal = palette();
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w - 1, 1, pal.dark());
    painter.fillRect(0, 0, 1, h - 1, pal.dark());
    painter.fillRect(1, 1, w - 3, 1, pal.shadow());
    painter.fillRect(1, 1, 1, h - 3, pal.shadow());
    painter.fillRect(0, h - 1, w, 1, pal.light());
    painter.fillRect(w - 1, 0, 1, h, pal.light());
    painter.fillRect(1, h - 2, w - 2, 1, pal.midlight());
    painter.fillRect(w - 2, 1, 1, h - 2, pal.midlight());
}

void TileGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect inner = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);

    paintFrame(painter);
    painter.setClipRect(inner);
    painter.fillRect(inner, cellColor_);

    // The line after each cell, cut where the inner area ends.
    for (int c = 0; c < columns_; ++c)
        painter.fillRect(inner.left() + c * Pitch + CellSize, inner.top(), GridLine, rows_ * Pitch, gridColor_);
    for (int r = 0; r < rows_; ++r)
        painter.fillRect(inner.left(), inner.top() + r * Pitch + CellSize, columns_ * Pitch, GridLine, gridColor_);

    const QPalette& pal = palette();
    // Looked up at the first cell with text, so an empty grid (as at start-up)
    // never loads its font.
    std::optional<QRawFont> raw;
    painter.setFont(font());
    for (int c = 0; c < columns_; ++c) {
        for (int r = 0; r < rows_; ++r) {
            const QRect cell = cellRect(c, r);
            if (!cell.intersects(inner))
                continue;
            const bool current = c == currentColumn_ && r == currentRow_;
            const bool dropHere = c == dropCell_.x() && r == dropCell_.y();
            QColor textColour = pal.color(QPalette::Text);
            if (current && !hasFocus() && !dropHere) {
                painter.fillRect(cell, pal.highlight());
                textColour = pal.color(QPalette::HighlightedText);
            }
            const QString& cellText = texts_[cellIndex(c, r)];
            if (!cellText.isEmpty() && !raw)
                raw = QRawFont::fromFont(font());
            const QString text = cellText.isEmpty() ? QString() : ShownTileText(cellText, *raw);
            if (!text.isEmpty()) {
                painter.setPen(textColour);
                painter.drawText(cell, Qt::AlignCenter, text);
            }
            if (dropHere) {
                const QColor mark = QColor::fromRgb(DropMarkColour);
                painter.fillRect(cell.left(), cell.top(), CellSize, DropMarkWidth, mark);
                painter.fillRect(cell.left(), cell.bottom() - DropMarkWidth + 1, CellSize, DropMarkWidth, mark);
                painter.fillRect(cell.left(), cell.top(), DropMarkWidth, CellSize, mark);
                painter.fillRect(cell.right() - DropMarkWidth + 1, cell.top(), DropMarkWidth, CellSize, mark);
            } else if (current && hasFocus()) {
                // Dotted frame: every other pixel of the cell's border.
                const QColor dot = pal.color(QPalette::Text);
                for (int i = 0; i < CellSize; i += 2) {
                    painter.fillRect(cell.left() + i, cell.top(), 1, 1, dot);
                    painter.fillRect(cell.left() + i, cell.bottom(), 1, 1, dot);
                    painter.fillRect(cell.left(), cell.top() + i, 1, 1, dot);
                    painter.fillRect(cell.right(), cell.top() + i, 1, 1, dot);
                }
            }
        }
    }
}

void TileGrid::mousePressEvent(QMouseEvent* event)
{
    if (MadeFromTouch(*event)) {
        if (gesture_ == Gesture::None) {
            fingerId_ = -1;
            fingerDown(event->position());
        }
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint cell = cellUnder(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell.x() >= 0)
        setCurrentCell(cell.x(), cell.y());
    emit cellPressed(event->button(), cell.x(), cell.y());
}

// The second press of a double-click is a press of its own.
void TileGrid::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Moving and releasing the mouse do nothing.
void TileGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (MadeFromTouch(*event) && fingerId_ < 0)
        fingerMoved(event->position());
}

void TileGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (MadeFromTouch(*event) && fingerId_ < 0 && gesture_ != Gesture::None) {
        fingerUp(event->position());
        endGesture();
    }
}

bool TileGrid::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (touchEvent(static_cast<QTouchEvent*>(event)))
            return true;
        break;
    default: break;
    }
    return QWidget::event(event);
}

// Only a touch screen's points are fingers here: a touchpad moves the pointer,
// whose presses come as the mouse's.
bool TileGrid::touchEvent(QTouchEvent* event)
{
    if (!event->device() || event->device()->type() != QInputDevice::DeviceType::TouchScreen)
        return false;
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        endGesture();
        return true;
    }
    const QList<QEventPoint>& points = event->points();
    if (event->type() == QEvent::TouchBegin) {
        endGesture();  // whatever a lost sequence left
        fingerId_ = points.first().id();
        fingerDown(points.first().position());
    }
    const QEventPoint* finger = nullptr;
    for (const QEventPoint& point : points) {
        if (point.id() == fingerId_)
            finger = &point;
        else if (point.state() == QEventPoint::Pressed)
            secondFinger();
        else if (gesture_ == Gesture::TwoFingers && MovedFar(point.pressPosition(), point.position()))
            gesture_ = Gesture::Done;  // a scroll or a pinch
    }
    if (finger && finger->state() == QEventPoint::Released)
        fingerUp(finger->position());
    else if (finger && finger->state() == QEventPoint::Updated)
        fingerMoved(finger->position());
    if (event->type() == QEvent::TouchEnd)
        endGesture();
    return true;
}

void TileGrid::fingerDown(QPointF pos)
{
    setFocus(Qt::MouseFocusReason);
    gesture_ = Gesture::Landed;
    landedAt_ = pos;
    landedCell_ = cellUnder(pos.toPoint());
    holdTimer_.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
}

void TileGrid::fingerMoved(QPointF pos)
{
    if (gesture_ == Gesture::TwoFingers && MovedFar(landedAt_, pos)) {
        gesture_ = Gesture::Done;
        return;
    }
    if (gesture_ == Gesture::Landed && MovedFar(landedAt_, pos)) {
        holdTimer_.stop();
        gesture_ = Gesture::Dragging;
        if (landedCell_.x() >= 0)
            setCurrentCell(landedCell_.x(), landedCell_.y());
        emit cellPressed(Qt::LeftButton, landedCell_.x(), landedCell_.y());
        draggedOver_ = gridUnder(pos);
        emit tileDragged(draggedOver_.first, draggedOver_.second.x(), draggedOver_.second.y());
        return;
    }
    if (gesture_ != Gesture::Dragging)
        return;
    const auto over = gridUnder(pos);
    if (over == draggedOver_)
        return;
    draggedOver_ = over;
    emit tileDragged(over.first, over.second.x(), over.second.y());
}

void TileGrid::fingerUp(QPointF pos)
{
    holdTimer_.stop();
    switch (std::exchange(gesture_, Gesture::Done)) {
    case Gesture::Landed:
        if (landedCell_.x() >= 0)
            setCurrentCell(landedCell_.x(), landedCell_.y());
        emit cellTapped(landedCell_.x(), landedCell_.y());
        break;
    case Gesture::TwoFingers: emit cellPressed(Qt::RightButton, landedCell_.x(), landedCell_.y()); break;
    case Gesture::Dragging: {
        const auto over = gridUnder(pos);
        emit tileDropped(over.first, over.second.x(), over.second.y());
        break;
    }
    case Gesture::None:
    case Gesture::Done: break;
    }
}

void TileGrid::secondFinger()
{
    if (gesture_ == Gesture::Landed) {
        holdTimer_.stop();
        gesture_ = Gesture::TwoFingers;
    } else if (gesture_ == Gesture::Dragging) {
        gesture_ = Gesture::Done;
        emit dragAbandoned();
    }
}

void TileGrid::endGesture()
{
    holdTimer_.stop();
    if (std::exchange(gesture_, Gesture::None) == Gesture::Dragging)
        emit dragAbandoned();
    fingerId_ = -1;
}

void TileGrid::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != holdTimer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    holdTimer_.stop();
    if (gesture_ == Gesture::Landed) {
        gesture_ = Gesture::Done;
        emit cellPressed(Qt::RightButton, landedCell_.x(), landedCell_.y());
    }
}

std::pair<TileGrid*, QPoint> TileGrid::gridUnder(QPointF pos) const
{
    // Through the window: the finger may have left this grid for another.
    QWidget* top = window();
    const QPoint inWindow = mapTo(top, pos.toPoint());
    QWidget* under = top->childAt(inWindow);
    if (!under && top->rect().contains(inWindow))
        under = top;
    auto* grid = qobject_cast<TileGrid*>(under);
    if (!grid)
        return {nullptr, QPoint(-1, -1)};
    return {grid, grid->cellUnder(grid->mapFrom(top, inWindow))};
}

void TileGrid::keyPressEvent(QKeyEvent* event)
{
    int column = currentColumn_;
    int row = currentRow_;
    switch (event->key()) {
    case Qt::Key_Left: column = std::max(column - 1, 0); break;
    case Qt::Key_Right: column = std::min(column + 1, columns_ - 1); break;
    case Qt::Key_Up: row = std::max(row - 1, 0); break;
    case Qt::Key_Down: row = std::min(row + 1, rows_ - 1); break;
    case Qt::Key_Home: column = 0; break;
    case Qt::Key_End: column = columns_ - 1; break;
    case Qt::Key_PageUp: row = 0; break;
    case Qt::Key_PageDown: row = rows_ - 1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key presses once.
        if (!event->isAutoRepeat())
            emit cellPressed(event->key() == Qt::Key_Space ? Qt::LeftButton : Qt::RightButton, currentColumn_,
                             currentRow_);
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    setCurrentCell(column, row);
}

void TileGrid::focusInEvent(QFocusEvent* event)
{
    update(cellRect(currentColumn_, currentRow_));
    QWidget::focusInEvent(event);
    // Qt reports the grid itself as focused after this handler; the current
    // cell follows once that is done, so a screen reader lands on the cell.
    if (QAccessible::isActive()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus())
                    notifyCellFocus(currentColumn_, currentRow_);
            },
            Qt::QueuedConnection);
    }
}

void TileGrid::focusOutEvent(QFocusEvent* event)
{
    update(cellRect(currentColumn_, currentRow_));
    QWidget::focusOutEvent(event);
    notifyCellFocus(currentColumn_, currentRow_);
}
