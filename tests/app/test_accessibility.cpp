// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns from the main window, and playing by keys alone.
// Accessibility is switched on inside this process, as a screen reader would
// switch it on, and an update handler records the events the window sends.
#include "Application.h"
#include "GameFixtures.h"
#include "LogoMain.h"
#include "SaveGameFile.h"
#include "ScriptedPlayer.h"
#include "TileText.h"
#include "WindowFixtures.h"
#include "WindowTestMain.h"

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <climits>
#include <functional>
#include <memory>
#include <tuple>

Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

struct SentEvent {
    QAccessible::Event type;
    QObject* object;
    int child;
    // The interface an event was built from, for an interface that is no
    // QObject's (a cell's content); null otherwise.
    QAccessibleInterface* target = nullptr;
    // A change of the focused state, and the state when it was sent.
    bool focusChange = false;
    bool focused = false;
    // A sentence for a screen reader to speak (see Announcements).
    bool announcement = false;
};

QList<SentEvent>& SentEvents()
{
    static QList<SentEvent> events;
    return events;
}

// The sentences sent for a screen reader to speak, in order: Qt's own
// announcements where Qt has them, else notifications reported as showing.
QStringList& Announcements()
{
    static QStringList texts;
    return texts;
}

void RecordEvent(QAccessibleEvent* event)
{
    SentEvent sent{event->type(), event->object(), event->child()};
    if (!event->object())
        sent.target = event->accessibleInterface();
    if (event->type() == QAccessible::StateChanged
        && static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().focused) {
        QAccessibleInterface* iface = event->accessibleInterface();
        sent.focusChange = true;
        sent.focused = iface && iface->state().focused;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        Announcements().append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
        sent.announcement = true;
    }
#endif
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (iface && iface->role() == QAccessible::Notification) {
            Announcements().append(iface->text(QAccessible::Name));
            sent.announcement = true;
        }
    }
    SentEvents().append(sent);
}

QString Letter(const TGameState& game, int column, int row)
{
    return QString::fromStdString(game.RackCell(column, row));
}

QList<SentEvent> EventsOf(QAccessible::Event type, const QObject* object)
{
    QList<SentEvent> found;
    for (const SentEvent& event : SentEvents())
        if (event.type == type && event.object == object)
            found.append(event);
    return found;
}

// Where target is the content of one of grid's cells, that cell's index in
// the grid; else -1. The content is its cell's only child.
int ContentIndex(const TileGrid* grid, QAccessibleInterface* target)
{
    QAccessibleInterface* cell = target && !target->object() ? target->parent() : nullptr;
    QAccessibleTableCellInterface* place = cell ? cell->tableCellInterface() : nullptr;
    QAccessibleInterface* table = place ? place->table() : nullptr;
    if (!table || table->object() != grid || cell->childCount() != 1 || cell->child(0) != target)
        return -1;
    return grid->cellIndex(place->columnIndex(), place->rowIndex());
}

// Events of type sent by the contents of grid's cells, as the cells' indexes, in order.
QList<int> ContentEventsOf(QAccessible::Event type, const TileGrid* grid)
{
    QList<int> cells;
    for (const SentEvent& event : SentEvents()) {
        const int index = event.type == type ? ContentIndex(grid, event.target) : -1;
        if (index >= 0)
            cells.append(index);
    }
    return cells;
}

// The cells of a grid whose contents were reported taking the focus (focused
// true) or losing it, in order. A cell itself never takes the focus: an
// event giving it the focus, or taking it away, is a fault. From Qt 6.8 the
// focus goes out as a change of the content's focused state, and a focus
// event inside the grid is a fault: Qt's bridge answers one by reporting the
// grid itself unfocused, and Orca 48 then drops the grid's own focus and
// never names it. Qt 6.4's bridge passes on only focus events.
QList<int> CellFocus(const TileGrid* grid, bool focused = true)
{
    QList<int> cells;
    for (const SentEvent& event : SentEvents()) {
        if (event.object == grid && event.child >= 0 && (event.type == QAccessible::Focus || event.focusChange))
            QTest::qFail(qPrintable(QStringLiteral("cell %1 itself was given the focus").arg(event.child)), __FILE__,
                         __LINE__);
        const int index = ContentIndex(grid, event.target);
        if (index < 0)
            continue;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event.type == QAccessible::Focus)
            QTest::qFail(qPrintable(QStringLiteral("a focus event names the content of cell %1").arg(index)), __FILE__,
                         __LINE__);
        if (event.focusChange && event.focused == focused)
            cells.append(index);
#else
        if (focused && event.type == QAccessible::Focus)
            cells.append(index);
#endif
    }
    return cells;
}

QPlatformAccessibility* PlatformAccessibility()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

