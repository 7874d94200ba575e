// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Printing.h"

#include "PlayerQuestions.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace {

// a * b / c rounded to the nearest whole number, halves up; a, b >= 0, c > 0.
// Two 32-bit factors cannot overflow 64 bits.
std::int64_t MulDivRounded(std::int64_t a, std::int64_t b, std::int64_t c)
{
    return (a * b + c / 2) / c;
}

// Prints the image as one page; false when the printer could not be started
// (nothing is printed then).
bool PrintImage(QPrinter& printer, const QImage& image)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // With the printer's default of not printing on the full page, the
    // painter's origin is the printable area's top-left corner and the
    // device's size is that area's.
    const QSize printable(painter.device()->width(), painter.device()->height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PrintedRect(image.size(), printable), image);
    return painter.end();
}

}  // namespace

QRect PrintedRect(QSize image, QSize printable)
{
    if (image.isEmpty() || printable.isEmpty())
        return {};
    const std::int64_t imageWidth = image.width();
    const std::int64_t imageHeight = image.height();
    const std::int64_t pageWidth = printable.width();
    const std::int64_t pageHeight = printable.height();

    std::int64_t width = MulDivRounded(imageWidth, pageHeight, imageHeight);
    std::int64_t height = pageHeight;
    if (width >= pageWidth) {
        width = pageWidth;
        // Rounding the first width up to the page width can leave this a
        // fraction of a pixel per image row taller than the page.
        height = std::min(MulDivRounded(imageHeight, pageWidth, imageWidth), pageHeight);
    }
    // Both now lie within the printable size, so they fit an int.
    return QRect(0, 0, static_cast<int>(width), static_cast<int>(height));
}

QImage ClientAreaImage(QWidget& clientArea)
{
    QImage image(clientArea.size(), QImage::Format_RGB32);
    image.fill(clientArea.palette().color(clientArea.backgroundRole()));
    clientArea.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

bool ShowPrintDialog(QPrinter& printer, QWidget* parent)
{
    printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Qt's own dialog still shows its page-range group with these options off
    // (and a CUPS page list or an even-pages set would drop our one page), so
    // the group stays on "all pages" and cannot be changed.
    if (auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange")))
        range->setEnabled(false);
    return dialog.exec() == QDialog::Accepted;
}

int TesseloPrint(QPrinter** printer, TPlayerQuestions& player, QWidget& clientArea)
{
    if (!*printer)
        *printer = new QPrinter(QPrinter::HighResolution);
    if (!player.AskForPrinter(**printer))
        return int(PrintOutcome::Cancelled);
    // Every page, whatever the dialog was last left at: the document has one.
    (*printer)->setPrintRange(QPrinter::AllPages);
    return int(PrintImage(**printer, ClientAreaImage(clientArea)) ? PrintOutcome::Printed : PrintOutcome::Failed);
}

void TesseloDeletePrinter(QPrinter* printer) { delete printer; }
