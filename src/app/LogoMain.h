#pragma once

#include "GameState.h"

#include <QMainWindow>

// The main window: shows one game and routes every event to one operation of it.
class TLogoAppForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TLogoAppForm(QWidget* parent = nullptr);

    TGameState& Game() { return game_; }

private:
    TGameState game_;
};
