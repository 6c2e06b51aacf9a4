#include "library/mFavorites.h"

namespace mFavorites {

// The menu comes with the main window's menus.
void RebuildFavoritesMenu() {}

}  // namespace mFavorites
