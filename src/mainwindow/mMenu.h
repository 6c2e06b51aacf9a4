#pragma once
// The main window's menus: their command keys, icons and enabling.
namespace mMenu {

// Gives every menu item its command key and icon; run once at start-up.
void SetupMenus();

}  // namespace mMenu
