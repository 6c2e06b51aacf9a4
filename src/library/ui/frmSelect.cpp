#include "library/ui/frmSelect.h"

// The dialog itself comes with the game library.
void ShowSelectDialog(QWidget*) {}
