// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Colours.h"
#include "FontDialog.h"
#include "Fonts.h"
#include "ModalDialogs.h"
#include "ScriptedPlayer.h"
#include "WindowFixtures.h"
#include "WindowTestMain.h"
#include "ui_FontDialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

// Answers the next font dialog: edit changes its controls, then OK or Cancel.
// Returns whether the dialog was answered.
bool AnswerFontDialog(const std::function<void()>& open, const std::function<void(TFontDialog&)>& edit, bool ok)
{
    return AnswerNextDialog<TFontDialog>(open, [&](TFontDialog& dialog) {
        edit(dialog);
        dialog.Form().ButtonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
}

TTileFont LookOf(const QWidget& control)
{
    control.ensurePolished();
    return {control.font(), TextColour(control)};
}

bool SameLook(const TTileFont& a, const TTileFont& b) { return a.font == b.font && a.colour == b.colour; }

// Whether any pixel of the control, as drawn now, has this colour.
bool Shows(QWidget& control, const QColor& colour)
{
    const QImage image = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb())
                return true;
        }
    }
    return false;
}

void PickFamily(TFontDialog& dialog, const QString& family)
{
    const auto items = dialog.Form().FamilyList->findItems(family, Qt::MatchFixedString);
    QVERIFY2(!items.isEmpty(), qPrintable(family));
    dialog.Form().FamilyList->setCurrentItem(items.first());
}

}  // namespace

