// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrintCommand.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QStringList>

namespace {

// The module, loaded on first use and kept until the program ends. It is
// looked for in Qt's library folders (Qt's plugin folder, then the program's
// own folder, where the build puts it), then where it is installed, found
// from the program's folder. Null when no folder holds a module that provides
// TPrintModule.
TPrintModule* PrintModule()
{
    static TPrintModule* const module = []() -> TPrintModule* {
        QStringList folders = QCoreApplication::libraryPaths();
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/" TESSELO_PRINT_MODULE_FROM_PROGRAM);
        QStringList errors;
        for (const QString& folder : folders) {
            QPluginLoader loader(folder + QLatin1Char('/') + QStringLiteral(TESSELO_PRINT_MODULE_NAME));
            QObject* plugin = loader.instance();
            if (auto* found = qobject_cast<TPrintModule*>(plugin))
                return found;
            errors << (plugin ? loader.fileName() + QLatin1String(": not a print module") : loader.errorString());
        }
        qWarning("The print module could not be loaded: %s", qPrintable(errors.join(QLatin1String("; "))));
        return nullptr;
    }();
    return module;
}

}  // namespace

TPrintCommand::~TPrintCommand()
{
    if (printer_)
        PrintModule()->DeletePrinter(printer_);
}

PrintOutcome TPrintCommand::Execute(TPlayerQuestions& player, QWidget& clientArea)
{
    TPrintModule* module = PrintModule();
    return module ? module->Print(printer_, player, clientArea) : PrintOutcome::Failed;
}

bool ShowModulePrintDialog(QPrinter& printer, QWidget* parent)
{
    TPrintModule* module = PrintModule();
    return module && module->ShowPrintDialog(printer, parent);
}
