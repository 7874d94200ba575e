// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Printing.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace {

// a * b / c rounded to the nearest whole number, halves up; a, b >= 0, c > 0.
// Two 32-bit factors cannot overflow 64 bits.
std::int64_t MulDivRounded(std::int64_t a, std::int64_t b, std::int64_t c) { return (a * b + c / 2) / c; }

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
