// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about.h"

#include "ui_about.h"

#include "Project.h"

#include <QKeyEvent>

TAboutBox::TAboutBox(QWidget* parent)
    : TFormWindow(parent,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                      | Qt::MSWindowsFixedSizeDialogHint)
{
    // The form's text holds the place of the version number.
    ui_.Version->setText(ui_.Version->text().arg(QLatin1String(TesseloVersion)));
    connect(ui_.OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    // The box has no cancel button, so Escape closes nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::hideEvent(QHideEvent* event)
{
    // A dialog is centred again at every showing unless it was placed by the
    // program; placing it where the player left it keeps it there next time.
    if (!event->spontaneous())
        move(pos());
    QDialog::hideEvent(event);
}
