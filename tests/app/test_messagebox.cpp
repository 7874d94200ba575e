// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dialogs.h"
#include "FrameGate.h"
#include "MessageBox.h"
#include "ModalDialogs.h"
#include "WindowTestMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>

Q_DECLARE_METATYPE(QList<BoxButton>)

namespace {

enum class Action { Enter, Escape, CloseBox };

// Shows the real box and, once it is up, hands it to act; act must end it.
// The answer, or nothing when the box did not come up or was left open.
std::optional<BoxButton> ShowAndAct(const QList<BoxButton>& buttons, QPoint topLeft,
                                    const std::function<void(QMessageBox*)>& act)
{
    BoxButton given = BoxButton::Cancel;
    const bool answered = AnswerNextDialog<QMessageBox>(
        [&] { given = ShowMessageBox(nullptr, QStringLiteral("Are you sure?"), buttons, topLeft); },
        [&](QMessageBox& box) { act(&box); });
    return answered ? std::optional(given) : std::nullopt;
}

// The box's push buttons from left to right as shown.
QStringList ButtonTexts(QMessageBox* box)
{
    QList<QAbstractButton*> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
    });
    QStringList texts;
    for (QAbstractButton* button : buttons)
        texts << button->text();
    return texts;
}

}  // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    // Each confirmation depends on Enter, Escape and the close box giving the agreed answer.
    void keysAndCloseBoxAnswer_data();
    void keysAndCloseBoxAnswer();
    // The player reads the caption, symbol, text and button captions; their order must not follow the desktop's.
    void showsConfirmationWithButtonsInOrder_data();
    void showsConfirmationWithButtonsInOrder();
    // The new-game question is placed over the window, or centred along an axis whose coordinate is negative,
    // and pulled back inside the screen where that would put it off the edge.
    void placedAtPointOrCentred_data();
    void placedAtPointOrCentred();
    // Where a box goes for each window position and screen: unchanged where it fits, else moved only as far as
    // it must to lie inside the screen's usable area.
    void positionStaysInsideScreen_data();
    void positionStaysInsideScreen();
    // With two screens side by side (the test_messagebox_two_screens run), the box goes on the screen that holds
    // its corner, else on its window's screen, and inside it.
    void placedOnTheScreenOfItsCornerOrWindow_data();
    void placedOnTheScreenOfItsCornerOrWindow();
    // A box the window asks is transient for the window, which is all a compositor that places boxes itself
    // (Wayland's) goes by to put it over the window.
    void questionIsTransientForItsWindow();
};

void TestMessageBox::keysAndCloseBoxAnswer_data()
{
    QTest::addColumn<QList<BoxButton>>("buttons");
    QTest::addColumn<Action>("action");
    QTest::addColumn<BoxButton>("answer");
    QTest::addColumn<bool>("staysOpen");

    using B = BoxButton;
    const QList<B> yesNo{B::Yes, B::No};
    const QList<B> ok{B::Ok};
    const QList<B> okCancel{B::Ok, B::Cancel};
    const QList<B> yesNoCancel{B::Yes, B::No, B::Cancel};
    const QList<B> all{B::Yes, B::No, B::Ok, B::Cancel};
    const QList<B> yes{B::Yes};

    QTest::newRow("yes/no: enter") << yesNo << Action::Enter << B::Yes << false;
    QTest::newRow("yes/no: escape") << yesNo << Action::Escape << B::No << false;
    QTest::newRow("yes/no: close box") << yesNo << Action::CloseBox << B::Cancel << false;
    QTest::newRow("ok: enter") << ok << Action::Enter << B::Ok << false;
    QTest::newRow("ok: escape") << ok << Action::Escape << B::Ok << false;
    QTest::newRow("ok: close box") << ok << Action::CloseBox << B::Cancel << false;
    QTest::newRow("ok/cancel: enter") << okCancel << Action::Enter << B::Ok << false;
    QTest::newRow("ok/cancel: escape") << okCancel << Action::Escape << B::Cancel << false;
    QTest::newRow("yes/no/cancel: enter") << yesNoCancel << Action::Enter << B::Yes << false;
    QTest::newRow("yes/no/cancel: escape") << yesNoCancel << Action::Escape << B::Cancel << false;
    QTest::newRow("all four: enter prefers ok") << all << Action::Enter << B::Ok << false;
    QTest::newRow("all four: escape prefers cancel") << all << Action::Escape << B::Cancel << false;
    QTest::newRow("yes alone: escape does nothing") << yes << Action::Escape << B::Cancel << true;
    QTest::newRow("yes alone: close box") << yes << Action::CloseBox << B::Cancel << false;
}

