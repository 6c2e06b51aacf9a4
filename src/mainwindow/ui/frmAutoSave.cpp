#include "mainwindow/ui/frmAutoSave.h"

// The window comes with its own part of the program.
void ShowAutoSaveDialog(QWidget*) {}
