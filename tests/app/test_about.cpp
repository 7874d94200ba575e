// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"
#include "FrameGate.h"
#include "ModalDialogs.h"
#include "Project.h"
#include "Translations.h"
#include "WindowFixtures.h"
#include "WindowTestMain.h"
#include "about.h"
#include "ui_LogoMain.h"
#include "ui_about.h"

#include <QLocale>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <utility>

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    // The program's font substitutes, as main() installs them.
    void initTestCase();
    // English again after a case that spoke another language.
    void cleanup();
    // The box has no cancel button: only Enter (its default OK button) closes it from the keyboard.
    void onlyEnterClosesFromKeyboard_data();
    void onlyEnterClosesFromKeyboard();
    // Opens centred the first time; a player who moved it finds it there again.
    void reopensWhereThePlayerLeftIt();
    // Each line of the panel, and the icon above them, is drawn centred in the
    // panel in every language, the longest copyright lines too.
    void everyLineDrawnCentred_data();
    void everyLineDrawnCentred();
    // The product name, the version, the copyright line (holder and licence)
    // and the web address fit their declared labels in the declared fonts.
    void textsFitDeclaredLabels_data();
    void textsFitDeclaredLabels();
    // The version line shows the project's version, whose place the form holds.
    void versionLineShowsTheProjectVersion();
    // The program icon carries twice its shown size in pixels, scaled down to
    // fit, so it stays sharp on a screen with two device pixels per pixel.
    void programIconSharpAtDoubleDensity();
};

void TestAbout::initTestCase() { InstallFontSubstitutes(); }

void TestAbout::cleanup()
{
    QLocale::setDefault(QLocale::c());
    InstallTranslations(*qApp);
}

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

namespace {

// The columns of image, within columns, where rows hold ink: a pixel unlike the
// background in any channel by more than a quarter.
std::pair<int, int> InkColumns(const QImage& image, const QRgb background, const std::pair<int, int>& rows,
                               const std::pair<int, int>& columns)
{
    int left = columns.second + 1;
    int right = columns.first - 1;
    for (int y = rows.first; y <= rows.second; ++y) {
        for (int x = columns.first; x <= columns.second; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::max({qAbs(qRed(pixel) - qRed(background)), qAbs(qGreen(pixel) - qGreen(background)),
                          qAbs(qBlue(pixel) - qBlue(background))})
                > 64) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

}  // namespace

void TestAbout::everyLineDrawnCentred_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const char* language : TesseloLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestAbout::everyLineDrawnCentred()
{
    QFETCH(QString, language);
    QLocale::setDefault(QLocale(language));
    InstallTranslations(*qApp);
    TAboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QFrame* panel = about.Form().Panel1;
    const QImage image = about.grab(panel->geometry()).toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRgb background = image.pixel(QPoint(panel->contentsRect().center().x(), 3) * ratio);
    const QRect column = panel->contentsRect();
    const std::pair<int, int> columns{qRound(column.left() * ratio), qRound((column.right() + 1) * ratio) - 1};
    for (const QString& name : {QStringLiteral("ProgramIcon"), QStringLiteral("ProductName"), QStringLiteral("Version"),
                                QStringLiteral("Copyright"), QStringLiteral("Comments")}) {
        const auto* line = panel->findChild<QLabel*>(name);
        QVERIFY(line);
        const auto [left, right] = InkColumns(
            image, background, {qRound(line->y() * ratio), qRound((line->y() + line->height()) * ratio) - 1}, columns);
        QVERIFY2(left <= right, qPrintable(name + QStringLiteral(" is not drawn")));
        // A glyph's bearings differ a pixel from side to side, and an odd
        // width leaves half a pixel over.
        QVERIFY2(qAbs((left - columns.first) - (columns.second - right)) <= 2 * ratio,
                 qPrintable(QStringLiteral("%1 \"%2\": ink from %3 to %4, the panel's column from %5 to %6")
                                .arg(name, line->text())
                                .arg(left)
                                .arg(right)
                                .arg(columns.first)
                                .arg(columns.second)));
    }
}

void TestAbout::textsFitDeclaredLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QSize>("declaredSize");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("ProductName") << QStringLiteral("ProductName") << QSize(265, 20) << 16;
    QTest::newRow("Version") << QStringLiteral("Version") << QSize(265, 13) << 11;
    QTest::newRow("Copyright") << QStringLiteral("Copyright") << QSize(265, 13) << 11;
    QTest::newRow("Comments") << QStringLiteral("Comments") << QSize(265, 13) << 11;
}

void TestAbout::textsFitDeclaredLabels()
{
    QFETCH(QString, label);
    QFETCH(QSize, declaredSize);
    QFETCH(int, pixelSize);
    TAboutBox about;
    about.ensurePolished();
    const auto* declared = about.findChild<QLabel*>(label);
    QVERIFY(declared);
    QCOMPARE(declared->size(), declaredSize);
    const QFontMetrics metrics(declared->font());
    QVERIFY2(metrics.horizontalAdvance(declared->text()) <= declaredSize.width(),
             qPrintable(QStringLiteral("%1 px wide").arg(metrics.horizontalAdvance(declared->text()))));
    QVERIFY(metrics.height() <= declaredSize.height());
    QCOMPARE(declared->font().pixelSize(), pixelSize);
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
