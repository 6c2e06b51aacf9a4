#include "journal/ui/frmHistory.h"

// The window comes with its own part of the program.
void ShowHistoryDialog(QWidget*) {}
