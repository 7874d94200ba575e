// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File > Open a Saved Game and File > Save As: what the player is asked, what
// is written or read for each answer, and what a failure tells them.
#include "FileCommands.h"
#include "ModalDialogs.h"
#include "SaveGameCodec.h"
#include "ScriptedPlayer.h"
#include "TestGames.h"
#include "WindowFixtures.h"
#include "WindowTestMain.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QUrl>
#include <QtTest>

Q_DECLARE_METATYPE(BoxButton)

class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    // On Wayland the suite ends without destroying this object
    // (WindowTestMain.h), so the folder goes here.
    void cleanupTestCase() { QVERIFY(dir_.remove()); }

    // An existing file is replaced only on Yes; the question shows the path
    // literally, centred, with Yes, No and Cancel.
    void saveAsAsksBeforeOverwriting_data();
    void saveAsAsksBeforeOverwriting();
    // A failed save must not pass for a saved game.
    void failedSaveSaysSoWithPathAndReason();
    // Opening loads the chosen file; a cancel or a file that cannot be read
    // changes nothing, the latter with a box naming the path and the reason.
    void openSavedGame_data();
    void openSavedGame();
    // The dialogs accept a new name, add the extension and offer the last name
    // confirmed in each, separately.
    void dialogsAddExtensionAndRememberLastName();
    // Qt's own dialogs, never asking about existing files themselves: the
    // overwrite question is ours alone.
    void dialogsAreSetUpForSavedGames();
    // A dialog answered while the file name's completion list is up (Enter
    // does that) must take the list with it, or the list keeps every key from
    // the main window.
    void dialogsLeaveNoCompletionListShown_data();
    void dialogsLeaveNoCompletionListShown();
    // Each dialog first shows the working folder, whatever folder another
    // dialog of the run visited...
    void dialogsStartInWorkingFolder_data();
    void dialogsStartInWorkingFolder();
    // ... or an earlier run left in the toolkit's shared settings, which a new
    // run of this suite reads from a folder planted here.
    void dialogsStartInWorkingFolderWhateverEarlierRunsLeft();
    // The menu's Save As and Open reach the commands, and an opened game is shown.
    void menuSavesAndReopensGame();

private:
    QTemporaryDir dir_;
};

// A program text missing from the resources warns; here that fails the test.
void TestFileCommands::init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("program text"))); }

void TestFileCommands::saveAsAsksBeforeOverwriting_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("dialogCancelled");
    QTest::addColumn<BoxButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");

    QTest::newRow("dialog cancelled") << true << true << BoxButton::Yes << false << false;
    QTest::newRow("new file written without a question") << false << false << BoxButton::No << false << true;
    QTest::newRow("Yes replaces") << true << false << BoxButton::Yes << true << true;
    QTest::newRow("No keeps the old file") << true << false << BoxButton::No << true << false;
    QTest::newRow("Cancel or close keeps the old file") << true << false << BoxButton::Cancel << true << false;
}

void TestFileCommands::saveAsAsksBeforeOverwriting()
{
    QFETCH(bool, fileExists);
    QFETCH(bool, dialogCancelled);
    QFETCH(BoxButton, answer);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    // Placeholders in the name must reach the player as typed.
    const QString path = dir_.filePath(QStringLiteral("%1 100%s %2 %3.tsg").arg(QTest::currentDataTag()));
    if (fileExists)
        WriteFile(path, "old game");
    TScriptedPlayer player;
    if (!dialogCancelled)
        player.saveName = path;
    player.answer = answer;
    const TGameState game = GameInProgress(3);

    SaveGameAs(player, game);

    if (asked) {
        QCOMPARE(player.boxes.size(), 1);
        QCOMPARE(player.boxes[0].text, QStringLiteral("OK to overwrite ") + path);
        QCOMPARE(player.boxes[0].buttons, (QList<BoxButton>{BoxButton::Yes, BoxButton::No, BoxButton::Cancel}));
        QCOMPARE(player.boxes[0].topLeft, QPoint(-1, -1));
    } else {
        QVERIFY(player.boxes.isEmpty());
    }
    const QByteArray expected = written ? Encoded(game) : fileExists ? QByteArray("old game") : QByteArray();
    QCOMPARE(ReadFile(path), expected);
    QCOMPARE(QFileInfo::exists(path), written || fileExists);
}