class TestTileFont : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    // The declared names must come out in free faces of the same width and
    // weight, bold where declared bold: the board's heavy letters stay heavy.
    void declaredFontsDrawInMatchingFreeFaces_data()
    {
        QTest::addColumn<QString>("declared");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("face");
        QTest::newRow("Arial Black, bold board") << "Arial Black" << true << "DejaVu Sans";
        QTest::newRow("Arial Black, plain rack") << "Arial Black" << false << "DejaVu Sans";
        QTest::newRow("Arial bold") << "Arial" << true << "Liberation Sans";
        QTest::newRow("MS Sans Serif bold") << "MS Sans Serif" << true << "Liberation Sans";
        QTest::newRow("Courier New bold") << "Courier New" << true << "Liberation Mono";
    }
    void declaredFontsDrawInMatchingFreeFaces()
    {
        QFETCH(QString, declared);
        QFETCH(bool, bold);
        QFETCH(QString, face);
        if (QFontDatabase::families().contains(declared))
            QSKIP("this machine has the font itself");
        if (const QString missing = MissingFaces({face}); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QFont font(declared);
        font.setPixelSize(21);
        font.setBold(bold);
        const QFontInfo drawn(font);
        QCOMPARE(drawn.family(), face);
        const int weight = QFontDatabase::weight(drawn.family(), drawn.styleName());
        QVERIFY2((weight >= QFont::Bold) == bold, qPrintable(drawn.styleName()));
    }

    // The dialog opens on the board's font as it is drawn, never on its own
    // declared one, with the size in points kept within 8 to 20.
    void presetShowsBoardFont_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("strikeOut");
        QTest::addColumn<QString>("colour");
        QTest::newRow("declared board: 21 px is 16 pt")
            << R"(font: bold 21px "Arial Black"; color: #ff0000;)"
            << "DejaVu Sans" << 16 << true << false << false << false << "Red";
        QTest::newRow("large font shows 20 pt, effects and an unlisted colour")
            << R"(font: italic 40px "Courier New"; text-decoration: underline line-through; color: #123456;)"
            << "Liberation Mono" << 20 << false << true << true << true << "#123456";
        QTest::newRow("small font shows 8 pt") << R"(font: 6px "Liberation Serif"; color: #008080;)"
                                               << "Liberation Serif" << 8 << false << false << false << false << "Teal";
        QTest::newRow("size in points") << R"(font: 12pt "DejaVu Sans"; color: #000000;)"
                                        << "DejaVu Sans" << 12 << false << false << false << false << "Black";
    }
    void presetShowsBoardFont()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, family);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(bool, strikeOut);
        QFETCH(QString, colour);
        if (const QString missing = MissingFaces({family}); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QWidget board;
        board.setStyleSheet(sheet);
        board.ensurePolished();

        TFontDialog dialog;
        dialog.SetTileFont(board.font(), TextColour(board));
        const Ui::TFontDialog& form = dialog.Form();
        QVERIFY(form.FamilyList->currentItem());
        QCOMPARE(form.FamilyList->currentItem()->text(), family);
        QCOMPARE(form.SizeBox->value(), points);
        QCOMPARE(form.BoldBox->isChecked(), bold);
        QCOMPARE(form.ItalicBox->isChecked(), italic);
        QCOMPARE(form.UnderlineBox->isChecked(), underline);
        QCOMPARE(form.StrikeOutBox->isChecked(), strikeOut);
        QCOMPARE(form.ColourBox->currentText(), colour);
        QCOMPARE(dialog.TileColour(), TextColour(board));
        const TTileFont sample = LookOf(*form.Sample);
        QCOMPARE(sample.font.family(), family);
        QCOMPARE(sample.colour, TextColour(board));
    }

    // Whatever the player types or steps to, the size stays within 8 to 20.
    void sizeOutsideEightToTwentyIsNotSelectable_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::newRow("step up from 20") << 20 << QString() << int(Qt::Key_Up);
        QTest::newRow("step down from 8") << 8 << QString() << int(Qt::Key_Down);
        QTest::newRow("page up from 19") << 19 << QString() << int(Qt::Key_PageUp);
        QTest::newRow("type 30") << 12 << "30" << int(Qt::Key_Enter);
        QTest::newRow("type 7") << 12 << "7" << int(Qt::Key_Enter);
        QTest::newRow("type 0") << 12 << "0" << int(Qt::Key_Enter);
    }
    void sizeOutsideEightToTwentyIsNotSelectable()
    {
        QFETCH(int, start);
        QFETCH(QString, typed);
        QFETCH(int, key);
        TFontDialog dialog;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(start);
        dialog.SetTileFont(font, Qt::black);
        QSpinBox* size = dialog.Form().SizeBox;
        if (!typed.isEmpty()) {
            size->selectAll();
            QTest::keyClicks(size, typed);
        }
        QTest::keyClick(size, Qt::Key(key));
        size->interpretText();
        QVERIFY2(size->value() >= 8 && size->value() <= 20, qPrintable(QString::number(size->value())));
        const int chosen = dialog.TileFont().pointSize();
        QVERIFY2(chosen >= 8 && chosen <= 20, qPrintable(QString::number(chosen)));
    }

    // OK gives the player's choice, in the preset font's unit (12 pt of a
    // font given in pixels is 16 px); Cancel gives nothing.
    void dialogGivesChoiceOnOkOnly_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void dialogGivesChoiceOnOkOnly()
    {
        QFETCH(bool, ok);
        QFont current(QStringLiteral("DejaVu Sans"));
        current.setPixelSize(21);
        current.setBold(true);
        std::optional<TTileFont> chosen;
        QVERIFY(AnswerFontDialog(
            [&] {
                chosen = ShowFontDialog({current, QColor(clRed)}, nullptr);
            },
            [](TFontDialog& dialog) {
                PickFamily(dialog, QStringLiteral("DejaVu Serif"));
                dialog.Form().SizeBox->setValue(12);
                dialog.Form().BoldBox->setChecked(false);
                dialog.Form().ItalicBox->setChecked(true);
                dialog.Form().UnderlineBox->setChecked(true);
                dialog.Form().StrikeOutBox->setChecked(true);
                dialog.Form().ColourBox->setCurrentText(QStringLiteral("Green"));
            },
            ok));
        QCOMPARE(chosen.has_value(), ok);
        if (!ok)
            return;
        QCOMPARE(chosen->font.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(chosen->font.pixelSize(), 16);
        QVERIFY(!chosen->font.bold());
        QVERIFY(chosen->font.italic());
        QVERIFY(chosen->font.underline());
        QVERIFY(chosen->font.strikeOut());
        QCOMPARE(chosen->colour, QColor(clGreen));
    }

    // Edit > Font asks the player starting from the board's font; OK gives the
    // choice to the board, the rack and the tile in hand, and nothing else;
    // letters already on the board redraw in it.
    void okGivesChoiceToTheThreeTileControlsOnly()
    {
        TScriptedPlayer player;
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPixelSize(16);
        chosen.setItalic(true);
        chosen.setUnderline(true);
        chosen.setStrikeOut(true);
        const QColor green(clGreen);
        player.tileFont = TTileFont{chosen, green};
        TLogoAppForm window(&player);
        const Ui::TLogoAppForm& form = window.Form();
        // (assigning a literal trips a false GCC 12 -Wrestrict)
        window.Apply([](TGameState& game) { game.Board(3, 4) = CellText(1, 'q'); });
        const QList<QWidget*> others = {form.ScoreBox, form.Label2,  form.BitBtn1, form.TilesLeft,
                                        form.Label1,   form.Button1, form.Label3};
        QList<TTileFont> before;
        for (QWidget* other : others)
            before << LookOf(*other);
        const TTileFont board = LookOf(*form.GameBoard);
        QVERIFY(!Shows(*form.GameBoard, green));

        form.Font1->trigger();

        QCOMPARE(player.askedFonts.size(), 1);
        QVERIFY(SameLook(player.askedFonts.first(), board));
        for (QWidget* tile : {static_cast<QWidget*>(form.GameBoard), static_cast<QWidget*>(form.Rack),
                              static_cast<QWidget*>(form.MovingTile)}) {
            const TTileFont look = LookOf(*tile);
            QCOMPARE(look.font.family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(look.font.pixelSize(), 16);
            QVERIFY(!look.font.bold());
            QVERIFY(look.font.italic());
            QVERIFY(look.font.underline());
            QVERIFY(look.font.strikeOut());
            QCOMPARE(look.colour, green);
        }
        for (int i = 0; i < others.size(); ++i)
            QVERIFY2(SameLook(LookOf(*others[i]), before[i]), qPrintable(others[i]->objectName()));
        QVERIFY(Shows(*form.GameBoard, green));
    }

    // OK without a change still gives all three the board's bold font, so the
    // rack's letters turn bold.
    void okUnchangedMakesRackTakeBoardsBoldFont()
    {
        TScriptedPlayer player;
        TLogoAppForm window(&player);
        const Ui::TLogoAppForm& form = window.Form();
        const TTileFont board = LookOf(*form.GameBoard);
        QVERIFY(!LookOf(*form.Rack).font.bold());
        player.tileFont = board;

        form.Font1->trigger();

        for (QWidget* tile : {static_cast<QWidget*>(form.GameBoard), static_cast<QWidget*>(form.Rack),
                              static_cast<QWidget*>(form.MovingTile)}) {
            const TTileFont look = LookOf(*tile);
            QCOMPARE(QFontInfo(look.font).family(), QFontInfo(board.font).family());
            QCOMPARE(look.font.pixelSize(), board.font.pixelSize());
            QVERIFY(look.font.bold());
            QCOMPARE(look.colour, board.colour);
        }
    }

    // Cancel leaves every control as it was.
    void cancelChangesNothing()
    {
        TScriptedPlayer player;
        TLogoAppForm window(&player);
        const Ui::TLogoAppForm& form = window.Form();
        const QList<QWidget*> tiles = {form.GameBoard, form.Rack, form.MovingTile};
        QList<TTileFont> before;
        for (QWidget* tile : tiles)
            before << LookOf(*tile);

        form.Font1->trigger();

        QCOMPARE(player.askedFonts.size(), 1);
        for (int i = 0; i < tiles.size(); ++i)
            QVERIFY2(SameLook(LookOf(*tiles[i]), before[i]), qPrintable(tiles[i]->objectName()));
    }
};

TESSELO_WINDOW_TEST_MAIN(TestTileFont)
#include "test_fontdialog.moc"
