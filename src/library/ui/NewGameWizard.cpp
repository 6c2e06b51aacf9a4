#include "library/ui/NewGameWizard.h"

// The window comes with its own part of the program.
void ShowNewGameWizard(QWidget*) {}
