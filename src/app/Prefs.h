#pragma once

#include "ui_Prefs.h"

#include <QWidget>

// The Preferences window, declared in Prefs.ui. It is created with the program
// and nothing shows it or reads its check boxes.
class TPreferences : public QWidget {
    Q_OBJECT

public:
    explicit TPreferences(QWidget* parent = nullptr);

    const Ui::TPreferences& Form() const { return ui_; }

private:
    Ui::TPreferences ui_;
};
