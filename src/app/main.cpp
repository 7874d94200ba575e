// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"
#include "Hints.h"
#include "LogoMain.h"
#include "Prefs.h"
#include "Translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallTranslations(app);
    // The program's name only: an application display name would be appended
    // to every window title on X11 and change the declared captions.
    QApplication::setApplicationName(QStringLiteral("Tesselo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tesselo.Tesselo"));
    InstallHints(app);
    InstallFontSubstitutes();

    // The window makes its About box the first time Help > About runs.
    TLogoAppForm logoAppForm;
    TPreferences preferences;

    logoAppForm.show();
    app.exec();
    return 0;
}
