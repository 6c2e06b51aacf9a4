#include "stats/ui/GameStatisticsWindow.h"

// The window comes with its own part of the program.
void ShowGameStatDialog(QWidget*) {}
