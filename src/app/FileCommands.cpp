// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileCommands.h"

#include "MessageBox.h"
#include "PlayerQuestions.h"
#include "SaveGameFile.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

// The program texts' resource tree is compiled into this static library, so
// the linker keeps it only when something calls its initialiser.
static void InitProgramTexts() { Q_INIT_RESOURCE(strings); }

namespace {

// The commands' texts, translated in their own context.
struct FileCommands {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)
};

// A text kept in resources/strings, in the player's language where a
// localised resource gives one. A missing name is a fault of the program: it
// stops a debug build and warns (which fails a test) otherwise.
QString ProgramText(const QString& name)
{
    static const bool initialised = (InitProgramTexts(), true);
    Q_UNUSED(initialised);
    // The file of the default locale's language, else the English one.
    QFile file(QStringLiteral(":/strings/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("No program text named %s", qPrintable(name));
        Q_ASSERT_X(false, "ProgramText", "missing program text");
        return {};
    }
    return QString::fromUtf8(file.readAll()).trimmed();
}

}  // namespace

QFileDialog& TFileDialogs::Dialog(QPointer<QFileDialog>& dialog, bool open)
{
    if (!dialog) {
        dialog = new QFileDialog(parent_);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setNameFilters(
            {open ? FileCommands::tr("Tesselo Save Files (*.tsg)") : FileCommands::tr("Tesselo Files (*.tsg)"),
             FileCommands::tr("All Files (*)")});
        dialog->setDefaultSuffix(QStringLiteral("tsg"));
        // Else it starts in the last folder that any file dialog of this run
        // visited, or that the toolkit's shared settings hold from earlier runs.
        dialog->setDirectory(QDir::currentPath());
    }
    return *dialog;
}

std::optional<QString> TFileDialogs::AskOpenName() { return Ask(Dialog(openDialog_, true), lastOpenName_); }

std::optional<QString> TFileDialogs::AskSaveName() { return Ask(Dialog(saveDialog_, false), lastSaveName_); }

std::optional<QString> TFileDialogs::Ask(QFileDialog& dialog, QString& lastName)
{
    if (!lastName.isEmpty())
        dialog.selectFile(lastName);
    ShowWithoutActivatingWhileFocusIsGone(dialog);
    const int result = dialog.exec();
    // Enter accepts the dialog even while the file name's completion list is
    // up, and that list, a popup window of its own that holds the keyboard,
    // would outlive the dialog and keep every key from the main window. It is
    // closed, not hidden, as a window closes (FrameGate.h).
    for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
        if (QAbstractItemView* list = completer->popup())
            list->close();
    }
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    lastName = dialog.selectedFiles().constFirst();
    return lastName;
}

bool OpenSavedGame(TPlayerQuestions& player, TGameState& game)
{
    const std::optional<QString> path = player.AskOpenName();
    if (!path)
        return false;
    const TFileResult result = LoadGameFile(game, *path);
    if (!result.Ok) {
        // Both placeholders are filled in one pass, so a path holding "%2" stays as it is.
        //: %1: the file's path; %2: why, a sentence of its own: the system's reason or one of
        //: "the file could not be opened" and "the file could not be read".
        player.Tell(FileCommands::tr("The game could not be opened from %1: %2").arg(*path, result.Error));
        return false;
    }
    return true;
}

void SaveGameAs(TPlayerQuestions& player, const TGameState& game)
{
    const std::optional<QString> path = player.AskSaveName();
    if (!path)
        return;
    const QFileInfo target(*path);
    if (target.exists() && !target.isDir()
        && player.Ask(ProgramText(QStringLiteral("overwrite-question.txt")).arg(*path),
                      {BoxButton::Yes, BoxButton::No, BoxButton::Cancel}, CentredBox)
            != BoxButton::Yes)
        return;
    const TFileResult result = SaveGameFile(game, *path);
    if (!result.Ok)
        //: %1: the file's path; %2: why, a sentence of its own: the system's reason or one of
        //: "the file could not be created", "not every byte could be written" and "the file could not be replaced".
        player.Tell(FileCommands::tr("The game was not saved to %1: %2").arg(*path, result.Error));
}
