// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The print module's plugin: the one part of the program that uses Qt's print
// support (Printing.h).
#include "Printing.h"

#include "PlayerQuestions.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {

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

class TPrintPlugin : public QObject, public TPrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TPrintModule_iid)
    Q_INTERFACES(TPrintModule)

public:
    PrintOutcome Print(QPrinter*& printer, TPlayerQuestions& player, QWidget& clientArea) override
    {
        if (!printer)
            printer = new QPrinter(QPrinter::HighResolution);
        if (!player.AskForPrinter(*printer))
            return PrintOutcome::Cancelled;
        // Every page, whatever the dialog was last left at: the document has one.
        printer->setPrintRange(QPrinter::AllPages);
        return PrintImage(*printer, ClientAreaImage(clientArea)) ? PrintOutcome::Printed : PrintOutcome::Failed;
    }

    void DeletePrinter(QPrinter* printer) override { delete printer; }

    bool ShowPrintDialog(QPrinter& printer, QWidget* parent) override
    {
        printer.setPrintRange(QPrinter::AllPages);
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        // Qt's own dialog still shows its page-range group with these options
        // off (and a CUPS page list or an even-pages set would drop our one
        // page), so the group stays on "all pages" and cannot be changed
        // (see docs/workarounds.md, "Print dialog's page range").
        if (auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange")))
            range->setEnabled(false);
        return dialog.exec() == QDialog::Accepted;
    }
};

#include "PrintModule.moc"