QAccessibleInterface* Interface(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QAccessibleTableInterface* Table(TileGrid* grid)
{
    QAccessibleInterface* iface = Interface(grid);
    return iface ? iface->tableInterface() : nullptr;
}

// How many interfaces in Qt's accessibility cache belong to grid: its own, its
// cells' and their contents'. Qt numbers the interfaces it keeps upwards from INT_MAX + 1; a
// widget made now gets a number above every one in use.
int CachedInterfacesOf(const TileGrid* grid)
{
    const QWidget latest;
    const QAccessible::Id last = QAccessible::uniqueId(
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&latest)));
    int count = 0;
    for (QAccessible::Id id = QAccessible::Id(INT_MAX) + 1; id < last; ++id) {
        QAccessibleInterface* iface = QAccessible::accessibleInterface(id);
        if (!iface)
            continue;
        QAccessibleTableCellInterface* cell = iface->tableCellInterface();
        if (!cell && !iface->object() && iface->parent())  // a cell's content
            cell = iface->parent()->tableCellInterface();
        QAccessibleInterface* table = cell ? cell->table() : nullptr;
        if (iface->object() == grid || (table && table->object() == grid))
            ++count;
    }
    return count;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // A screen reader finds each grid as a table of the game's rows and columns, named and described.
    void gridsAreTablesOfTheirSize_data();
    void gridsAreTablesOfTheirSize();
    // A table's row is the game's row: a transposed table would read the board sideways.
    void tableCellIsTheGameCell();

    void cellsHaveTheirColumnAndRowAsHeaders_data();
    void cellsHaveTheirColumnAndRowAsHeaders();
    // Each cell says what it shows, in the words a screen reader speaks.
    void cellNamesSayWhatTheCellShows_data();
    void cellNamesSayWhatTheCellShows();
    // A changed cell is announced; an unchanged one is not.
    void changedCellSendsNameChanged();
    // The hand's name follows the tile in it, and the change is announced.
    void handNameFollowsTheTileInHand();
    // The hand's caption follows the grids' rule: a control byte is not drawn as a line break.
    void handCaptionShowsWhatGridsShow_data();
    void handCaptionShowsWhatGridsShow();
    // Moving the current cell, by key or by press, moves the screen reader to the new cell.
    void currentCellMoveSendsFocusToCell_data();
    void currentCellMoveSendsFocusToCell();
    // Tabbing into a grid lands the screen reader on its current cell.
    void focusEnteringGridFocusesCurrentCell();
    // Every control without text of its own has a name, and the figures are read with their labels.
    void controlsHaveNames_data();
    void controlsHaveNames();
    void figuresAreLabelledByTheirLabels_data();
    void figuresAreLabelledByTheirLabels();
    // Space, Enter, Return and Ctrl+arrows do exactly what the matching press or click does.
    void keysActAsPresses_data();
    void keysActAsPresses();
    // With no assistive technology, a grid makes no interface: a window's grid
    // has only the one Qt makes for its declared name, and none per cell.
    void nothingMadeWhileNoAssistiveTechnology();
    // A cell whose text changes but reads the same ("" and " " are both "empty") sends nothing.
    void cellReadTheSameSendsNoNameChanged();
    // Each play by key or click sends one sentence saying what it did; a play that did nothing sends none.
    void eachPlayIsAnnouncedOnce_data();
    void eachPlayIsAnnouncedOnce();
    // Opening a saved game says its score and tiles left; a cancelled open says nothing.
    void openedGameIsAnnounced();
    // Without an assistive technology no sentence is built or sent.
    void nothingAnnouncedWhileNoAssistiveTechnology();
    // Descriptions say how to play each control by keys; the hints stay as they are.
    void descriptionsGiveTheKeys_data();
    void descriptionsGiveTheKeys();
    // The recount key is the window's own: no other command takes it, and the window's description names it.
    void recountKeyIsUniqueAndDescribed();

private:
    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

void TestAccessibility::initTestCase()
{
    QPlatformAccessibility* accessibility = PlatformAccessibility();
    if (!accessibility)
        QSKIP("this platform offers no accessibility");
    SetUpApplication(*qApp);
    accessibility->setActive(true);
    previousHandler_ = QAccessible::installUpdateHandler(&RecordEvent);
}

void TestAccessibility::cleanupTestCase()
{
    QAccessible::installUpdateHandler(previousHandler_);
    if (QPlatformAccessibility* accessibility = PlatformAccessibility())
        accessibility->setActive(false);
}

void TestAccessibility::init()
{
    SentEvents().clear();
    Announcements().clear();
}

void TestAccessibility::gridsAreTablesOfTheirSize_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("description");
    QTest::newRow("board") << "GameBoard"
                           << "Board" << 16 << 16
                           << "16 columns by 16 rows. The arrow keys, Home, End, Page Up and Page Down move the "
                              "current square; Space picks up the tile there, Enter puts the tile in hand down "
                              "there. Ctrl with an arrow key moves all the words.";
    QTest::newRow("rack") << "Rack"
                          << "Rack" << 6 << 2
                          << "Your tiles, 2 columns by 6 rows. The arrow keys move the current slot; Space picks up "
                             "the tile there, Enter puts the tile in hand back there.";
}

void TestAccessibility::gridsAreTablesOfTheirSize()
{
    QFETCH(QString, grid);
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QString, description);
    TLogoAppForm window;
    auto* widget = window.findChild<TileGrid*>(grid);
    QVERIFY(widget);
    QAccessibleInterface* iface = Interface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Table);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), rows);
    QCOMPARE(table->columnCount(), columns);
    QCOMPARE(iface->childCount(), rows * columns);
    QVERIFY(!table->cellAt(rows, 0));
    QVERIFY(!table->cellAt(0, columns));
    QVERIFY(!iface->child(rows * columns));
    // Every child is a cell that knows its place, its table, and its index,
    // and holds one child, its content, named as the cell and lying where it lies.
    for (int index = 0; index < rows * columns; ++index) {
        QAccessibleInterface* cell = iface->child(index);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QVERIFY(place);
        QCOMPARE(table->cellAt(place->rowIndex(), place->columnIndex()), cell);
        QCOMPARE(iface->indexOfChild(cell), index);
        QCOMPARE(cell->parent(), iface);
        QCOMPARE(place->table(), iface);
        QCOMPARE(cell->childCount(), 1);
        QAccessibleInterface* content = cell->child(0);
        QVERIFY(content);
        QVERIFY(!cell->child(1));
        QCOMPARE(content->parent(), cell);
        QCOMPARE(cell->indexOfChild(content), 0);
        QCOMPARE(ContentIndex(widget, content), index);
        QCOMPARE(content->childCount(), 0);
        QCOMPARE(content->text(QAccessible::Name), cell->text(QAccessible::Name));
        QCOMPARE(content->rect(), cell->rect());
        // No label, text or image: a role of its own, for which a screen reader says no role word.
        QCOMPARE(content->role(), QAccessible::UserRole);
    }
}

