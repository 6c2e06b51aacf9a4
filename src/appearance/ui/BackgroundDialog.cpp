#include "appearance/ui/BackgroundDialog.h"

// The window comes with its own part of the program.
void ShowBackgroundDialog(QWidget*) {}
