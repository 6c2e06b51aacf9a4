#include "stats/ui/frmSesStat.h"

// The window comes with its own part of the program.
void ShowSessionStatDialog(QWidget*) {}