void TestAccessibility::tableCellIsTheGameCell()
{
    TLogoAppForm window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Apply([](TGameState& g) {
        g.Board(7, 8) = CellText(1, 'q');
        g.RackCell(1, 4) = CellText(1, 'z');
    });
    QAccessibleTableInterface* board = Table(window.Form().GameBoard);
    QAccessibleTableInterface* rack = Table(window.Form().Rack);
    QVERIFY(board && rack);
    QAccessibleInterface* q = board->cellAt(8, 7);
    QCOMPARE(q->text(QAccessible::Name), QStringLiteral("q"));
    QCOMPARE(q->tableCellInterface()->rowIndex(), 8);
    QCOMPARE(q->tableCellInterface()->columnIndex(), 7);
    QCOMPARE(board->cellAt(7, 8)->text(QAccessible::Name), QStringLiteral("empty"));
    QCOMPARE(rack->cellAt(4, 1)->text(QAccessible::Name), QStringLiteral("z"));
    QCOMPARE(q->child(0)->text(QAccessible::Name), QStringLiteral("q"));
    QCOMPARE(rack->cellAt(4, 1)->child(0)->text(QAccessible::Name), QStringLiteral("z"));
    // The cell lies where the grid draws it on the screen.
    const QRect drawn(window.Form().GameBoard->mapToGlobal(CellCentre(7, 8) - QPoint(16, 16)), QSize(32, 32));
    QCOMPARE(q->rect(), drawn);
    QCOMPARE(Interface(window.Form().GameBoard)->childAt(drawn.center().x(), drawn.center().y()), q);
    QCOMPARE(q->childAt(drawn.center().x(), drawn.center().y()), q->child(0));
}

void TestAccessibility::cellsHaveTheirColumnAndRowAsHeaders_data()
{
    QTest::addColumn<QString>("grid");
    QTest::newRow("board") << "GameBoard";
    QTest::newRow("rack") << "Rack";
}

// A screen reader says a cell's headers when the current cell moves into
// another column or row: each column and row has one, named as the player
// counts them, from 1, the same for every cell of it, and none is a cell.
void TestAccessibility::cellsHaveTheirColumnAndRowAsHeaders()
{
    QFETCH(QString, grid);
    TLogoAppForm window;
    auto* widget = window.findChild<TileGrid*>(grid);
    QVERIFY(widget);
    QAccessibleInterface* iface = Interface(widget);
    QVERIFY(iface);
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            QAccessibleTableCellInterface* cell = table->cellAt(row, column)->tableCellInterface();
            const QList<QAccessibleInterface*> columnHeaders = cell->columnHeaderCells();
            const QList<QAccessibleInterface*> rowHeaders = cell->rowHeaderCells();
            QCOMPARE(columnHeaders.size(), 1);
            QCOMPARE(rowHeaders.size(), 1);
            QAccessibleInterface* columnHeader = columnHeaders.first();
            QAccessibleInterface* rowHeader = rowHeaders.first();
            QCOMPARE(columnHeader->role(), QAccessible::ColumnHeader);
            QCOMPARE(rowHeader->role(), QAccessible::RowHeader);
            QCOMPARE(columnHeader->text(QAccessible::Name), QStringLiteral("column %1").arg(column + 1));
            QCOMPARE(rowHeader->text(QAccessible::Name), QStringLiteral("row %1").arg(row + 1));
            QCOMPARE(table->columnDescription(column), columnHeader->text(QAccessible::Name));
            QCOMPARE(table->rowDescription(row), rowHeader->text(QAccessible::Name));
            QCOMPARE(columnHeader, table->cellAt(0, column)->tableCellInterface()->columnHeaderCells().first());
            QCOMPARE(rowHeader, table->cellAt(row, 0)->tableCellInterface()->rowHeaderCells().first());
            QCOMPARE(columnHeader->parent(), iface);
            QCOMPARE(iface->indexOfChild(columnHeader), -1);
            QCOMPARE(iface->indexOfChild(rowHeader), -1);
        }
    }
    QVERIFY(table->columnDescription(table->columnCount()).isEmpty());
    QVERIFY(table->rowDescription(-1).isEmpty());
}

void TestAccessibility::cellNamesSayWhatTheCellShows_data()
{
    QTest::addColumn<QByteArray>("tile");
    QTest::addColumn<QString>("name");
    QTest::newRow("letter") << QByteArray("q") << "q";
    QTest::newRow("star") << QByteArray("*") << "star";
    QTest::newRow("blank") << QByteArray(" ") << "empty";
    QTest::newRow("untouched cell") << QByteArray() << "empty";
    QTest::newRow("line feed from a file") << QByteArray("\n") << "empty";
    QTest::newRow("ampersand") << QByteArray("&") << "&";
    QTest::newRow("latin-1 byte") << QByteArray("\xe9") << QString(QChar(0xe9));
}

void TestAccessibility::cellNamesSayWhatTheCellShows()
{
    QFETCH(QByteArray, tile);
    QFETCH(QString, name);
    TLogoAppForm window;
    window.Apply([&](TGameState& g) {
        g.StartNewGame(1234);
        g.Board(3, 12) = tile.toStdString();
        g.RackCell(0, 2) = tile.toStdString();
    });
    QCOMPARE(Table(window.Form().GameBoard)->cellAt(12, 3)->text(QAccessible::Name), name);
    QCOMPARE(Table(window.Form().Rack)->cellAt(2, 0)->text(QAccessible::Name), name);
}

void TestAccessibility::changedCellSendsNameChanged()
{
    TLogoAppForm window;
    window.Apply([](TGameState& g) { g.StartNewGame(1234); });
    TileGrid* board = window.Form().GameBoard;
    QAccessibleInterface* cell = Table(board)->cellAt(9, 4);
    SentEvents().clear();

    window.Apply([](TGameState& g) { g.Board(4, 9) = CellText(1, 'k'); });

    const QList<SentEvent> named = EventsOf(QAccessible::NameChanged, board);
    QCOMPARE(named.size(), 1);
    QCOMPARE(named[0].child, board->cellIndex(4, 9));
    QCOMPARE(Interface(board)->child(named[0].child), cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("k"));
    // Its content, named the same, says so too.
    QCOMPARE(ContentEventsOf(QAccessible::NameChanged, board), QList<int>{board->cellIndex(4, 9)});
    QCOMPARE(cell->child(0)->text(QAccessible::Name), QStringLiteral("k"));
    QVERIFY(EventsOf(QAccessible::NameChanged, window.Form().Rack).isEmpty());
    QVERIFY(ContentEventsOf(QAccessible::NameChanged, window.Form().Rack).isEmpty());
}

