#include "library/ui/frmAddtoFav.h"

// The window comes with its own part of the program.
void ShowAddToFavoritesDialog(QWidget*) {}
