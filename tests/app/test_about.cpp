// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"
#include "FrameGate.h"
#include "ModalDialogs.h"
#include "Project.h"
#include "WindowFixtures.h"
#include "WindowTestMain.h"
#include "about.h"
#include "ui_LogoMain.h"
#include "ui_about.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    // The program's font substitutes, as main() installs them.
    void initTestCase();
    // The box has no cancel button: only Enter (its default OK button) closes it from the keyboard.
    void onlyEnterClosesFromKeyboard_data();
    void onlyEnterClosesFromKeyboard();
    // Opens centred the first time; a player who moved it finds it there again.
    void reopensWhereThePlayerLeftIt();
    // The one-line labels are sized to their texts when shown (not at start-up),
    // from their declared left edges, so a wider font cuts nothing off.
    void oneLineLabelsFitTheirTextsWhenShown_data();
    void oneLineLabelsFitTheirTextsWhenShown();
    // The copyright line (holder and licence) and the web address fit their
    // declared labels in the declared font, whatever sizing happens on show.
    void textsFitDeclaredLabels_data();
    void textsFitDeclaredLabels();
    // The version line shows the project's version, whose place the form holds.
    void versionLineShowsTheProjectVersion();
    // The program icon carries twice its shown size in pixels, scaled down to
    // fit, so it stays sharp on a screen with two device pixels per pixel.
    void programIconSharpAtDoubleDensity();
};

void TestAbout::initTestCase() { InstallFontSubstitutes(); }

void TestAbout::onlyEnterClosesFromKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << false;
}

void TestAbout::onlyEnterClosesFromKeyboard()
{
    QFETCH(int, key);
    QFETCH(bool, stillOpen);
    TAboutBox about;
    about.show();
    QVERIFY(WaitUntilActive(about));
    QCOMPARE(QApplication::focusWidget(), about.Form().OKButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(about.isVisible() && !CloseIsWaiting(about), stillOpen);
    QTRY_COMPARE(about.isVisible(), stillOpen);
    if (!stillOpen)
        QCOMPARE(about.result(), int(QDialog::Accepted));
}

void TestAbout::reopensWhereThePlayerLeftIt()
{
    if (OnWayland()) {
        // The compositor places the box, at every showing: the window's box
        // is transient for it, so it comes up over the window.
        const auto window = ShownWindow();
        for (int showing = 1; showing <= 2; ++showing) {
            const QWindow* parent = nullptr;
            QVERIFY(AnswerNextDialog<TAboutBox>([&] { window->Form().HelpAboutItem->trigger(); },
                                                [&](TAboutBox& box) {
                                                    parent = box.windowHandle()->transientParent();
                                                    box.accept();
                                                }));
            QCOMPARE(parent, window->windowHandle());
        }
        return;
    }
    TAboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QRect area = about.screen()->availableGeometry();
    QVERIFY(qAbs(about.frameGeometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(about.frameGeometry().center().y() - area.center().y()) <= 1);

    // Moved by the player through the window system, not by the program.
    const QPoint moved = area.topLeft() + QPoint(31, 17);
    about.windowHandle()->setFramePosition(moved);
    QTRY_COMPARE(about.frameGeometry().topLeft(), moved);
    QTest::mouseClick(about.Form().OKButton, Qt::LeftButton);
    QVERIFY(!about.isVisible());

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.frameGeometry().topLeft(), moved);
}

void TestAbout::oneLineLabelsFitTheirTextsWhenShown_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("declaredTopLeft");
    QTest::newRow("ProductName") << QStringLiteral("ProductName") << QPoint(104, 80);
    QTest::newRow("Version") << QStringLiteral("Version") << QPoint(112, 104);
    QTest::newRow("Copyright") << QStringLiteral("Copyright") << QPoint(73, 120);
}

void TestAbout::oneLineLabelsFitTheirTextsWhenShown()
{
    QFETCH(QString, label);
    QFETCH(QPoint, declaredTopLeft);
    TAboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const auto* shown = about.findChild<QLabel*>(label);
    QVERIFY(shown);
    QCOMPARE(shown->size(), shown->sizeHint());
    QCOMPARE(shown->pos(), declaredTopLeft);
}

void TestAbout::textsFitDeclaredLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QSize>("declaredSize");
    QTest::newRow("Copyright") << QStringLiteral("Copyright") << QSize(140, 13);
    QTest::newRow("Comments") << QStringLiteral("Comments") << QSize(110, 13);
}

void TestAbout::textsFitDeclaredLabels()
{
    QFETCH(QString, label);
    QFETCH(QSize, declaredSize);
    TAboutBox about;
    about.ensurePolished();
    const auto* declared = about.findChild<QLabel*>(label);
    QVERIFY(declared);
    QCOMPARE(declared->size(), declaredSize);
    const QFontMetrics metrics(declared->font());
    QVERIFY2(metrics.horizontalAdvance(declared->text()) <= declaredSize.width(),
             qPrintable(QStringLiteral("%1 px wide").arg(metrics.horizontalAdvance(declared->text()))));
    QVERIFY(metrics.height() <= declaredSize.height());
    QCOMPARE(declared->font().pixelSize(), 11);
}

void TestAbout::versionLineShowsTheProjectVersion()
{
    TAboutBox about;
    QCOMPARE(about.Form().Version->text(), QStringLiteral("Version ") + QLatin1String(TesseloVersion));
}

void TestAbout::programIconSharpAtDoubleDensity()
{
    TAboutBox about;
    const QLabel* icon = about.Form().ProgramIcon;
    QVERIFY(icon->hasScaledContents());
    QVERIFY(icon->pixmap().width() >= 2 * icon->width());
    QVERIFY(icon->pixmap().height() >= 2 * icon->height());
}

TESSELO_WINDOW_TEST_MAIN(TestAbout)
#include "test_about.moc"
