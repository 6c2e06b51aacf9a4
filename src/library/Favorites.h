#pragma once
// Favourites: deals bookmarked as files in folders under the favourites
// folder, and the "Favorites" menu built from them.
#include <QString>

namespace Favorites {

// Rebuilds the run-time part of the "Favorites" menu from the folder tree.
void RebuildFavoritesMenu();

// Writes the favourites file of the current game at path, or, without a
// path, in the favourites folder as "<game name> - <game number>"; an
// existing file is replaced whole. Then rebuilds the menu. False when no
// game is named or the file cannot be written.
bool WriteFavorite(const QString& path = QString());

}  // namespace Favorites
