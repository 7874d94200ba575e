#include "LogoMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tesselo"));
    TLogoAppForm window;
    window.show();
    return app.exec();
}
