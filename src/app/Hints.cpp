#include "Hints.h"

// Placeholder: the hint timing is being written.
void InstallHints(QApplication&) {}
