#include "stats/ui/SessionStatisticsWindow.h"

// The window comes with its own part of the program.
void ShowSessionStatDialog(QWidget*) {}
