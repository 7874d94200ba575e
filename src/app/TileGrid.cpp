#include "TileGrid.h"

// Placeholder: the drawing and input handling are being written.
TileGrid::TileGrid(QWidget* parent) : QWidget(parent) { texts_.resize(1); }
void TileGrid::setColumnCount(int columns) { columns_ = columns; texts_.resize(columns_ * rows_); }
void TileGrid::setRowCount(int rows) { rows_ = rows; texts_.resize(columns_ * rows_); }
void TileGrid::setCellColor(const QColor& color) { cellColor_ = color; update(); }
QString TileGrid::cellText(int column, int row) const { return texts_.value(index(column, row)); }
void TileGrid::setCellText(int column, int row, const QString& text) { texts_[index(column, row)] = text; update(); }
QPoint TileGrid::cellAt(QPoint) const { return QPoint(-1, -1); }
void TileGrid::paintEvent(QPaintEvent*) {}
void TileGrid::mousePressEvent(QMouseEvent*) {}
void TileGrid::mouseDoubleClickEvent(QMouseEvent*) {}
void TileGrid::keyPressEvent(QKeyEvent*) {}
void TileGrid::focusInEvent(QFocusEvent*) {}
void TileGrid::focusOutEvent(QFocusEvent*) {}
