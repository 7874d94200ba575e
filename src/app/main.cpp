// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "LogoMain.h"
#include "Prefs.h"
#include "Translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    InstallProgramTranslations(app);

    // The window makes its About box the first time Help > About runs.
    TLogoAppForm logoAppForm;
    InstallQtTranslations(app);  // after the window's shortcuts were read (Translations.h)
    TPreferences preferences;

    logoAppForm.show();
    app.exec();
    return 0;
}
