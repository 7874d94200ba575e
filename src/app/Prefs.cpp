#include "Prefs.h"

TPreferences::TPreferences(QWidget* parent)
    : TFormWindow(parent, Qt::Window)
{
}
