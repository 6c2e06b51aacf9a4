#include "mainwindow/mPending.h"

namespace mPending {

// The menu comes with the main window's menus.
void RebuildPendingMenu() {}

// The pending list comes with its own part of the program.
void MoveToPending() {}

}  // namespace mPending
