// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "LogoMain.h"
#include "Prefs.h"
#include "Translations.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    InstallProgramTranslations(app);

    {
        // The window makes its About box the first time Help > About runs.
        TLogoAppForm logoAppForm;
        InstallQtTranslations(app);  // after the window's shortcuts were read (Translations.h)
        logoAppForm.show();
        // Nothing shows the Preferences window: it is made, as the windows get
        // their icon, once the main window has been drawn, and lives until the
        // program ends.
        std::unique_ptr<TPreferences> preferences;
        AfterFirstFrame(logoAppForm, [&preferences] {
            InstallProgramIcon();
            preferences = std::make_unique<TPreferences>();
        });
        app.exec();
    }
    // Qt's Wayland plugin, disconnecting at exit, can wait forever for its
    // event thread (see docs/workarounds.md, "Wayland exit hang"). With the
    // windows freed, the program ends without disconnecting; the compositor
    // sees the connection close.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
