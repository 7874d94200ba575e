#include "MessageBox.h"
#include "ModalDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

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
    // The new-game question is placed over the window, or centred along an axis whose coordinate is negative.
    void placedAtPointOrCentred_data();
    void placedAtPointOrCentred();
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
        stayedOpen = box->isVisible();
        if (stayedOpen)
            box->close();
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

void TestMessageBox::placedAtPointOrCentred_data()
{
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<bool>("centredX");
    QTest::addColumn<bool>("centredY");

    QTest::newRow("at the point") << QPoint(37, 120) << false << false;
    QTest::newRow("at the origin") << QPoint(0, 0) << false << false;
    QTest::newRow("negative x: centred across") << QPoint(-20, 120) << true << false;
    QTest::newRow("negative y: centred down") << QPoint(37, -1) << false << true;
    QTest::newRow("both negative: centred") << QPoint(-1, -1) << true << true;
}

void TestMessageBox::placedAtPointOrCentred()
{
    QFETCH(QPoint, topLeft);
    QFETCH(bool, centredX);
    QFETCH(bool, centredY);

    QRect frame;
    QVERIFY(ShowAndAct({BoxButton::Yes, BoxButton::No}, topLeft, [&](QMessageBox* box) {
        frame = box->frameGeometry();
        box->close();
    }));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(frame.isValid());
    if (centredX)
        QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1, qPrintable(QString::number(frame.x())));
    else
        QCOMPARE(frame.x(), topLeft.x());
    if (centredY)
        QVERIFY2(qAbs(frame.center().y() - area.center().y()) <= 1, qPrintable(QString::number(frame.y())));
    else
        QCOMPARE(frame.y(), topLeft.y());
}

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
