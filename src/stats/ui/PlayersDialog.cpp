#include "stats/ui/PlayersDialog.h"

// The window comes with its own part of the program.
void ShowPlayersDialog(QWidget*) {}
