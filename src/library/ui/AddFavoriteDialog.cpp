#include "library/ui/AddFavoriteDialog.h"

// The window comes with its own part of the program.
void ShowAddToFavoritesDialog(QWidget*) {}
