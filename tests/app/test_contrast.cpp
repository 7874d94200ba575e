// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Colours.h"
#include "FontDialog.h"
#include "Fonts.h"
#include "HowToPlay.h"
#include "LogoMain.h"
#include "WindowFixtures.h"
#include "WindowTestMain.h"
#include "about.h"
#include "ui_FontDialog.h"
#include "ui_HowToPlay.h"
#include "ui_about.h"

#include <QAbstractButton>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>

#include <cmath>
#include <map>
#include <optional>

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Measured {
    QRgb face;
    QRgb text;
    double ratio;
};

// The face is the commonest colour of the area; the text (or glyph) is the
// pixel that stands out most from it.
Measured Measure(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb face = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            face = colour;
        }
    }
    Measured measured{face, face, 1.0};
    for (const auto& [colour, count] : counts) {
        const double ratio = Contrast(colour, face);
        if (ratio > measured.ratio)
            measured = {face, colour, ratio};
    }
    return measured;
}

QPalette DarkPalette()
{
    QPalette dark(QColor(62, 62, 62), QColor(45, 45, 45));  // button, window
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// The palette of a test row: "light" (the style's own), "dark", or the desktop's as it is.
void UsePalette(const QString& palette)
{
    if (palette == QLatin1String("light"))
        QApplication::setPalette(QApplication::style()->standardPalette());
    else if (palette == QLatin1String("dark"))
        QApplication::setPalette(DarkPalette());
}

// A pair the window's declaration names outright, kept even below 4.5:1: it
// must still be drawn as declared, whatever the desktop's palette.
struct DeclaredPair {
    QRgb text;
    QRgb face;
    const char* why;
};

const std::map<QString, DeclaredPair>& DeclaredPairs()
{
    static const std::map<QString, DeclaredPair> pairs{
        {QStringLiteral("Label1"), {clSilver, clTeal, "silver caption on the teal window"}},
        {QStringLiteral("Label2"), {clSilver, clTeal, "silver caption on the teal window"}},
        {QStringLiteral("Label3"), {clSilver, clTeal, "silver letters line on the teal window"}},
        {QStringLiteral("Rack"), {clRed, clBtnHighlight, "red tile letters on the white cells"}},
        {QStringLiteral("MovingTile"), {clRed, clBtnFace, "red tile letter on the button face"}},
        {QStringLiteral("ScoreBox"), {clWindowText, clBackground, "window text on the desktop colour"}},
        {QStringLiteral("TilesLeft"), {clWindowText, clBackground, "window text on the desktop colour"}},
        {QStringLiteral("ProductName"), {clGreen, clBtnFace, "green product name on the button face"}},
    };
    return pairs;
}

}  // namespace

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Declared black text on a face the desktop chose is unreadable on a dark
    // desktop: every text and glyph is drawn at 4.5:1 or better under every
    // palette, except the pairs the windows declare outright, which keep
    // exactly their declared contrast.
    void textsReadableUnderEveryPalette_data();
    void textsReadableUnderEveryPalette();
    // The font dialog's sample shows the tile colour on the cells' white, not
    // on the desktop's face, also after a choice changed its font and colour.
    void fontSampleOnTheCellsWhite();
    // The frame that shows where a dragged tile would land stands out at 3:1
    // or better (what a control's marks need) from the cell and its grid
    // lines under every palette, on the grid's current cell too, which it
    // would otherwise share with the desktop's selection colour.
    void dropMarkStandsOutUnderEveryPalette_data();
    void dropMarkStandsOutUnderEveryPalette();

private:
    QPalette desktop_;
};

void TestContrast::initTestCase()
{
    InstallFontSubstitutes();
    desktop_ = QApplication::palette();
}

void TestContrast::cleanup() { QApplication::setPalette(desktop_); }

void TestContrast::textsReadableUnderEveryPalette_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("control");
    const QStringList controls{
        QStringLiteral("ScoreBox"),         QStringLiteral("Label2"),       QStringLiteral("BitBtn1"),
        QStringLiteral("TilesLeft"),        QStringLiteral("Label1"),       QStringLiteral("Button1"),
        QStringLiteral("Label3"),           QStringLiteral("Rack"),         QStringLiteral("MovingTile"),
        QStringLiteral("UpButton"),         QStringLiteral("DownButton"),   QStringLiteral("LeftButton"),
        QStringLiteral("RightButton"),      QStringLiteral("ProductName"),  QStringLiteral("Version"),
        QStringLiteral("Copyright"),        QStringLiteral("Comments"),     QStringLiteral("OKButton"),
        QStringLiteral("HowToPlayHeading"), QStringLiteral("HowToPlayText")};
    for (const char* palette : {"desktop", "light", "dark"}) {
        for (const QString& control : controls)
            QTest::addRow("%s, %s", palette, qPrintable(control)) << QString::fromLatin1(palette) << control;
    }
}

