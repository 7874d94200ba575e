#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

// A grid of equal square cells that shows one text per cell, drawn by us so
// that its pixel geometry is exact: a 2-pixel sunken frame, then cells of
// CellSize pixels each followed by a GridLine-pixel line to its right and below.
// Used for the board and the rack; declared in the forms as a promoted widget,
// with its size, font, palette and cursor set there.
class TileGrid : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(QColor cellColor READ cellColor WRITE setCellColor)

public:
    static constexpr int FrameWidth = 2;
    static constexpr int CellSize = 32;
    static constexpr int GridLine = 2;
    static constexpr int Pitch = CellSize + GridLine;

    explicit TileGrid(QWidget* parent = nullptr);

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }
    void setColumnCount(int columns);
    void setRowCount(int rows);
    QColor cellColor() const { return cellColor_; }
    void setCellColor(const QColor& color);

    QString cellText(int column, int row) const;
    // Repaints only when the text changes.
    void setCellText(int column, int row, const QString& text);

    int currentColumn() const { return currentColumn_; }
    int currentRow() const { return currentRow_; }

    // The cell under a point in widget coordinates: inside the frame, column c
    // covers x = 34c to 34c + 33 (the grid line counts with the cell to its
    // left), rows likewise. A point under no cell gives (-1, -1).
    QPoint cellAt(QPoint pos) const;

signals:
    // Every mouse press, each press of a double-click included, after the grid
    // has taken the focus and (left button only) made the cell current.
    void cellPressed(Qt::MouseButton button, int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int index(int column, int row) const { return column * rows_ + row; }

    int columns_ = 1;
    int rows_ = 1;
    QColor cellColor_ = Qt::white;
    QVector<QString> texts_;
    int currentColumn_ = 0;
    int currentRow_ = 0;
};
