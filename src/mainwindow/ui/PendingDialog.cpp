#include "mainwindow/ui/PendingDialog.h"

// The window comes with its own part of the program.
void ShowPendingDialog(QWidget*) {}
