// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormWindow.h"
#include "PlayerQuestions.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QList>

namespace Ui {
class TFontDialog;
}

// The tile font dialog, declared in FontDialog.ui: the screen's font families,
// a size from 8 to 20 points, bold, italic, underline, strike-out and one of
// the sixteen basic colours. It is our own dialog, so it looks and behaves the
// same on every desktop.
class TFontDialog : public TFormWindow<QDialog, Ui::TFontDialog> {
    Q_OBJECT

public:
    explicit TFontDialog(QWidget* parent = nullptr);

    // Presets every choice from font and colour. A family the screen does not
    // have selects the face that is drawn in its place; a size outside 8 to 20
    // points selects the nearest of them; a colour not in the list joins it.
    void SetTileFont(const QFont& font, const QColor& colour);
    // The choice, as a font in the preset font's unit: a pixel size (at 96
    // pixels per inch, as the window is laid out) for a font given in pixels,
    // else points.
    QFont TileFont() const;
    QColor TileColour() const;

private:
    void ShowSample();

    bool pixelSized_ = false;
};

// The colour in which a control draws its text.
QColor TextColour(const QWidget& control);

// The dialog over parent, preset with current; the choice on OK, nothing on Cancel.
std::optional<TTileFont> ShowFontDialog(const TTileFont& current, QWidget* parent);

// Edit > Font: asks player for the tile font, starting from board's font and
// colour; on OK gives the choice to every control of targets and returns true.
// Cancel changes nothing. The choice becomes each control's font and the text
// colour of its palette.
bool ChooseTileFont(TPlayerQuestions& player, const QWidget& board, const QList<QWidget*>& targets);
