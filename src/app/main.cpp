#include "Fonts.h"
#include "Hints.h"
#include "LogoMain.h"
#include "Prefs.h"
#include "about.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program's name only: an application display name would be appended
    // to every window title on X11 and change the declared captions.
    QApplication::setApplicationName(QStringLiteral("Tesselo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tesselo.Tesselo"));
    InstallHints(app);
    InstallFontSubstitutes();

    TLogoAppForm logoAppForm;
    TAboutBox aboutBox;
    TPreferences preferences;
    logoAppForm.SetAboutBox(&aboutBox);

    logoAppForm.show();
    app.exec();
    return 0;
}
