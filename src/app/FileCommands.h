// File > Open a Saved Game and File > Save As: the dialogs, the overwrite
// question and the boxes around reading and writing a saved game.
#pragma once

#include "GameState.h"

#include <QPointer>
#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

// Where the two commands get a file name from: the program's file dialogs, or
// a test's answers. Nothing means the player cancelled.
class TFileNamePrompt {
public:
    virtual ~TFileNamePrompt() = default;
    virtual std::optional<QString> AskOpenName() = 0;
    virtual std::optional<QString> AskSaveName() = 0;
};

// Qt's own file dialogs, each made on first use and kept. Neither requires the
// file or its folder to exist or asks about overwriting; both add "tsg" to a
// name without an extension, and each offers the last name confirmed in it.
// Each starts in the current folder when it is made, whatever folder another
// file dialog visited. Nothing of a dialog stays shown once it has answered.
class TFileDialogs final : public TFileNamePrompt {
public:
    explicit TFileDialogs(QWidget* parent) : parent_(parent) {}
    ~TFileDialogs() override;
    TFileDialogs(const TFileDialogs&) = delete;
    TFileDialogs& operator=(const TFileDialogs&) = delete;

    std::optional<QString> AskOpenName() override;
    std::optional<QString> AskSaveName() override;

    QFileDialog& OpenDialog();
    QFileDialog& SaveDialog();

private:
    static std::optional<QString> Ask(QFileDialog& dialog, QString& lastName);

    QWidget* parent_;
    QPointer<QFileDialog> openDialog_;
    QPointer<QFileDialog> saveDialog_;
    QString lastOpenName_;
    QString lastSaveName_;
};

// Asks for a file and reads it into the game. A file that cannot be opened or
// read is reported in a box and changes nothing. True when the game changed.
bool OpenSavedGame(QWidget* parent, TFileNamePrompt& prompt, TGameState& game);

// Asks for a name and writes the game there; when that file exists, only after
// Yes to the overwrite question. A failed write is reported in a box.
void SaveGameAs(QWidget* parent, TFileNamePrompt& prompt, const TGameState& game);

// "OK to overwrite <path>", the path taken literally.
QString OverwriteQuestion(const QString& path);
