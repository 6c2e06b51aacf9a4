#include "library/ui/HotGamesDialog.h"

// The window comes with its own part of the program.
void ShowHotGamesDialog(QWidget*) {}