void TestFileCommands::failedSaveSaysSoWithPathAndReason()
{
    const QString path = dir_.filePath(QStringLiteral("no such folder/game.tsg"));
    TScriptedPlayer player;
    player.saveName = path;

    SaveGameAs(player, GameInProgress(4));

    QCOMPARE(player.boxes.size(), 1);
    const QString lead = QStringLiteral("The game was not saved to ") + path + QStringLiteral(": ");
    QVERIFY2(player.boxes[0].text.startsWith(lead) && player.boxes[0].text.size() > lead.size(),
             qPrintable(player.boxes[0].text));
    QCOMPARE(player.boxes[0].buttons, QList<BoxButton>{BoxButton::Ok});
    QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("no such folder"))));
}

void TestFileCommands::openSavedGame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("boxShown");

    QTest::newRow("saved game") << QStringLiteral("saved %1.tsg") << true << false;
    QTest::newRow("dialog cancelled") << QString() << false << false;
    QTest::newRow("missing file") << QStringLiteral("absent %1.tsg") << false << true;
    QTest::newRow("a folder") << QStringLiteral("folder.tsg") << false << true;
}

void TestFileCommands::openSavedGame()
{
    QFETCH(QString, name);
    QFETCH(bool, loaded);
    QFETCH(bool, boxShown);
    const TGameState saved = GameInProgress(5);
    TScriptedPlayer player;
    if (!name.isEmpty())
        player.openName = dir_.filePath(name);
    if (loaded)
        WriteFile(*player.openName, Encoded(saved));
    if (name == QStringLiteral("folder.tsg"))
        QVERIFY(QDir(dir_.path()).mkpath(name));
    const TGameState before = GameInProgress(6);
    TGameState game = before;

    QCOMPARE(OpenSavedGame(player, game), loaded);

    if (loaded) {
        QCOMPARE(game.GameBoard, saved.GameBoard);
        QCOMPARE(game.Rack, saved.Rack);
        QCOMPARE(game.TileBag, saved.TileBag);
        QCOMPARE(game.TilesLeftText, saved.TilesLeft());
        QCOMPARE(game.MovingTile, before.MovingTile);
    } else {
        QVERIFY(Snapshot(game) == Snapshot(before));
    }
    QCOMPARE(player.boxes.size(), boxShown ? 1 : 0);
    if (boxShown) {
        const QString lead = QStringLiteral("The game could not be opened from ") + *player.openName
            + QStringLiteral(": ");
        QVERIFY2(player.boxes[0].text.startsWith(lead) && player.boxes[0].text.size() > lead.size(),
                 qPrintable(player.boxes[0].text));
        QCOMPARE(player.boxes[0].buttons, QList<BoxButton>{BoxButton::Ok});
    }
}

void TestFileCommands::dialogsAddExtensionAndRememberLastName()
{
    QWidget owner;
    TFileDialogs dialogs(&owner);
    const QString typed = dir_.filePath(QStringLiteral("typed"));
    const QString chosen = typed + QStringLiteral(".tsg");

    std::optional<QString> answer;
    QVERIFY(AnswerNextDialog<QFileDialog>([&] { answer = dialogs.AskOpenName(); },
                                          [&](QFileDialog& dialog) {
                                              // Typed into the name field, which has the keys: the
                                              // dialog's selectFile leaves a focused field as it is.
                                              auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                              QVERIFY(name);
                                              name->setText(typed);
                                              static_cast<QDialog&>(dialog).accept();  // as the OK button does
                                          }));
    QCOMPARE(answer, std::optional<QString>(chosen));

    QStringList offered;
    const auto cancel = [&](QFileDialog& dialog) {
        offered = dialog.selectedFiles();
        dialog.reject();
    };
    QVERIFY(AnswerNextDialog<QFileDialog>([&] { answer = dialogs.AskOpenName(); }, cancel));
    QCOMPARE(answer, std::nullopt);
    QCOMPARE(offered, QStringList{chosen});

    QVERIFY(AnswerNextDialog<QFileDialog>([&] { answer = dialogs.AskSaveName(); }, cancel));
    QCOMPARE(answer, std::nullopt);
    QVERIFY2(!offered.contains(chosen), qPrintable(offered.join(u',')));
}

