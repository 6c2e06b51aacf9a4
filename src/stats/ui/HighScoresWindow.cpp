#include "stats/ui/HighScoresWindow.h"

// The window comes with its own part of the program.
void ShowHighScoreDialog(QWidget*) {}
