// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrintCommand.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace {

// The module, loaded on first use and kept until the program ends. It is
// looked for in Qt's library folders, the program's own folder first (where
// the build puts it), then where it is installed, found from the program's
// folder.
QFunctionPointer PrintModuleFunction(const char* name)
{
    static QLibrary* const module = [] {
        QStringList folders = QCoreApplication::libraryPaths();
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/" TESSELO_PRINT_MODULE_FROM_PROGRAM);
        QStringList errors;
        for (const QString& folder : folders) {
            auto* library = new QLibrary(folder + QLatin1Char('/') + QStringLiteral(TESSELO_PRINT_MODULE_NAME));
            if (library->load())
                return library;
            errors << library->errorString();
            delete library;
        }
        qWarning("The print module could not be loaded: %s", qPrintable(errors.join(QLatin1String("; "))));
        return static_cast<QLibrary*>(nullptr);
    }();
    return module ? module->resolve(name) : nullptr;
}

}  // namespace

TPrintCommand::~TPrintCommand()
{
    if (printer_) {
        if (const auto deletePrinter = reinterpret_cast<TesseloDeletePrinterFunction>(
                PrintModuleFunction("TesseloDeletePrinter")))
            deletePrinter(printer_);
    }
}

PrintOutcome TPrintCommand::Execute(TPlayerQuestions& player, QWidget& clientArea)
{
    const auto print = reinterpret_cast<TesseloPrintFunction>(PrintModuleFunction("TesseloPrint"));
    if (!print)
        return PrintOutcome::Failed;
    return static_cast<PrintOutcome>(print(&printer_, player, clientArea));
}

bool ShowModulePrintDialog(QPrinter& printer, QWidget* parent)
{
    const auto show = reinterpret_cast<ShowPrintDialogFunction>(PrintModuleFunction("ShowPrintDialog"));
    return show && show(printer, parent);
}
