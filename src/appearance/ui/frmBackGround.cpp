#include "appearance/ui/frmBackGround.h"

// The window comes with its own part of the program.
void ShowBackgroundDialog(QWidget*) {}
