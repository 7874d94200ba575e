// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing saved games on disk. Nothing here shows anything: each
// operation reports whether it worked and, if not, the reason.
#pragma once

#include "GameState.h"

#include <QString>

struct TFileResult {
    bool Ok = false;
    QString Error;  // the system's reason when Ok is false
};

// Writes the game to path through a temporary file renamed over the target, so
// a failure at any step leaves an existing file as it was and no stray file.
TFileResult SaveGameFile(const TGameState& state, const QString& path);

// Reads up to one saved game's worth of bytes from path into the state (see
// DecodeGame). If the file cannot be opened or read, the state is untouched.
TFileResult LoadGameFile(TGameState& state, const QString& path);
