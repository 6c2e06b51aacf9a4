#include "mainwindow/mPending.h"

namespace mPending {

// The menu comes with the main window's menus.
void RebuildPendingMenu() {}

}  // namespace mPending