void TestContrast::textsReadableUnderEveryPalette()
{
    QFETCH(QString, palette);
    QFETCH(QString, control);
    UsePalette(palette);

    TLogoAppForm window;
    // A game in progress with a tile in hand, so the rack, the hand and the
    // letters line show text.
    window.Apply([](TGameState& game) {
        game.StartNewGame(1234);
        game.DoRackTiles(MouseButton::Left, 0, 1);
    });
    TAboutBox about;
    const HiddenAtScopeEnd hideWindow(window);
    const HiddenAtScopeEnd hideAbout(about);
    window.show();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QWidget* widget = window.findChild<QWidget*>(control);
    QWidget* form = window.Form().Client;
    THowToPlay help(window);
    const HiddenAtScopeEnd hideHelp(help);
    if (control.startsWith(QLatin1String("HowToPlay"))) {
        // The help's text on the desktop's own base colour: its heading, and
        // the line at the top of the second paragraph.
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QTextBrowser& text = *help.Form().Text;
        text.setCursorWidth(0);  // the caret is no text
        const QImage image = text.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTextCursor cursor(text.document());
        if (control == QLatin1String("HowToPlayText"))
            cursor.movePosition(QTextCursor::NextBlock);
        const QRect line = text.cursorRect(cursor);
        const QRect area(0, line.top(), text.viewport()->width(), line.height());
        const Measured measured = Measure(image, area);
        QVERIFY2(measured.ratio >= 4.5,
                 qPrintable(QStringLiteral("%1: text %2 on face %3 is %4:1")
                                .arg(control, QColor(measured.text).name(), QColor(measured.face).name())
                                .arg(measured.ratio, 0, 'f', 2)));
        // The desktop's colours, none of its own.
        QCOMPARE(measured.face, QApplication::palette().color(QPalette::Base).rgb());
        return;
    }
    if (!widget) {
        widget = about.findChild<QWidget*>(control);
        form = &about;
    }
    QVERIFY(widget);
    const QImage image = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect area(widget->mapTo(form, QPoint(0, 0)), widget->size());
    if (auto* grid = qobject_cast<TileGrid*>(widget)) {
        // A working slot that is not the grid's current cell (that one shows the
        // desktop's selection colours).
        area = grid->cellRect(1, 0).translated(area.topLeft());
        QVERIFY(!grid->cellText(1, 0).trimmed().isEmpty());
    } else if (qobject_cast<QAbstractButton*>(widget)) {
        area.adjust(3, 3, -3, -3);  // inside the button's frame
    }
    const Measured measured = Measure(image, area);
    const auto declared = DeclaredPairs().find(control);
    double needed = 4.5;
    if (declared != DeclaredPairs().end())
        needed = std::min(needed, 0.95 * Contrast(declared->second.text, declared->second.face));
    QVERIFY2(measured.ratio >= needed,
             qPrintable(QStringLiteral("%1: text %2 on face %3 is %4:1, needs %5:1")
                            .arg(control, QColor(measured.text).name(), QColor(measured.face).name())
                            .arg(measured.ratio, 0, 'f', 2)
                            .arg(needed, 0, 'f', 2)));
    if (declared != DeclaredPairs().end() && !qobject_cast<QAbstractButton*>(widget)) {
        // Flat faces: drawn exactly as declared.
        QCOMPARE(QColor(measured.face), QColor(declared->second.face));
        QCOMPARE(QColor(measured.text), QColor(declared->second.text));
    }
}

void TestContrast::fontSampleOnTheCellsWhite()
{
    QApplication::setPalette(DarkPalette());
    TFontDialog dialog;
    dialog.SetTileFont(QFont(QStringLiteral("Arial Black")), QColor(clRed));
    const HiddenAtScopeEnd hideDialog(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget& sample = *dialog.Form().Sample;
    const Measured measured = Measure(sample.grab().toImage().convertToFormat(QImage::Format_RGB32), sample.rect());
    QCOMPARE(QColor(measured.face), QColor(clBtnHighlight));
    QCOMPARE(QColor(measured.text), QColor(clRed));
}

void TestContrast::dropMarkStandsOutUnderEveryPalette_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QPoint>("cell");
    for (const char* palette : {"desktop", "light", "dark"}) {
        QTest::addRow("%s, a square", palette) << QString::fromLatin1(palette) << QPoint(6, 5);
        QTest::addRow("%s, the current square", palette) << QString::fromLatin1(palette) << QPoint(0, 0);
    }
}

void TestContrast::dropMarkStandsOutUnderEveryPalette()
{
    QFETCH(QString, palette);
    QFETCH(QPoint, cell);
    UsePalette(palette);
    TLogoAppForm window;
    TileGrid& board = *window.Form().GameBoard;
    // Not shown, the board has no focus: its current square is in the selection colours.
    board.setDropCell(cell.x(), cell.y());
    const QImage image = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect square = board.cellRect(cell.x(), cell.y());
    const QRgb mark = image.pixel(square.right(), square.center().y());
    const QRgb inside = image.pixel(square.center());
    const QRgb line = image.pixel(square.right() + 1, square.center().y());  // the grid line after it
    QCOMPARE(mark, DropMarkColour);
    for (const QRgb next : {inside, line}) {
        QVERIFY2(Contrast(mark, next) >= 3.0,
                 qPrintable(QStringLiteral("mark %1 beside %2 is %3:1")
                                .arg(QColor(mark).name(), QColor(next).name())
                                .arg(Contrast(mark, next), 0, 'f', 2)));
    }
}

TESSELO_WINDOW_TEST_MAIN(TestContrast)
#include "test_contrast.moc"