void TestAccessibility::handNameFollowsTheTileInHand()
{
    auto window = ShownWindow();
    const auto& ui = window->Form();
    window->Apply([](TGameState& g) {
        g.StartNewGame(1234);
        g.RackCell(1, 3) = CellText(1, 'q');
    });
    QCOMPARE(Interface(ui.MovingTile)->text(QAccessible::Name), QStringLiteral("Tile in hand: empty"));
    SentEvents().clear();

    QTest::mouseClick(ui.Rack, Qt::LeftButton, {}, CellCentre(1, 3));

    QCOMPARE(window->Game().MovingTile, "q");
    QCOMPARE(Interface(ui.MovingTile)->text(QAccessible::Name), QStringLiteral("Tile in hand: q"));
    QVERIFY(!EventsOf(QAccessible::NameChanged, ui.MovingTile).isEmpty());

    window->Apply([](TGameState& g) { g.MovingTile = CellText(1, '*'); });
    QCOMPARE(Interface(ui.MovingTile)->text(QAccessible::Name), QStringLiteral("Tile in hand: star"));
}

void TestAccessibility::handCaptionShowsWhatGridsShow_data()
{
    QTest::addColumn<QByteArray>("tile");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("letter") << QByteArray("q") << "q"
                            << "Tile in hand: q";
    QTest::newRow("blank") << QByteArray(" ") << " "
                           << "Tile in hand: empty";
    QTest::newRow("line feed") << QByteArray("\n") << ""
                               << "Tile in hand: empty";
    QTest::newRow("escape") << QByteArray("\x1b") << ""
                            << "Tile in hand: empty";
    QTest::newRow("ampersand") << QByteArray("&") << "&&"
                               << "Tile in hand: &";
}

void TestAccessibility::handCaptionShowsWhatGridsShow()
{
    QFETCH(QByteArray, tile);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    TLogoAppForm window;
    window.Apply([&](TGameState& g) { g.MovingTile = tile.toStdString(); });
    QCOMPARE(window.Form().MovingTile->text(), caption);
    QCOMPARE(window.Form().MovingTile->accessibleName(), name);
}

void TestAccessibility::currentCellMoveSendsFocusToCell_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QPoint>("target");
    QTest::newRow("board, Right key") << "GameBoard"
                                      << "key" << QPoint(1, 0);
    QTest::newRow("board, left press") << "GameBoard"
                                       << "press" << QPoint(7, 8);
    QTest::newRow("rack, Down key") << "Rack"
                                    << "key" << QPoint(0, 1);
    QTest::newRow("rack, left press") << "Rack"
                                      << "press" << QPoint(1, 5);
}

void TestAccessibility::currentCellMoveSendsFocusToCell()
{
    QFETCH(QString, grid);
    QFETCH(QString, how);
    QFETCH(QPoint, target);
    auto window = ShownWindow();
    auto* widget = window->findChild<TileGrid*>(grid);
    widget->setFocus();
    QVERIFY(widget->hasFocus());
    SentEvents().clear();

    if (how == "key")
        QTest::keyClick(widget, target.x() > 0 ? Qt::Key_Right : Qt::Key_Down);
    else
        QTest::mouseClick(widget, Qt::LeftButton, {}, CellCentre(target.x(), target.y()));

    QCOMPARE(QPoint(widget->currentColumn(), widget->currentRow()), target);
    QCOMPARE(CellFocus(widget), QList<int>{widget->cellIndex(target.x(), target.y())});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(CellFocus(widget, false), QList<int>{widget->cellIndex(0, 0)});
#endif
    QAccessibleInterface* cell = Table(widget)->cellAt(target.y(), target.x());
    QCOMPARE(Interface(widget)->focusChild(), cell->child(0));
    QVERIFY(cell->child(0)->state().focused);
    QVERIFY(!Table(widget)->cellAt(0, 0)->child(0)->state().focused);
    // The current cell is a focus, not a selection: no cell is selectable or
    // selected and the table has no selected cell. Otherwise a screen reader
    // says "not selected" for every other cell it reads, and Orca 48 lands on
    // a selected cell without naming the table.
    QVERIFY(Table(widget)->selectedCells().isEmpty());
    QCOMPARE(Table(widget)->selectedCellCount(), 0);
    // The focus is the content's alone: a screen reader whose focus is a
    // cell reads the cell's whole row on each move into another row.
    for (int index = 0; index < Interface(widget)->childCount(); ++index) {
        QAccessibleInterface* each = Interface(widget)->child(index);
        const QAccessible::State state = each->state();
        QVERIFY2(!state.focusable && !state.focused && !state.selectable && !state.selected,
                 qPrintable(QString::number(index)));
        const QAccessible::State content = each->child(0)->state();
        QVERIFY2(content.focusable && content.focused == (each == cell) && !content.selectable && !content.selected,
                 qPrintable(QString::number(index)));
    }
    QVERIFY(EventsOf(QAccessible::Selection, widget).isEmpty());
}

void TestAccessibility::focusEnteringGridFocusesCurrentCell()
{
    auto window = ShownWindow();
    const auto& ui = window->Form();
    ui.Rack->setCurrentCell(1, 2);
    ui.MovingTile->setFocus();
    SentEvents().clear();

    QTest::keyClick(ui.MovingTile, Qt::Key_Tab);
    QCoreApplication::processEvents();

    QVERIFY(ui.Rack->hasFocus());
    // The grid itself takes the focus, then its current cell.
    const QList<SentEvent> focus = EventsOf(QAccessible::Focus, ui.Rack);
    QVERIFY(!focus.isEmpty());
    QCOMPARE(focus.first().child, -1);
    QCOMPARE(CellFocus(ui.Rack), QList<int>{ui.Rack->cellIndex(1, 2)});
    QCOMPARE(Interface(ui.Rack)->focusChild(), Table(ui.Rack)->cellAt(2, 1)->child(0));
    QVERIFY(Table(ui.Rack)->cellAt(2, 1)->child(0)->state().focused);
    QVERIFY(!Table(ui.GameBoard)->cellAt(0, 0)->child(0)->state().focused);
    QVERIFY(!Interface(ui.GameBoard)->focusChild());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Leaving, the cell reports its focus gone.
    QTest::keyClick(ui.Rack, Qt::Key_Tab);
    QVERIFY(!ui.Rack->hasFocus());
    QCOMPARE(CellFocus(ui.Rack, false), QList<int>{ui.Rack->cellIndex(1, 2)});
    QVERIFY(!Table(ui.Rack)->cellAt(2, 1)->child(0)->state().focused);
#endif
}