void TestMessageBox::keysAndCloseBoxAnswer()
{
    QFETCH(QList<BoxButton>, buttons);
    QFETCH(Action, action);
    QFETCH(BoxButton, answer);
    QFETCH(bool, staysOpen);

    bool stayedOpen = false;
    const std::optional<BoxButton> given = ShowAndAct(buttons, QPoint(-1, -1), [&](QMessageBox* box) {
        if (action == Action::Enter)
            QTest::keyClick(box, Qt::Key_Return);
        else if (action == Action::Escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
        QCoreApplication::processEvents();
        stayedOpen = box->isVisible() && !CloseIsWaiting(*box);
        if (stayedOpen)
            HideWhenNoFrameInFlight(*box, [box] { box->close(); });
    });
    QCOMPARE(given, std::optional(answer));
    QCOMPARE(stayedOpen, staysOpen);
}

void TestMessageBox::showsConfirmationWithButtonsInOrder_data()
{
    QTest::addColumn<QList<BoxButton>>("buttons");
    QTest::addColumn<QStringList>("texts");

    using B = BoxButton;
    QTest::newRow("yes, no") << QList<B>{B::Yes, B::No} << QStringList{"&Yes", "&No"};
    QTest::newRow("cancel before ok") << QList<B>{B::Cancel, B::Ok} << QStringList{"Cancel", "OK"};
    QTest::newRow("no, yes, cancel") << QList<B>{B::No, B::Yes, B::Cancel} << QStringList{"&No", "&Yes", "Cancel"};
    QTest::newRow("repeated button once") << QList<B>{B::Ok, B::Ok} << QStringList{"OK"};
    QTest::newRow("no buttons: ok") << QList<B>{} << QStringList{"OK"};
}

void TestMessageBox::showsConfirmationWithButtonsInOrder()
{
    QFETCH(QList<BoxButton>, buttons);
    QFETCH(QStringList, texts);

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList shown;
    const std::optional<BoxButton> given = ShowAndAct(buttons, QPoint(-1, -1), [&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        shown = ButtonTexts(box);
        box->close();
    });
    QVERIFY(given);
    QCOMPARE(title, QStringLiteral("Confirm"));
    QCOMPARE(text, QStringLiteral("Are you sure?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(shown, texts);
}

namespace {
enum class Place { AtPoint, Centred, FarEdge };
}  // namespace

void TestMessageBox::placedAtPointOrCentred_data()
{
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<Place>("alongX");
    QTest::addColumn<Place>("alongY");

    using P = Place;
    QTest::newRow("at the point") << QPoint(37, 120) << P::AtPoint << P::AtPoint;
    QTest::newRow("at the origin") << QPoint(0, 0) << P::AtPoint << P::AtPoint;
    QTest::newRow("negative x: centred across") << QPoint(-20, 120) << P::Centred << P::AtPoint;
    QTest::newRow("negative y: centred down") << QPoint(37, -1) << P::AtPoint << P::Centred;
    QTest::newRow("both negative: centred") << QPoint(-1, -1) << P::Centred << P::Centred;
    QTest::newRow("below the screen: up to its bottom") << QPoint(37, 5000) << P::AtPoint << P::FarEdge;
    QTest::newRow("beyond both edges: into the corner") << QPoint(5000, 5000) << P::FarEdge << P::FarEdge;
    QTest::newRow("right of the screen, centred down") << QPoint(5000, -1) << P::FarEdge << P::Centred;
}

void TestMessageBox::placedAtPointOrCentred()
{
    QFETCH(QPoint, topLeft);
    QFETCH(Place, alongX);
    QFETCH(Place, alongY);
    const bool centredX = alongX == Place::Centred;
    const bool centredY = alongY == Place::Centred;

    QRect frame;
    QVERIFY(ShowAndAct({BoxButton::Yes, BoxButton::No}, topLeft, [&](QMessageBox* box) {
        // On Wayland Qt gives the place asked for to the box's own area; a
        // title bar Qt draws itself (mutter, which draws none) lies above
        // and beside it, so there the area is what is placed, as on sway.
        const bool wayland = QGuiApplication::platformName() == QLatin1String("wayland");
        frame = wayland ? box->geometry() : box->frameGeometry();
        box->close();
    }));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(frame.isValid());
    if (centredX)
        QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1, qPrintable(QString::number(frame.x())));
    else if (alongX == Place::FarEdge)
        QCOMPARE(frame.right(), area.right());
    else
        QCOMPARE(frame.x(), topLeft.x());
    if (centredY)
        QVERIFY2(qAbs(frame.center().y() - area.center().y()) <= 1, qPrintable(QString::number(frame.y())));
    else if (alongY == Place::FarEdge)
        QCOMPARE(frame.bottom(), area.bottom());
    else
        QCOMPARE(frame.y(), topLeft.y());
}

void TestMessageBox::positionStaysInsideScreen_data()
{
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("placed");

    const QSize box(250, 120);
    const QRect screen(0, 0, 1280, 1024);
    // The new-game question asks for the window's corner + (37, 520).
    QTest::newRow("fits: unchanged") << QPoint(237, 720) << box << screen << QPoint(237, 720);
    QTest::newRow("touching the far edges: unchanged") << QPoint(1030, 904) << box << screen << QPoint(1030, 904);
    QTest::newRow("a pixel past both far edges") << QPoint(1031, 905) << box << screen << QPoint(1030, 904);
    QTest::newRow("window low: up to the bottom") << QPoint(137, 950) << box << screen << QPoint(137, 904);
    QTest::newRow("window far right: left to the edge") << QPoint(1200, 300) << box << screen << QPoint(1030, 300);
    QTest::newRow("below the screen entirely") << QPoint(37, 1500) << box << screen << QPoint(37, 904);
    QTest::newRow("screen little taller than the window")
        << QPoint(237, 720) << box << QRect(0, 0, 1366, 768) << QPoint(237, 648);
    QTest::newRow("x below 0: centred across, y kept") << QPoint(-20, 300) << box << screen << QPoint(515, 300);
    QTest::newRow("y below 0: centred down, x kept") << QPoint(37, -1) << box << screen << QPoint(37, 452);
    QTest::newRow("x below 0, y too low") << QPoint(-5, 1000) << box << screen << QPoint(515, 904);
    QTest::newRow("above a panel at the top: down to the area")
        << QPoint(10, 5) << box << QRect(0, 27, 1280, 997) << QPoint(10, 27);
    QTest::newRow("second screen: fits") << QPoint(1400, 500) << box << QRect(1280, 0, 1920, 1080) << QPoint(1400, 500);
    QTest::newRow("second screen: below its bottom")
        << QPoint(1400, 1050) << box << QRect(1280, 0, 1920, 1080) << QPoint(1400, 960);
    QTest::newRow("second screen: left of it")
        << QPoint(1000, 500) << box << QRect(1280, 0, 1920, 1080) << QPoint(1280, 500);
    QTest::newRow("second screen: centred") << QPoint(-1, -1) << box << QRect(1280, 0, 1920, 1080) << QPoint(2115, 480);
    QTest::newRow("box bigger than the screen: its corner shows")
        << QPoint(50, 50) << QSize(900, 700) << QRect(0, 0, 800, 600) << QPoint(0, 0);
    QTest::newRow("box bigger than the screen, centred: its corner shows")
        << QPoint(-1, -1) << QSize(900, 700) << QRect(100, 20, 800, 600) << QPoint(100, 20);
}

void TestMessageBox::positionStaysInsideScreen()
{
    QFETCH(QPoint, topLeft);
    QFETCH(QSize, box);
    QFETCH(QRect, area);
    QFETCH(QPoint, placed);

    QCOMPARE(MessageBoxPosition(topLeft, box, area), placed);
}

void TestMessageBox::placedOnTheScreenOfItsCornerOrWindow_data()
{
    QTest::addColumn<QPoint>("windowAt");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("placed");  // (-1, -1): against the far edges, else the frame's corner

    // Left screen 1280 x 1024 at the origin, right screen 1024 x 768 beside it.
    QTest::newRow("window on the right screen, box fits there")
        << QPoint(1300, 50) << QPoint(37, 520) << "right" << QPoint(1337, 570);
    QTest::newRow("window low on the right screen: up to its bottom")
        << QPoint(1300, 400) << QPoint(37, 520) << "right" << QPoint(1337, -1);
    QTest::newRow("corner on the right screen, window on the left")
        << QPoint(1000, 50) << QPoint(337, 520) << "right" << QPoint(1337, 570);
    QTest::newRow("corner beyond every screen: the window's screen")
        << QPoint(1300, 700) << QPoint(37, 520) << "right" << QPoint(1337, -1);
    QTest::newRow("centred on the window's screen")
        << QPoint(1300, 50) << QPoint(-5000, -5000) << "right" << QPoint(-2, -2);
}

void TestMessageBox::placedOnTheScreenOfItsCornerOrWindow()
{
    QFETCH(QPoint, windowAt);
    QFETCH(QPoint, offset);
    QFETCH(QString, screen);
    QFETCH(QPoint, placed);
    if (QGuiApplication::screens().size() != 2)
        QSKIP("needs the two side-by-side screens of the test_messagebox_two_screens run");

    QWidget window;
    window.setGeometry(QRect(windowAt, QSize(200, 150)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint corner = offset.x() < -1000 ? QPoint(-1, -1) : window.frameGeometry().topLeft() + offset;
    QRect frame;
    QString shownOn;
    QVERIFY(AnswerNextDialog<QMessageBox>(
        [&] {
            ShowMessageBox(&window, QStringLiteral("Are you sure?"), {BoxButton::Yes, BoxButton::No}, corner);
        },
        [&](QMessageBox& box) {
            frame = box.frameGeometry();
            shownOn = box.screen()->name();
            box.close();
        }));

    QScreen* expected = nullptr;
    for (QScreen* each : QGuiApplication::screens())
        if (each->name() == screen)
            expected = each;
    QVERIFY(expected);
    const QRect area = expected->availableGeometry();
    QCOMPARE(shownOn, screen);
    QVERIFY2(
        area.contains(frame),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    if (placed == QPoint(-2, -2)) {
        QVERIFY(qAbs(frame.center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - area.center().y()) <= 1);
        return;
    }
    QCOMPARE(frame.x(), placed.x());
    if (placed.y() == -1)
        QCOMPARE(frame.bottom(), area.bottom());
    else
        QCOMPARE(frame.y(), placed.y());
}

void TestMessageBox::questionIsTransientForItsWindow()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TDialogs dialogs(&window);
    const QWindow* parent = nullptr;
    QVERIFY(AnswerNextDialog<QMessageBox>(
        [&] {
            dialogs.Ask(QStringLiteral("Are you sure?"), {BoxButton::Yes, BoxButton::No}, QPoint(37, 520));
        },
        [&](QMessageBox& box) {
            parent = box.windowHandle()->transientParent();
            box.close();
        }));
    QCOMPARE(parent, window.windowHandle());
}

TESSELO_WINDOW_TEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
