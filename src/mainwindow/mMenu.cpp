#include "mainwindow/mMenu.h"

namespace mMenu {

// The menus come with the main window's commands.
void SetupMenus() {}

}  // namespace mMenu