void TestAccessibility::controlsHaveNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("up") << "UpButton"
                        << "Move up";
    QTest::newRow("down") << "DownButton"
                          << "Move down";
    QTest::newRow("left") << "LeftButton"
                          << "Move left";
    QTest::newRow("right") << "RightButton"
                           << "Move right";
    QTest::newRow("hand") << "MovingTile"
                          << "Tile in hand: empty";
    QTest::newRow("board") << "GameBoard"
                           << "Board";
    QTest::newRow("rack") << "Rack"
                          << "Rack";
}

void TestAccessibility::controlsHaveNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    TLogoAppForm window;
    auto* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(Interface(widget)->text(QAccessible::Name), name);
}

void TestAccessibility::figuresAreLabelledByTheirLabels_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("label");
    QTest::newRow("score") << "ScoreBox"
                           << "Score";
    QTest::newRow("tiles left") << "TilesLeft"
                                << "Tiles Left";
}

void TestAccessibility::figuresAreLabelledByTheirLabels()
{
    QFETCH(QString, figure);
    QFETCH(QString, label);
    TLogoAppForm window;
    QAccessibleInterface* iface = Interface(window.findChild<QWidget*>(figure));
    QVERIFY(iface);
    QStringList labels;
    for (const auto& [other, relation] : iface->relations(QAccessible::Label))
        labels.append(other->text(QAccessible::Name));
    QCOMPARE(labels, QStringList{label});
}

void TestAccessibility::keysActAsPresses_data()
{
    // A key on the focused control against what a mouse does to the same game.
    QTest::addColumn<QString>("focus");  // the grid (or "board" for window keys) that has the focus
    QTest::addColumn<QPoint>("current");  // its current cell
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("mouse");  // "left", "right" on the current cell, or an arrow button
    QTest::addColumn<QByteArray>("hand");
    QTest::addColumn<QPoint>("edgeTile");  // a board tile placed before, (-1, -1) for none
    QTest::addColumn<bool>("changes");
    QTest::addColumn<bool>("refused");

    const QPoint none(-1, -1);
    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("Space picks up from the rack")
        << "Rack" << QPoint(1, 2) << int(Qt::Key_Space) << plain << "left" << QByteArray(" ") << none << true << false;
    QTest::newRow("Space with a full hand does nothing")
        << "Rack" << QPoint(1, 2) << int(Qt::Key_Space) << plain << "left" << QByteArray("q") << none << false << false;
    QTest::newRow("Space picks up from the board") << "GameBoard" << QPoint(6, 6) << int(Qt::Key_Space) << plain
                                                   << "left" << QByteArray(" ") << QPoint(6, 6) << true << false;
    QTest::newRow("Enter puts down on the board")
        << "GameBoard" << QPoint(7, 8) << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "right"
        << QByteArray("q") << none << true << false;
    QTest::newRow("Return puts down on the board") << "GameBoard" << QPoint(0, 15) << int(Qt::Key_Return) << plain
                                                   << "right" << QByteArray("q") << none << true << false;
    QTest::newRow("Return on a rack letter does nothing") << "Rack" << QPoint(0, 0) << int(Qt::Key_Return) << plain
                                                          << "right" << QByteArray("q") << none << false << false;
    QTest::newRow("Return on a star slot does nothing") << "Rack" << QPoint(1, 5) << int(Qt::Key_Return) << plain
                                                        << "right" << QByteArray("q") << none << false << false;
    QTest::newRow("Ctrl+Up shifts up") << "GameBoard" << QPoint(3, 3) << int(Qt::Key_Up) << ctrl << "UpButton"
                                       << QByteArray(" ") << QPoint(5, 5) << true << false;
    QTest::newRow("Ctrl+Down shifts down") << "GameBoard" << QPoint(3, 3) << int(Qt::Key_Down) << ctrl << "DownButton"
                                           << QByteArray(" ") << QPoint(5, 5) << true << false;
    QTest::newRow("Ctrl+Left shifts left") << "Rack" << QPoint(1, 1) << int(Qt::Key_Left) << ctrl << "LeftButton"
                                           << QByteArray(" ") << QPoint(5, 5) << true << false;
    QTest::newRow("Ctrl+Right shifts right") << "GameBoard" << QPoint(3, 3) << int(Qt::Key_Right) << ctrl
                                             << "RightButton" << QByteArray(" ") << QPoint(5, 5) << true << false;
    QTest::newRow("Ctrl+Up refused at the top row") << "GameBoard" << QPoint(3, 3) << int(Qt::Key_Up) << ctrl
                                                    << "UpButton" << QByteArray(" ") << QPoint(9, 0) << false << true;
    QTest::newRow("Ctrl+Right refused at the right column")
        << "Rack" << QPoint(0, 0) << int(Qt::Key_Right) << ctrl << "RightButton" << QByteArray(" ") << QPoint(15, 2)
        << false << true;
}