void TestFileCommands::dialogsAreSetUpForSavedGames()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
    QWidget owner;
    TFileDialogs dialogs(&owner);
    QVERIFY(owner.findChildren<QFileDialog*>().isEmpty());
    const auto cancel = [](QFileDialog& dialog) { dialog.reject(); };
    QVERIFY(AnswerNextDialog<QFileDialog>([&] { dialogs.AskOpenName(); }, cancel));
    QVERIFY(AnswerNextDialog<QFileDialog>([&] { dialogs.AskSaveName(); }, cancel));
    QVERIFY(QDir::setCurrent(previous));
    // Made at first use as children of their owner, one of each.
    const QList<QFileDialog*> made = owner.findChildren<QFileDialog*>();
    QCOMPARE(made.size(), 2);
    const bool openFirst = made[0]->acceptMode() == QFileDialog::AcceptOpen;
    const QFileDialog& open = *made[openFirst ? 0 : 1];
    const QFileDialog& save = *made[openFirst ? 1 : 0];

    QCOMPARE(open.directory().absolutePath(), QDir(dir_.path()).absolutePath());
    QCOMPARE(open.nameFilters(), (QStringList{"Tesselo Save Files (*.tsg)", "All Files (*)"}));
    QCOMPARE(save.nameFilters(), (QStringList{"Tesselo Files (*.tsg)", "All Files (*)"}));
    for (const QFileDialog* dialog : {&open, &save}) {
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("tsg"));
    }
    QCOMPARE(open.acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(save.acceptMode(), QFileDialog::AcceptSave);
}

void TestFileCommands::dialogsLeaveNoCompletionListShown_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("accept");
    QTest::newRow("open: accepted with the list up") << false << true;
    QTest::newRow("open: cancelled with the list up") << false << false;
    QTest::newRow("save: accepted with the list up") << true << true;
    QTest::newRow("save: cancelled with the list up") << true << false;
}

void TestFileCommands::dialogsLeaveNoCompletionListShown()
{
    QFETCH(bool, save);
    QFETCH(bool, accept);
    const QString saved = dir_.filePath(QStringLiteral("saved.tsg"));
    WriteFile(saved, "game");
    QWidget owner;
    TFileDialogs dialogs(&owner);
    QPointer<QAbstractItemView> list;
    bool listShown = false;
    std::optional<QString> answer;
    QVERIFY(AnswerNextDialog<QFileDialog>(
        [&] { answer = save ? dialogs.AskSaveName() : dialogs.AskOpenName(); },
        [&](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name && name->completer()) {
                list = name->completer()->popup();
                name->clear();
                QTest::keyClicks(name, saved.chopped(6));  // ".../sav"
                listShown = QTest::qWaitFor([&] { return list->isVisible(); }, 3000);
            }
            // Ended with the list still up, as Enter in the list ends it on X11,
            // and, as the player's Enter finds them, both already drawn
            // (WaylandFrames.h): the dialog's hiding closes the list too.
            const QList<QWidget*> shownList = listShown ? QList<QWidget*>{list.data()} : QList<QWidget*>{};
            HideWhenNoFrameInFlight(
                dialog, [&] { static_cast<QDialog&>(dialog).done(accept ? QDialog::Accepted : QDialog::Rejected); },
                shownList);
        },
        15000));  // the list's three seconds and the frame gate's two, with room on a loaded machine

    QVERIFY2(listShown, "the completion list never showed");
    QCOMPARE(answer.has_value(), accept);
    QVERIFY(list);
    QVERIFY(!list->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestFileCommands::dialogsStartInWorkingFolder_data()
{
    enum EarlierDialog { None, Shown, Visited };
    QTest::addColumn<int>("earlier");
    // First, so that in a run of this case alone its dialogs are the run's first.
    QTest::newRow("the run's first dialogs") << int(None);
    // A dialog made earlier in the run takes up the last folder that the
    // toolkit's settings hold, and each later one starts there.
    QTest::newRow("after another dialog of the run") << int(Shown);
    QTest::newRow("after another dialog visited elsewhere") << int(Visited);
}

void TestFileCommands::dialogsStartInWorkingFolder()
{
    QFETCH(int, earlier);
    const QString working = QDir(dir_.path()).absolutePath();
    const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    if (earlier != 0) {
        QFileDialog other;
        if (earlier == 2)
            other.setDirectory(elsewhere);
    }
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working));
    QWidget owner;
    TFileDialogs dialogs(&owner);
    QString saveStart;
    QString openStart;
    // The save dialog first: it has no folder of its own to start from.
    QVERIFY(AnswerNextDialog<QFileDialog>([&] { dialogs.AskSaveName(); },
                                          [&](QFileDialog& dialog) {
                                              saveStart = dialog.directory().absolutePath();
                                              dialog.reject();
                                          }));
    QVERIFY(AnswerNextDialog<QFileDialog>([&] { dialogs.AskOpenName(); },
                                          [&](QFileDialog& dialog) {
                                              openStart = dialog.directory().absolutePath();
                                              dialog.reject();
                                          }));
    QVERIFY(QDir::setCurrent(previous));

    QCOMPARE(saveStart, working);
    QCOMPARE(openStart, working);
}

