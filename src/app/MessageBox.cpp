#include "MessageBox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMap>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <initializer_list>

namespace {

QString ButtonText(BoxButton button)
{
    switch (button) {
    case BoxButton::Yes: return QCoreApplication::translate("ConfirmBox", "&Yes");
    case BoxButton::No: return QCoreApplication::translate("ConfirmBox", "&No");
    case BoxButton::Ok: return QCoreApplication::translate("ConfirmBox", "OK");
    case BoxButton::Cancel: return QCoreApplication::translate("ConfirmBox", "Cancel");
    }
    return QString();
}

// QMessageBox with our keys and close box: it would otherwise pick its own
// escape button (a lone button, or none) and refuse the close box when it
// finds none. Buttons all take one role so that they stay in the order given
// whatever the desktop's button layout.
class ConfirmBox : public QMessageBox {
public:
    ConfirmBox(QWidget* parent, const QString& text, const QList<BoxButton>& buttons, QPoint topLeft)
        : QMessageBox(parent), topLeft_(topLeft)
    {
        setIcon(QMessageBox::Question);
        setWindowTitle(QCoreApplication::translate("ConfirmBox", "Confirm"));
        setTextFormat(Qt::PlainText);
        setText(text);
        for (const BoxButton button : buttons) {
            if (buttons_.contains(button))
                continue;
            buttons_.insert(button, addButton(ButtonText(button), QMessageBox::ActionRole));
        }
        if (QPushButton* enter = Find({BoxButton::Ok, BoxButton::Yes}))
            setDefaultButton(enter);
        escape_ = Find({BoxButton::Cancel, BoxButton::No, BoxButton::Ok});
        connect(this, &QMessageBox::buttonClicked, this, &ConfirmBox::Clicked);
    }

    BoxButton Answer() const { return answer_; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            if (escape_)
                escape_->click();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    // The close box answers Cancel whatever buttons the box has.
    void closeEvent(QCloseEvent* event) override
    {
        if (!answered_) {
            answered_ = true;
            answer_ = BoxButton::Cancel;
        }
        QDialog::closeEvent(event);
    }

    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box
        QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        move(MessageBoxPosition(topLeft_, frameGeometry().size(), area));
    }

private:
    QPushButton* Find(std::initializer_list<BoxButton> preference) const
    {
        for (const BoxButton button : preference) {
            if (QPushButton* found = buttons_.value(button))
                return found;
        }
        return nullptr;
    }

    void Clicked(QAbstractButton* clicked)
    {
        for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it) {
            if (it.value() == clicked) {
                answered_ = true;
                answer_ = it.key();
            }
        }
    }

    QPoint topLeft_;
    QMap<BoxButton, QPushButton*> buttons_;
    QPushButton* escape_ = nullptr;
    bool answered_ = false;
    BoxButton answer_ = BoxButton::Cancel;
};

}  // namespace

QPoint MessageBoxPosition(QPoint topLeft, QSize boxSize, const QRect& screenArea)
{
    const QPoint centred = screenArea.center() - QPoint(boxSize.width() / 2, boxSize.height() / 2);
    return QPoint(topLeft.x() < 0 ? centred.x() : topLeft.x(), topLeft.y() < 0 ? centred.y() : topLeft.y());
}

BoxButton ShowMessageBox(QWidget* parent, const QString& text, const QList<BoxButton>& buttons, QPoint topLeft)
{
    const QList<BoxButton> shown = buttons.isEmpty() ? QList<BoxButton>{BoxButton::Ok} : buttons;
    ConfirmBox box(parent, text, shown, topLeft);
    box.exec();
    return box.Answer();
}
