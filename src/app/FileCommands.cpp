#include "FileCommands.h"

#include "MessageBox.h"
#include "SaveGameFile.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The program's texts, from resources/strings.
QString ProgramText(const QString& name)
{
    QFile file(QStringLiteral(":/strings/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// Both placeholders are filled in one pass, so a path holding "%2" stays as it is.
void ShowFailure(QWidget* parent, const QString& textName, const QString& path, const QString& reason)
{
    ShowMessageBox(parent, ProgramText(textName).arg(path, reason), {BoxButton::Ok});
}

void Configure(QFileDialog& dialog, QFileDialog::AcceptMode mode, const QString& gameFilter)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({gameFilter, QStringLiteral("All Files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("tsg"));
}

}  // namespace

QString OverwriteQuestion(const QString& path)
{
    return ProgramText(QStringLiteral("overwrite-question.txt")).replace(QStringLiteral("%s"), path);
}

TFileDialogs::~TFileDialogs()
{
    delete openDialog_;
    delete saveDialog_;
}

QFileDialog& TFileDialogs::OpenDialog()
{
    if (!openDialog_) {
        openDialog_ = new QFileDialog(parent_);
        Configure(*openDialog_, QFileDialog::AcceptOpen, QStringLiteral("Tesselo Save Files (*.tsg)"));
        openDialog_->setDirectory(QDir::currentPath());
    }
    return *openDialog_;
}

QFileDialog& TFileDialogs::SaveDialog()
{
    if (!saveDialog_) {
        saveDialog_ = new QFileDialog(parent_);
        Configure(*saveDialog_, QFileDialog::AcceptSave, QStringLiteral("Tesselo Files (*.tsg)"));
        // Else it starts in the last folder that any file dialog of this run
        // visited, or that the toolkit's shared settings hold from earlier runs.
        saveDialog_->setDirectory(QDir::currentPath());
    }
    return *saveDialog_;
}

std::optional<QString> TFileDialogs::AskOpenName() { return Ask(OpenDialog(), lastOpenName_); }

std::optional<QString> TFileDialogs::AskSaveName() { return Ask(SaveDialog(), lastSaveName_); }

std::optional<QString> TFileDialogs::Ask(QFileDialog& dialog, QString& lastName)
{
    if (!lastName.isEmpty())
        dialog.selectFile(lastName);
    const int result = dialog.exec();
    // Enter accepts the dialog even while the file name's completion list is
    // up, and that list, a popup window of its own that holds the keyboard,
    // would outlive the dialog and keep every key from the main window.
    for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
        if (QAbstractItemView* list = completer->popup())
            list->hide();
    }
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    lastName = dialog.selectedFiles().constFirst();
    return lastName;
}

bool OpenSavedGame(QWidget* parent, TFileNamePrompt& prompt, TGameState& game)
{
    const std::optional<QString> path = prompt.AskOpenName();
    if (!path)
        return false;
    const TFileResult result = LoadGameFile(game, *path);
    if (!result.Ok) {
        ShowFailure(parent, QStringLiteral("open-failed.txt"), *path, result.Error);
        return false;
    }
    return true;
}

void SaveGameAs(QWidget* parent, TFileNamePrompt& prompt, const TGameState& game)
{
    const std::optional<QString> path = prompt.AskSaveName();
    if (!path)
        return;
    const QFileInfo target(*path);
    if (target.exists() && !target.isDir()
        && ShowMessageBox(parent, OverwriteQuestion(*path), {BoxButton::Yes, BoxButton::No, BoxButton::Cancel})
               != BoxButton::Yes)
        return;
    const TFileResult result = SaveGameFile(game, *path);
    if (!result.Ok)
        ShowFailure(parent, QStringLiteral("save-failed.txt"), *path, result.Error);
}
