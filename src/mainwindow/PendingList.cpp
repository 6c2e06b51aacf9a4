#include "mainwindow/PendingList.h"

namespace PendingList {

// The menu comes with the main window's menus.
void RebuildPendingMenu() {}

// The pending list comes with its own part of the program.
void MoveToPending() {}

}  // namespace PendingList
