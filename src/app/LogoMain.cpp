#include "LogoMain.h"

TLogoAppForm::TLogoAppForm(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tesselo V1.2"));
    resize(838, 707);
}