void TestAccessibility::keysActAsPresses()
{
    QFETCH(QString, focus);
    QFETCH(QPoint, current);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, mouse);
    QFETCH(QByteArray, hand);
    QFETCH(QPoint, edgeTile);
    QFETCH(bool, changes);
    QFETCH(bool, refused);

    // Both windows hold the same game; one is played by key, the other by mouse.
    const auto prepare = [&](TLogoAppForm& window) {
        window.Apply([&](TGameState& g) {
            g.StartNewGame(1234);
            g.MovingTile = hand.toStdString();
            if (edgeTile.x() >= 0)
                g.Board(edgeTile.x(), edgeTile.y()) = CellText(1, 'w');
        });
    };

    TScriptedPlayer keyPlayer;
    keyPlayer.answer = BoxButton::Ok;
    TGameState byKey;
    {
        auto window = ShownWindow(&keyPlayer);
        prepare(*window);
        auto* grid = window->findChild<TileGrid*>(focus);
        grid->setCurrentCell(current.x(), current.y());
        grid->setFocus();
        const auto before = Snapshot(window->Game());
        QTest::keyClick(grid, Qt::Key(key), modifiers);
        byKey = window->Game();
        QCOMPARE(Snapshot(byKey) != before, changes);
        // A key that acts never moves the current cell.
        QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), current);
    }

    TScriptedPlayer mousePlayer;
    mousePlayer.answer = BoxButton::Ok;
    TGameState byMouse;
    {
        auto window = ShownWindow(&mousePlayer);
        prepare(*window);
        if (mouse == "left" || mouse == "right")
            QTest::mouseClick(window->findChild<TileGrid*>(focus), mouse == "left" ? Qt::LeftButton : Qt::RightButton,
                              {}, CellCentre(current.x(), current.y()));
        else
            QTest::mouseClick(window->findChild<QPushButton*>(mouse), Qt::LeftButton);
        byMouse = window->Game();
    }

    QCOMPARE(Snapshot(byKey), Snapshot(byMouse));
    const auto texts = [](const TScriptedPlayer& player) {
        QStringList asked;
        for (const AskedBox& box : player.boxes)
            asked << box.text;
        return asked;
    };
    QCOMPARE(texts(keyPlayer), texts(mousePlayer));
    QCOMPARE(keyPlayer.boxes.size(), refused ? 1 : 0);
}

