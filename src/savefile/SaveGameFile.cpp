// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveGameFile.h"

#include "SaveGameCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <array>

namespace {

// The system's reason, or where it gives none, ours in the player's language.
TFileResult Failed(const QString& reason, const char* fallback)
{
    return {false, reason.isEmpty() ? QCoreApplication::translate("SaveGameFile", fallback) : reason};
}

}  // namespace

TFileResult SaveGameFile(const TGameState& state, const QString& path)
{
    const std::vector<std::uint8_t> bytes = EncodeGame(state);
    const auto size = static_cast<qint64>(bytes.size());

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        //: Why a save failed: follows "The game was not saved to …: " as a sentence of its own.
        return Failed(file.errorString(), QT_TRANSLATE_NOOP("SaveGameFile", "the file could not be created"));
    }
    // commit() alone may report success after a failed flush and leave an empty
    // file behind, so every byte and the flush are checked before it.
    const bool written = file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
    if (!written || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        //: Why a save failed: follows "The game was not saved to …: " as a sentence of its own.
        return Failed(reason, QT_TRANSLATE_NOOP("SaveGameFile", "not every byte could be written"));
    }
    if (!file.commit()) {
        //: Why a save failed: follows "The game was not saved to …: " as a sentence of its own.
        return Failed(file.errorString(), QT_TRANSLATE_NOOP("SaveGameFile", "the file could not be replaced"));
    }
    return {true, {}};
}

TFileResult LoadGameFile(TGameState& state, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: Why an open failed: follows "The game could not be opened from …: " as a sentence of its own.
        return Failed(file.errorString(), QT_TRANSLATE_NOOP("SaveGameFile", "the file could not be opened"));
    }
    std::array<std::uint8_t, SaveGameBytes> buffer{};
    const qint64 got = file.read(reinterpret_cast<char*>(buffer.data()), static_cast<qint64>(buffer.size()));
    if (got < 0) {
        //: Why an open failed: follows "The game could not be opened from …: " as a sentence of its own.
        return Failed(file.errorString(), QT_TRANSLATE_NOOP("SaveGameFile", "the file could not be read"));
    }
    DecodeGame(std::span(buffer.data(), static_cast<std::size_t>(got)), state);
    return {true, {}};
}
