#include "settings/ui/OptionsDialog.h"

// The window comes with its own part of the program.
void ShowOptionsDialog(QWidget*) {}