void TestFileCommands::dialogsStartInWorkingFolderWhateverEarlierRunsLeft()
{
    // An earlier run's last folder, as the toolkit keeps it for every program.
    const QDir root(dir_.path());
    QVERIFY(root.mkpath(QStringLiteral("earlier run/config")));
    QVERIFY(root.mkpath(QStringLiteral("earlier run/home")));
    QVERIFY(root.mkpath(QStringLiteral("earlier run/last folder")));
    const QString config = root.filePath(QStringLiteral("earlier run/config"));
    {
        QSettings planted(config + QStringLiteral("/QtProject.conf"), QSettings::IniFormat);
        planted.setValue(QStringLiteral("FileDialog/lastVisited"),
                         QUrl::fromLocalFile(root.filePath(QStringLiteral("earlier run/last folder"))));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("earlier run/home")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    QString program = QCoreApplication::applicationFilePath();
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("dialogsStartInWorkingFolder")};
    if (const QString emulator = QStringLiteral(TESSELO_EMULATOR); !emulator.isEmpty()) {
        arguments.prepend(program);
        program = emulator;
    }
    run.start(program, arguments);
    const bool finished = run.waitForFinished(60000);
    if (!finished)
        run.kill();
    run.waitForFinished();
    const bool passed = finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    if (!passed)
        qInfo().noquote() << run.readAll();

    QVERIFY2(passed, "the run with the earlier run's settings failed (its report is above)");
    // The planted settings were the ones that run read and wrote.
    QVERIFY(QSettings(config + QStringLiteral("/QtProject.conf"), QSettings::IniFormat)
                .contains(QStringLiteral("FileDialog/viewMode")));
}

void TestFileCommands::menuSavesAndReopensGame()
{
    TScriptedPlayer player;
    player.saveName = player.openName = dir_.filePath(QStringLiteral("from the menu.tsg"));
    TLogoAppForm saver(&player);
    saver.Apply([](TGameState& game) { game = GameInProgress(7); });
    saver.Form().FileSaveAs1->trigger();
    QCOMPARE(ReadFile(*player.saveName), Encoded(saver.Game()));

    TLogoAppForm opener(&player);
    opener.Form().FileOpen1->trigger();

    QCOMPARE(opener.Game().GameBoard, saver.Game().GameBoard);
    const Ui::TLogoAppForm& shown = opener.Form();
    QCOMPARE(shown.GameBoard->cellText(4, 2), QStringLiteral("s"));
    QCOMPARE(shown.Rack->cellText(1, 5), QStringLiteral("*"));
    QCOMPARE(shown.TilesLeft->text(), QStringLiteral("86"));
    QCOMPARE(shown.Label3->text(), QString::fromStdString(saver.Game().BagText()));
    QCOMPARE(shown.ScoreBox->text(), QString::number(opener.Game().Score));
    QVERIFY(player.boxes.isEmpty());
}

TESSELO_WINDOW_TEST_MAIN(TestFileCommands)
#include "test_filecommands.moc"
