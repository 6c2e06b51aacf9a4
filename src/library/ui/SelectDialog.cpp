#include "library/ui/SelectDialog.h"

// The dialog itself comes with the game library.
void ShowSelectDialog(QWidget*) {}