void TestAccessibility::nothingMadeWhileNoAssistiveTechnology()
{
    QPlatformAccessibility* accessibility = PlatformAccessibility();
    accessibility->setActive(false);
    const auto reactivate = qScopeGuard([accessibility] { accessibility->setActive(true); });
    // Qt makes a widget's interface itself once it is shown or named; what
    // the grid does of its own (resizing, texts, keys, presses) makes none.
    {
        TileGrid grid;
        grid.setColumnCount(3);
        grid.setRowCount(4);
        grid.resize(grid.sizeHint());
        grid.setCellText(1, 1, QStringLiteral("q"));
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::mouseClick(&grid, Qt::LeftButton, {}, CellCentre(2, 3));
        QCoreApplication::processEvents();
        QCOMPARE(CachedInterfacesOf(&grid), 0);
    }
    auto window = ShownWindow();
    const auto& ui = window->Form();
    window->Apply([](TGameState& g) { g.StartNewGame(1234); });
    QTest::keyClick(ui.GameBoard, Qt::Key_Right);
    QTest::keyClick(ui.GameBoard, Qt::Key_Space);
    QTest::keyClick(ui.GameBoard, Qt::Key_Tab);
    QTest::mouseClick(ui.Rack, Qt::LeftButton, {}, CellCentre(1, 1));
    ui.GameBoard->setFocus();
    QTest::keyClick(ui.GameBoard, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(CachedInterfacesOf(ui.GameBoard), 1);
    QCOMPARE(CachedInterfacesOf(ui.Rack), 1);

    // Asked for, a cell is made, then its content, and they go with the window.
    accessibility->setActive(true);
    QCOMPARE(Interface(ui.GameBoard)->child(5)->text(QAccessible::Name), QStringLiteral("empty"));
    QCOMPARE(CachedInterfacesOf(ui.GameBoard), 2);
    QCOMPARE(Interface(ui.GameBoard)->child(5)->child(0)->text(QAccessible::Name), QStringLiteral("empty"));
    QCOMPARE(CachedInterfacesOf(ui.GameBoard), 3);
    const TileGrid* board = ui.GameBoard;
    window.reset();
    QCOMPARE(CachedInterfacesOf(board), 0);
}

void TestAccessibility::cellReadTheSameSendsNoNameChanged()
{
    TLogoAppForm window;
    TileGrid* board = window.Form().GameBoard;
    QCOMPARE(Table(board)->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("empty"));
    SentEvents().clear();

    // Every square goes from the untouched text to the blank, both "empty".
    window.Apply([](TGameState& g) { g.StartNewGame(1234); });
    QVERIFY(EventsOf(QAccessible::NameChanged, board).isEmpty());
    QVERIFY(ContentEventsOf(QAccessible::NameChanged, board).isEmpty());
    // Twelve rack slots go from "empty" to a letter or a star.
    QCOMPARE(EventsOf(QAccessible::NameChanged, window.Form().Rack).size(), 12);
    QCOMPARE(ContentEventsOf(QAccessible::NameChanged, window.Form().Rack).size(), 12);
}

void TestAccessibility::eachPlayIsAnnouncedOnce_data()
{
    // After a new game of seed 1234 with the changes given, one play; the
    // sentence it sends ("" for none). "$0,0" in a sentence stands for the
    // letter that rack slot (0, 0) holds after the play, "^0,0" for the one it
    // held before, "$dealt" for the working slots' letters row by row.
    QTest::addColumn<QString>(
        "play");  // "key" on the focused grid, "tap" a finger on it, "click" a button, "score" click
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QByteArray>("hand");
    QTest::addColumn<QList<QPoint>>("boardTiles");  // letters "w" placed before
    QTest::addColumn<QList<QPoint>>("emptySlots");  // rack slots made blank before
    QTest::addColumn<QString>("sentence");

    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const QList<QPoint> none;
    QTest::newRow("Space picks up a letter from the rack") << "key"
                                                           << "Rack" << QPoint(1, 2) << int(Qt::Key_Space) << plain
                                                           << QByteArray(" ") << none << none << "Picked up ^1,2.";
    QTest::newRow("Space picks up a star") << "key"
                                           << "Rack" << QPoint(0, 5) << int(Qt::Key_Space) << plain << QByteArray(" ")
                                           << none << none << "Picked up star.";
    QTest::newRow("Space picks up from the board")
        << "key"
        << "GameBoard" << QPoint(4, 6) << int(Qt::Key_Space) << plain << QByteArray(" ") << QList<QPoint>{{4, 6}}
        << none << "Picked up w.";
    QTest::newRow("Return puts down on the board, counted from 1")
        << "key"
        << "GameBoard" << QPoint(7, 8) << int(Qt::Key_Return) << plain << QByteArray("q") << none << none
        << "On the board, column 8, row 9, put down q.";
    QTest::newRow("Return puts down in the last square")
        << "key"
        << "GameBoard" << QPoint(15, 15) << int(Qt::Key_Return) << plain << QByteArray("*") << none << none
        << "On the board, column 16, row 16, put down star.";
    QTest::newRow("Enter puts back on the rack")
        << "key"
        << "Rack" << QPoint(1, 3) << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << QByteArray("z")
        << none << QList<QPoint>{{1, 3}} << "On the rack, column 2, row 4, put down z.";
    QTest::newRow("Space with a full hand says nothing")
        << "key"
        << "Rack" << QPoint(0, 0) << int(Qt::Key_Space) << plain << QByteArray("q") << none << none << "";
    QTest::newRow("Return on a taken square says nothing")
        << "key"
        << "GameBoard" << QPoint(4, 6) << int(Qt::Key_Return) << plain << QByteArray("q") << QList<QPoint>{{4, 6}}
        << none << "";
    QTest::newRow("Ctrl+Up moves the words up")
        << "key"
        << "GameBoard" << QPoint(0, 0) << int(Qt::Key_Up) << ctrl << QByteArray(" ") << QList<QPoint>{{5, 5}} << none
        << "Moved all the words up.";
    QTest::newRow("Ctrl+Down moves the words down")
        << "key"
        << "GameBoard" << QPoint(0, 0) << int(Qt::Key_Down) << ctrl << QByteArray(" ") << QList<QPoint>{{5, 5}} << none
        << "Moved all the words down.";
    QTest::newRow("Ctrl+Left moves the words left")
        << "key"
        << "Rack" << QPoint(0, 0) << int(Qt::Key_Left) << ctrl << QByteArray(" ") << QList<QPoint>{{5, 5}} << none
        << "Moved all the words left.";
    QTest::newRow("Ctrl+Right moves the words right")
        << "key"
        << "GameBoard" << QPoint(0, 0) << int(Qt::Key_Right) << ctrl << QByteArray(" ") << QList<QPoint>{{5, 5}} << none
        << "Moved all the words right.";
    QTest::newRow("a refused shift says nothing: its box says why")
        << "key"
        << "GameBoard" << QPoint(0, 0) << int(Qt::Key_Up) << ctrl << QByteArray(" ") << QList<QPoint>{{9, 0}} << none
        << "";
    QTest::newRow("Get Tiles says the letters drawn, row by row")
        << "click"
        << "BitBtn1" << QPoint() << 0 << plain << QByteArray(" ") << QList<QPoint>{{3, 3}, {3, 4}}
        << QList<QPoint>{{1, 2}, {0, 4}} << "Drew $1,2, and $0,4. Tiles left: 86. Score: 2.";
    QTest::newRow("Get Tiles with a full rack") << "click"
                                                << "BitBtn1" << QPoint() << 0 << plain << QByteArray(" ") << none
                                                << none << "No tiles drawn. Tiles left: 88. Score: 0.";
    QTest::newRow("Ctrl+R recounts") << "key"
                                     << "GameBoard" << QPoint(0, 0) << int(Qt::Key_R) << ctrl << QByteArray(" ")
                                     << QList<QPoint>{{3, 3}, {4, 3}, {4, 4}} << none << "Score: 4. Tiles left: 88.";
    QTest::newRow("a click on the score recounts")
        << "score"
        << "ScoreBox" << QPoint() << 0 << plain << QByteArray(" ") << QList<QPoint>{{3, 3}, {4, 3}} << none
        << "Score: 2. Tiles left: 88.";
    QTest::newRow("Ctrl+N and Yes deal a new game")
        << "key"
        << "GameBoard" << QPoint(0, 0) << int(Qt::Key_N) << ctrl << QByteArray(" ") << none << none
        << "New game. Dealt $dealt. Tiles left: 88.";
    // A finger's plays are said as the mouse's.
    QTest::newRow("a tap picks up from the rack")
        << "tap"
        << "Rack" << QPoint(1, 2) << 0 << plain << QByteArray(" ") << none << none << "Picked up ^1,2.";
    QTest::newRow("a tap puts down on the board") << "tap"
                                                  << "GameBoard" << QPoint(7, 8) << 0 << plain << QByteArray("q")
                                                  << none << none << "On the board, column 8, row 9, put down q.";
    QTest::newRow("a tap on a taken square says nothing")
        << "tap"
        << "GameBoard" << QPoint(4, 6) << 0 << plain << QByteArray("q") << QList<QPoint>{{4, 6}} << none << "";
}

void TestAccessibility::eachPlayIsAnnouncedOnce()
{
    QFETCH(QString, play);
    QFETCH(QString, focus);
    QFETCH(QPoint, current);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QByteArray, hand);
    QFETCH(QList<QPoint>, boardTiles);
    QFETCH(QList<QPoint>, emptySlots);
    QFETCH(QString, sentence);

    TScriptedPlayer player;
    player.answer = key == Qt::Key_N ? BoxButton::Yes : BoxButton::Ok;
    auto window = ShownWindow(&player);
    window->Apply([&](TGameState& g) {
        g.StartNewGame(1234);
        g.MovingTile = hand.toStdString();
        for (const QPoint tile : boardTiles)
            g.Board(tile.x(), tile.y()) = CellText(1, 'w');
        for (const QPoint slot : emptySlots)
            g.RackCell(slot.x(), slot.y()) = Blank;
    });
    SentEvents().clear();
    Announcements().clear();
    const TGameState before = window->Game();

    if (play == "key") {
        auto* grid = window->findChild<TileGrid*>(focus);
        grid->setCurrentCell(current.x(), current.y());
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key(key), modifiers);
    } else if (play == "tap") {
        static QPointingDevice* const touchScreen = QTest::createTouchDevice();
        auto* grid = window->findChild<TileGrid*>(focus);
        QTest::touchEvent(window.get(), touchScreen).press(0, CellCentre(current.x(), current.y()), grid);
        QTest::touchEvent(window.get(), touchScreen).release(0, CellCentre(current.x(), current.y()), grid);
    } else if (play == "click") {
        QTest::mouseClick(window->findChild<QPushButton*>(focus), Qt::LeftButton);
    } else {
        QTest::mouseClick(window->Form().ScoreBox, Qt::LeftButton);
    }

    const TGameState& game = window->Game();
    for (int c = 0; c < TGameState::RackColumns; ++c)
        for (int r = 0; r < TGameState::RackRows; ++r) {
            sentence.replace(QStringLiteral("$%1,%2").arg(c).arg(r), Letter(game, c, r));
            sentence.replace(QStringLiteral("^%1,%2").arg(c).arg(r), Letter(before, c, r));
        }
    QStringList dealt;
    for (int r = 0; r < TGameState::WorkingRows; ++r)
        for (int c = 0; c < TGameState::RackColumns; ++c)
            dealt << Letter(game, c, r);
    sentence.replace(QStringLiteral("$dealt"), dealt.mid(0, 9).join(QStringLiteral(", ")) + ", and " + dealt.last());
    QCOMPARE(Announcements(), sentence.isEmpty() ? QStringList() : QStringList{sentence});
    // The sentence follows the redraw, so a screen reader that reads a cell
    // or a display on hearing it finds it already changed.
    qsizetype said = -1;
    qsizetype lastChange = -1;
    for (qsizetype i = 0; i < SentEvents().size(); ++i) {
        if (SentEvents()[i].announcement)
            said = i;
        else if (SentEvents()[i].type == QAccessible::NameChanged)
            lastChange = i;
    }
    QVERIFY2(said > lastChange || sentence.isEmpty(), "the sentence was sent before the window was redrawn");
}

