#include "mainwindow/ui/frmChoose.h"

// The window comes with its own part of the program.
void ShowChooseDialog(QWidget*) {}
