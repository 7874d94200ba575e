// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <initializer_list>

namespace {

// One axis: the wanted start (below 0: centred), moved only as far as needed
// to keep a box of length within [first, first + span); a box longer than the
// span starts at first.
int PlaceOnAxis(int wanted, int length, int first, int span)
{
    const int start = wanted < 0 ? first + (span - length) / 2 : wanted;
    return std::max(first, std::min(start, first + span - length));
}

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
        WidenToTitle();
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

    // On the screen that holds the requested corner, else on the parent
    // window's, else on the primary one; inside that screen's usable area.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box
        const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
        QScreen* screen = topLeft_.x() >= 0 && topLeft_.y() >= 0 ? QGuiApplication::screenAt(topLeft_) : nullptr;
        if (!screen && window)
            screen = window->screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen && screen != this->screen())
            setScreen(screen);
        // The frame is known only once a window manager has framed the box;
        // until then the parent window's frame is the best guess at it.
        QSize frame = frameGeometry().size();
        if (frame == size() && window)
            frame += window->frameGeometry().size() - window->size();
        move(MessageBoxPosition(topLeft_, frame, screen ? screen->availableGeometry() : QRect()));
    }

private:
    // QMessageBox sizes itself to its layout, here a grid built once the
    // texts, icon and buttons are set: a row of no height, as wide as the
    // title needs, keeps it from growing narrower than that.
    void WidenToTitle()
    {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!grid)
            return;
        const QMargins margins = grid->contentsMargins();
        const int width = MessageBoxTitleWidth(windowTitle()) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }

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

int MessageBoxTitleWidth(const QString& title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 4 * metrics.height();
}

QPoint MessageBoxPosition(QPoint topLeft, QSize boxSize, const QRect& screenArea)
{
    if (screenArea.isEmpty())
        return QPoint(std::max(topLeft.x(), 0), std::max(topLeft.y(), 0));
    return QPoint(PlaceOnAxis(topLeft.x(), boxSize.width(), screenArea.left(), screenArea.width()),
                  PlaceOnAxis(topLeft.y(), boxSize.height(), screenArea.top(), screenArea.height()));
}

void ShowWithoutActivatingWhileFocusIsGone(QWidget& window)
{
    const QWindow* focus = QGuiApplication::focusWindow();
    window.setAttribute(Qt::WA_ShowWithoutActivating,
                        QGuiApplication::platformName() == QLatin1String("wayland") && focus && !focus->handle());
}

BoxButton ShowMessageBox(QWidget* parent, const QString& text, const QList<BoxButton>& buttons, QPoint topLeft)
{
    const QList<BoxButton> shown = buttons.isEmpty() ? QList<BoxButton>{BoxButton::Ok} : buttons;
    ConfirmBox box(parent, text, shown, topLeft);
    ShowWithoutActivatingWhileFocusIsGone(box);
    box.exec();
    return box.Answer();
}
