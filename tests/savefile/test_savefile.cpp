// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saved games on disk: what a save and a load do to files and to the game when
// the disk or the path lets them down.
#include "SaveGameCodec.h"
#include "SaveGameFile.h"
#include "TestGames.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every entry under a folder with the contents of its files, to show that a
// failed save left nothing changed and nothing behind.
QStringList Listing(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << info.filePath() + (info.isDir() ? QStringLiteral("/") : " = " + ReadFile(info.filePath()).toHex());
    }
    entries.sort();
    return entries;
}

// Saves in a child process whose files may not grow past 100 bytes, which is
// what a full disk looks like to the writer. True when the child's save
// reported a failure with a reason.
bool SaveFailsInFullDisk(const TGameState& game, const QString& path)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        const TFileResult result = SaveGameFile(game, path);
        _exit(!result.Ok && !result.Error.isEmpty() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

enum Fault { MissingFolder, FolderInPlace, FullDisk };

}  // namespace

class TestSaveFile : public QObject {
    Q_OBJECT

private slots:
    // Saving replaces whatever file was there with exactly the game's bytes,
    // and opening it gives the game back.
    void saveReplacesFileAndLoadsBack();
    // A failed save says so and leaves the old file byte-identical, no stray file.
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    // A file's bytes are applied as far as they go, never past one game's
    // worth: its last byte is the high byte of the drawn count.
    void loadAppliesFileBytes_data();
    void loadAppliesFileBytes();
    // A file that cannot be opened changes nothing at all, displays included.
    void failedLoadChangesNothing_data();
    void failedLoadChangesNothing();

private:
    QTemporaryDir dir_;
};

void TestSaveFile::saveReplacesFileAndLoadsBack()
{
    const QString path = dir_.filePath(QStringLiteral("replace.tsg"));
    WriteFile(path, QByteArray(1000, 'j'));
    const TGameState saved = GameInProgress(99);

    const TFileResult result = SaveGameFile(saved, path);

    QVERIFY2(result.Ok, qPrintable(result.Error));
    QCOMPARE(ReadFile(path), Encoded(saved));
    TGameState read;
    QVERIFY(LoadGameFile(read, path).Ok);
    QCOMPARE(read.GameBoard, saved.GameBoard);
    QCOMPARE(read.Rack, saved.Rack);
    QCOMPARE(read.TileBag, saved.TileBag);
    QCOMPARE(read.TilesDrawn, saved.TilesDrawn);
}

void TestSaveFile::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("missing folder") << int(MissingFolder);
    QTest::newRow("folder where the file should be") << int(FolderInPlace);
    QTest::newRow("full disk") << int(FullDisk);
}

void TestSaveFile::failedSaveKeepsOldFile()
{
    QFETCH(int, fault);
    const QTemporaryDir folder;
    const QString path = folder.filePath(fault == MissingFolder ? QStringLiteral("gone/game.tsg")
                                                                : QStringLiteral("game.tsg"));
    if (fault == FolderInPlace) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("game.tsg")));
        WriteFile(path + QStringLiteral("/inside"), "kept");
    }
    if (fault == FullDisk)
        WriteFile(path, Encoded(GameInProgress(1)));
    const QStringList before = Listing(folder.path());
    const TGameState game = GameInProgress(2);

    if (fault == FullDisk) {
        QVERIFY(SaveFailsInFullDisk(game, path));
    } else {
        const TFileResult result = SaveGameFile(game, path);
        QVERIFY(!result.Ok);
        QVERIFY(!result.Error.isEmpty());
    }

    QCOMPARE(Listing(folder.path()), before);
}

void TestSaveFile::loadAppliesFileBytes_data()
{
    // The file: every cell and bag byte 'a', the drawn count 0x01020304 (bytes
    // 04 03 02 01), then bytes that must be ignored. The game it is read into
    // was never started: empty cells and texts, nothing drawn.
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("lastBoardCell");
    QTest::addColumn<QString>("lastRackCell");
    QTest::addColumn<int>("lastBagByte");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("tilesLeft");
    QTest::newRow("empty file") << 0 << ""
                                << "" << 0 << 0 << "98";
    QTest::newRow("the board alone") << 256 << "a"
                                     << "" << 0 << 0 << "98";
    QTest::newRow("all but the count's high byte") << 370 << "a"
                                                   << "a" << int('a') << 0x00020304 << "-131746";
    QTest::newRow("one game") << 371 << "a"
                              << "a" << int('a') << 0x01020304 << "-16908962";
    QTest::newRow("longer than a game") << 5000 << "a"
                                        << "a" << int('a') << 0x01020304 << "-16908962";
}

void TestSaveFile::loadAppliesFileBytes()
{
    QFETCH(int, length);
    QFETCH(QString, lastBoardCell);
    QFETCH(QString, lastRackCell);
    QFETCH(int, lastBagByte);
    QFETCH(int, drawn);
    QFETCH(QString, tilesLeft);
    QByteArray bytes = QByteArray(367, 'a') + QByteArray("\x04\x03\x02\x01", 4) + QByteArray(5000, 'x');
    bytes.truncate(length);
    const QString path = dir_.filePath(QStringLiteral("load-%1.tsg").arg(length));
    WriteFile(path, bytes);

    TGameState read;
    const TFileResult result = LoadGameFile(read, path);

    QVERIFY2(result.Ok, qPrintable(result.Error));
    QCOMPARE(QString::fromStdString(read.Board(15, 15)), lastBoardCell);
    QCOMPARE(QString::fromStdString(read.RackCell(1, 5)), lastRackCell);
    QCOMPARE(int(read.TileBag[98]), lastBagByte);
    QCOMPARE(read.TilesDrawn, drawn);
    QCOMPARE(QString::fromStdString(read.TilesLeftText), tilesLeft);
}

void TestSaveFile::failedLoadChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("makeFolder");
    QTest::newRow("missing file") << QStringLiteral("absent.tsg") << false;
    QTest::newRow("missing folder") << QStringLiteral("absent/game.tsg") << false;
    QTest::newRow("a folder") << QStringLiteral("folder.tsg") << true;
}

void TestSaveFile::failedLoadChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, makeFolder);
    if (makeFolder)
        QVERIFY(QDir(dir_.path()).mkpath(name));
    const TGameState before = GameInProgress(6);
    TGameState game = before;

    const TFileResult result = LoadGameFile(game, dir_.filePath(name));

    QVERIFY(!result.Ok);
    QVERIFY(!result.Error.isEmpty());
    QVERIFY(Snapshot(game) == Snapshot(before));
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "test_savefile.moc"