void TestAccessibility::openedGameIsAnnounced()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("game.tsg"));
    TGameState saved;
    saved.StartNewGame(99);
    saved.GetTiles();
    saved.Board(2, 2) = CellText(1, 'a');
    saved.Board(2, 3) = CellText(1, 'b');
    for (int i = 0; i < 3; ++i)
        saved.DrawTile();
    saved.TilesDrawn += 3;
    QVERIFY(SaveGameFile(saved, path).Ok);

    TScriptedPlayer player;
    auto window = ShownWindow(&player);
    window->Form().FileOpen1->trigger();  // cancelled: nothing opened, nothing said
    QVERIFY(Announcements().isEmpty());

    player.openName = path;
    window->Form().FileOpen1->trigger();
    QCOMPARE(window->Game().TilesDrawn, 13);
    QCOMPARE(Announcements(), QStringList{QStringLiteral("Game opened. Score: 2. Tiles left: 85.")});
}

void TestAccessibility::nothingAnnouncedWhileNoAssistiveTechnology()
{
    QPlatformAccessibility* accessibility = PlatformAccessibility();
    accessibility->setActive(false);
    const auto reactivate = qScopeGuard([accessibility] { accessibility->setActive(true); });
    TScriptedPlayer player;
    player.answer = BoxButton::Yes;
    auto window = ShownWindow(&player);
    const auto& ui = window->Form();
    QTest::keyClick(ui.GameBoard, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(window->Game().TilesDrawn, 10);
    ui.Rack->setFocus();
    QTest::keyClick(ui.Rack, Qt::Key_Space);
    ui.GameBoard->setFocus();
    QTest::keyClick(ui.GameBoard, Qt::Key_Return);
    QTest::keyClick(ui.GameBoard, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(ui.GameBoard, Qt::Key_R, Qt::ControlModifier);
    QTest::mouseClick(ui.BitBtn1, Qt::LeftButton);
    QVERIFY(!IsBlank(window->Game().Board(1, 0)));  // the plays happened
    QCOMPARE(window->Game().TilesDrawn, 11);
    QVERIFY(Announcements().isEmpty());
    // Qt 6.8 reports the widgets it shows whatever listens; a notification of
    // ours is no widget, so every object shown must be one.
    for (const SentEvent& event : SentEvents())
        QVERIFY(event.type != QAccessible::ObjectShow || qobject_cast<QWidget*>(event.object));
}

void TestAccessibility::descriptionsGiveTheKeys_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("board") << "GameBoard"
                           << "Playing board. Right click to place a letter from the temporary storage"
                           << QStringList{"arrow keys", "Space", "Enter", "Ctrl"};
    QTest::newRow("rack") << "Rack"
                          << "Working tiles, Left click to select a letter for the temporary storage"
                          << QStringList{"arrow keys", "Space", "Enter"};
    QTest::newRow("hand") << "MovingTile"
                          << "Temporary letter storage" << QStringList{"Space", "Enter"};
    QTest::newRow("Get Tiles") << "BitBtn1"
                               << "Get more random tiles and recalculate the score" << QStringList{"Space"};
    QTest::newRow("New Game") << "Button1"
                              << "Clear the board and start a new game" << QStringList{"Space", "Ctrl+N"};
    QTest::newRow("score") << "ScoreBox"
                           << "Click to recalculate the score" << QStringList{"Ctrl+R"};
    QTest::newRow("tiles left") << "TilesLeft"
                                << "Shows the number of tiles left to be played" << QStringList{"Ctrl+R"};
}

void TestAccessibility::descriptionsGiveTheKeys()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    QFETCH(QStringList, keys);
    TLogoAppForm window;
    auto* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), hint);
    const QString description = Interface(widget)->text(QAccessible::Description);
    for (const QString& key : keys)
        QVERIFY2(description.contains(key), qPrintable(description));
}

void TestAccessibility::recountKeyIsUniqueAndDescribed()
{
    TLogoAppForm window;
    const QKeySequence recount = window.Form().RecountKey->shortcut();
    QCOMPARE(recount, QKeySequence(Qt::CTRL | Qt::Key_R));
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (action != window.Form().RecountKey)
            QVERIFY2(action->shortcut() != recount, qPrintable(action->objectName()));
    }
    QVERIFY(Interface(&window)->text(QAccessible::Description).contains(recount.toString()));
}

TESSELO_WINDOW_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
