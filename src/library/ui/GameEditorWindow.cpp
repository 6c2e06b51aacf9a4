#include "library/ui/GameEditorWindow.h"

// The window comes with its own part of the program.
void ShowGameStudio(QWidget*) {}
