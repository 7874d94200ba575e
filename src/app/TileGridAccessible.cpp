// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TileGridAccessible.h"

#include "TileGrid.h"
#include "TileText.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>

#include <utility>

namespace {

// What a header says: the column or row as the player counts them, from 1.
QString HeaderName(Qt::Orientation orientation, int index)
{
    return orientation == Qt::Horizontal ? QCoreApplication::translate("TileGridAccessible", "column %1").arg(index + 1)
                                         : QCoreApplication::translate("TileGridAccessible", "row %1").arg(index + 1);
}

// What the parts of a grid's table share: each is no QObject, takes no text
// and, unless it says otherwise, has no children and the table as parent.
class GridPartAccessible : public QAccessibleInterface {
public:
    explicit GridPartAccessible(TileGrid* grid) : grid_(grid) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const QAccessibleInterface* table = parent();
        return table ? table->window() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<TileGrid> grid_;
};

// The header of one column or row of a grid. Nothing draws it: it names the
// column or row for a screen reader, which says it when the current cell
// moves into another column (or row): Orca 43 and 48 say "column 3 column
// header. column 3 empty." on Right, the header and then Orca's own
// coordinate (its "speak cell coordinates", on by default). Like a cell it
// is no QObject, is made by the table when asked for and goes with the
// table. It is none of the table's children (those are the cells); its
// parent is the table.
class HeaderAccessible : public GridPartAccessible {
public:
    HeaderAccessible(TileGrid* grid, Qt::Orientation orientation, int index)
        : GridPartAccessible(grid), orientation_(orientation), index_(index)
    {
    }

    bool isValid() const override
    {
        return grid_ && index_ < (orientation_ == Qt::Horizontal ? grid_->columnCount() : grid_->rowCount());
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return HeaderName(orientation_, index_);
    }
    // The column (or row) it names.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const bool column = orientation_ == Qt::Horizontal;
        const QRect first = grid_->cellRect(column ? index_ : 0, column ? 0 : index_);
        const QRect last = column ? grid_->cellRect(index_, grid_->rowCount() - 1)
                                  : grid_->cellRect(grid_->columnCount() - 1, index_);
        const QRect span = first.united(last);
        return QRect(grid_->mapToGlobal(span.topLeft()), span.size());
    }
    QAccessible::Role role() const override
    {
        return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        state.invisible = true;  // nothing draws it
        return state;
    }

private:
    Qt::Orientation orientation_;
    int index_;
};

class GridAccessible;
GridAccessible* TableOf(TileGrid* grid);

// The interface kept under index in made, or the one make() returns, then
// registered with Qt's cache and kept there. The table deletes what it made.
template <typename Make>
QAccessibleInterface* MadeOnDemand(QHash<int, QAccessible::Id>& made, int index, Make make)
{
    if (const QAccessible::Id id = made.value(index)) {
        if (QAccessibleInterface* kept = QAccessible::accessibleInterface(id))
            return kept;
    }
    QAccessibleInterface* fresh = make();
    made.insert(index, QAccessible::registerAccessibleInterface(fresh));
    return fresh;
}

// What a cell and its content share: the square at (column, row), named by
// what it shows and covering the square.
class SquareAccessible : public GridPartAccessible {
public:
    SquareAccessible(TileGrid* grid, int column, int row) : GridPartAccessible(grid), column_(column), row_(row) {}

    bool isValid() const override { return grid_ && grid_->contains(column_, row_); }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return SpokenTileName(grid_->cellText(column_, row_));
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect cell = grid_->cellRect(column_, row_);
        return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        state.invisible = !state.invalid && !grid_->isVisible();
        return state;
    }

    const TileGrid* grid() const { return grid_.data(); }
    int column() const { return column_; }
    int row() const { return row_; }

protected:
    int column_;
    int row_;
};

// What a cell holds: the square's content, the cell's one child, which takes
// the focus while its cell is the current one and the grid has the focus. The
// cell is the place (its column and row, with their headers); the content is
// what lies there, named the same. A screen reader whose focus is a table
// cell reads the whole row of the cell when the focus moves into another row
// (Orca 43 and 48, by default); a focus inside a cell is presented as itself
// with the cell's new row or column and their headers. The cost: Orca's
// Where Am I on a content says its name only (Orca 48's detailed one adds the
// table and the column header), where on a focused cell it gave the column
// and row. Made by the table on demand, like the cell, and deleted with it.
class ContentAccessible : public SquareAccessible {
public:
    using SquareAccessible::SquareAccessible;

    QAccessibleInterface* parent() const override;
    // A square's content is a role of its own, which AT-SPI knows as
    // "unknown": it claims to be no label, text or image, and screen readers
    // say no role word for it. As a label, Orca 43 said "label" at every move.
    QAccessible::Role role() const override { return QAccessible::UserRole; }
    QAccessible::State state() const override
    {
        QAccessible::State state = SquareAccessible::state();
        if (!state.invalid) {
            state.focusable = true;
            state.focused = grid_->currentColumn() == column_ && grid_->currentRow() == row_ && grid_->hasFocus();
        }
        return state;
    }
};

// One cell of a grid. It is no QObject: the table makes it when asked for it,
// registers it with Qt's cache and deletes it with itself.
class CellAccessible : public SquareAccessible, public QAccessibleTableCellInterface {
public:
    using SquareAccessible::SquareAccessible;

