#include "journal/ui/frmQuickMove.h"

// The window comes with its own part of the program.
void ShowMovesManager(QWidget*) {}
