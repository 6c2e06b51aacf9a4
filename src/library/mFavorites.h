#pragma once
// Favourites: deals bookmarked as files in folders under the favourites
// folder, and the "Favorites" menu built from them.
namespace mFavorites {

// Rebuilds the run-time part of the "Favorites" menu from the folder tree.
void RebuildFavoritesMenu();

}  // namespace mFavorites