    int childCount() const override { return isValid() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override { return rect().contains(x, y) ? child(0) : nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // The focus goes to the current cell's content, not to the cell. The grid
    // has no selection, only that cell, which moves with the keys: no cell is
    // selectable or selected. A screen reader told that cells can be selected
    // says "not selected" for each other cell it reads (Orca 48 in a row of a
    // table), and one that finds a selected cell on entering the table lands
    // on it at once without naming the table (Orca 48 again). So a cell's
    // state is the square's.

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }
};

// The grid itself: a table whose focus is the current cell's content, with
// a header for each column and row ("column 3", "row 5"). Name and
// description come from the widget's accessible name and hint.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(TileGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return grid()->columnCount() * grid()->rowCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / grid()->columnCount(), index % grid()->columnCount());  // (row, column)
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const CellAccessible*>(child);
        if (!cell || cell->grid() != grid() || !cell->isValid())
            return -1;
        return grid()->cellIndex(cell->columnIndex(), cell->rowIndex());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint cell = grid()->cellUnder(grid()->mapFromGlobal(QPoint(x, y)));
        return cell.x() < 0 ? nullptr : cellAt(cell.y(), cell.x());
    }
    QAccessibleInterface* focusChild() const override
    {
        return grid()->hasFocus() ? content(grid()->currentColumn(), grid()->currentRow()) : nullptr;
    }

    // The content of the cell at (column, row), made on first demand.
    QAccessibleInterface* content(int column, int row) const
    {
        TileGrid* g = grid();
        if (!g->contains(column, row))
            return nullptr;
        return MadeOnDemand(contents_, g->cellIndex(column, row),
                            [&] { return new ContentAccessible(g, column, row); });
    }

    // QAccessibleTableInterface. Qt's table names a cell (row, column), the
    // other way round from the grid and the game, which name it (column, row).
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        TileGrid* g = grid();
        if (!g->contains(column, row))
            return nullptr;
        return MadeOnDemand(cells_, g->cellIndex(column, row), [&] { return new CellAccessible(g, column, row); });
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < columnCount() ? HeaderName(Qt::Horizontal, column) : QString();
    }
    QString rowDescription(int row) const override
    {
        return row >= 0 && row < rowCount() ? HeaderName(Qt::Vertical, row) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->columnCount(); }
    int rowCount() const override { return grid()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The grid was resized: cells are made anew for the new size.
    void modelChange(QAccessibleTableModelChangeEvent*) override { clearCells(); }

    // The header of a column (Qt::Horizontal) or row (Qt::Vertical), made on
    // first demand; null outside the grid.
    QAccessibleInterface* header(Qt::Orientation orientation, int index) const
    {
        const int count = orientation == Qt::Horizontal ? columnCount() : rowCount();
        if (index < 0 || index >= count)
            return nullptr;
        auto& headers = orientation == Qt::Horizontal ? columnHeaders_ : rowHeaders_;
        return MadeOnDemand(headers, index, [&] { return new HeaderAccessible(grid(), orientation, index); });
    }

protected:
    ~GridAccessible() override { clearCells(); }

private:
    TileGrid* grid() const { return static_cast<TileGrid*>(widget()); }
    void clearCells()
    {
        for (auto* made : {&contents_, &cells_, &columnHeaders_, &rowHeaders_}) {
            const auto ids = std::exchange(*made, {});
            for (const QAccessible::Id id : ids)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    mutable QHash<int, QAccessible::Id> cells_;
    mutable QHash<int, QAccessible::Id> contents_;
    mutable QHash<int, QAccessible::Id> columnHeaders_;
    mutable QHash<int, QAccessible::Id> rowHeaders_;
};

// The grid's own interface.
GridAccessible* TableOf(TileGrid* grid)
{
    return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

QAccessibleInterface* ContentAccessible::parent() const
{
    GridAccessible* table = isValid() ? TableOf(grid_.data()) : nullptr;
    return table ? table->cellAt(row_, column_) : nullptr;
}

QAccessibleInterface* CellAccessible::child(int index) const
{
    GridAccessible* table = index == 0 && isValid() ? TableOf(grid_.data()) : nullptr;
    return table ? table->content(column_, row_) : nullptr;
}

int CellAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* content = dynamic_cast<const ContentAccessible*>(child);
    const bool mine = content && content->grid() == grid_.data() && content->column() == column_
        && content->row() == row_;
    return mine && content->isValid() ? 0 : -1;
}

QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const
{
    GridAccessible* table = isValid() ? TableOf(grid_.data()) : nullptr;
    QAccessibleInterface* header = table ? table->header(Qt::Horizontal, column_) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> CellAccessible::rowHeaderCells() const
{
    GridAccessible* table = isValid() ? TableOf(grid_.data()) : nullptr;
    QAccessibleInterface* header = table ? table->header(Qt::Vertical, row_) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* MakeGridAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("TileGrid") && object && object->isWidgetType())
        return new GridAccessible(static_cast<TileGrid*>(object));
    return nullptr;
}

}  // namespace

void InstallTileGridAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&MakeGridAccessible);
        return true;
    }();
    (void)installed;
}
