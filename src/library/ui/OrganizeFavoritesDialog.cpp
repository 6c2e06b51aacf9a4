#include "library/ui/OrganizeFavoritesDialog.h"

// The window comes with its own part of the program.
void ShowOrganizeFavoritesDialog(QWidget*) {}
