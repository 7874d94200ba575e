// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The print module: Qt's print support, loaded only when the player prints
// (PrintCommand.h). The module is a Qt plugin that provides TPrintModule; the
// program finds it with QPluginLoader, which checks the interface by its id.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>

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

enum class PrintOutcome { Cancelled, Printed, Failed };

// What the print module does (PrintModule.cpp).
class TPrintModule {
public:
    virtual ~TPrintModule() = default;

    // Asks for a printer, starting from printer, which it makes on first use
    // and which the caller keeps for the next print (and gives back to
    // DeletePrinter); on confirm prints the client area's image on one page,
    // scaled by PrintedRect into the printable area at its top-left corner.
    virtual PrintOutcome Print(QPrinter*& printer, TPlayerQuestions& player, QWidget& clientArea) = 0;
    virtual void DeletePrinter(QPrinter* printer) = 0;
    // The print dialog: printer with its properties and copies; always all
    // pages, no selection, no page range and no printing to a file. True when
    // the player confirmed.
    virtual bool ShowPrintDialog(QPrinter& printer, QWidget* parent) = 0;
};

#define TPrintModule_iid "org.tesselo.Tesselo.PrintModule/1"
Q_DECLARE_INTERFACE(TPrintModule, TPrintModule_iid)
