#include "stats/ui/LogStatisticsWindow.h"

// The window comes with its own part of the program.
void ShowLogStatDialog(QWidget*) {}
