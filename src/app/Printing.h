// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>

class QPrinter;
class QWidget;
class TPlayerQuestions;

// Where an image of size `image` goes on a printable area of size `printable`
// (both in device pixels): the largest size with the image's proportions, at
// the area's top-left corner (0, 0). The width is first taken as
// image width * printable height / image height; if that is narrower than the
// area, the height is the full printable height; otherwise the width is the
// full printable width and the height image height * printable width / image
// width. Each quotient is rounded to the nearest pixel (halves up) in 64-bit
// arithmetic, and the height never exceeds the area. An empty image or area
// gives an empty rectangle.
QRect PrintedRect(QSize image, QSize printable);

// The client area as drawn on screen: an image of its size filled with its
// background colour, then the widget and all its children rendered into it.
QImage ClientAreaImage(QWidget& clientArea);

// The print dialog: printer with its properties and copies; always all pages,
// no selection, no page range and no printing to a file. True when the player
// confirmed.
bool ShowPrintDialog(QPrinter& printer, QWidget* parent);

enum class PrintOutcome { Cancelled, Printed, Failed };

// The print command of a window. It keeps the printer the player chose, so
// the next print starts from that printer and number of copies.
class TPrintCommand {
public:
    TPrintCommand();
    ~TPrintCommand();
    TPrintCommand(const TPrintCommand&) = delete;
    TPrintCommand& operator=(const TPrintCommand&) = delete;

    // Asks for a printer; on confirm prints the client area's image on one
    // page, scaled by PrintedRect into the printable area at its top-left corner.
    PrintOutcome Execute(TPlayerQuestions& player, QWidget& clientArea);

private:
    // Made on first use: setting up a printer asks the print system for its printers.
    std::unique_ptr<QPrinter> printer_;
};
