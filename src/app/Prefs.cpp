#include "Prefs.h"

TPreferences::TPreferences(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    ui_.setupUi(this);
}
