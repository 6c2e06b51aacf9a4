#include "settings/ui/frmOptions.h"

// The window comes with its own part of the program.
void ShowOptionsDialog(QWidget*) {}
