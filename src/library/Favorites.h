#pragma once
// Favourites: deals bookmarked as files in the favourites folder, grouped
// in subfolders one level deep, and the "Favorites" menu built from them.
// A favourites file counts only when it reads and its game is in the
// catalogue; others stay on disk but are shown nowhere.
#include <QString>
#include <QStringList>

namespace Favorites {

// Rebuilds the run-time part of the "Favorites" menu from the folder tree:
// a submenu per subfolder holding its favourites, then the favourites of
// the folder itself. The separator shows only when there is something.
void RebuildFavoritesMenu();

// Writes the favourites file of the current game at path, or, without a
// path, in the favourites folder as "<game name> - <game number>"; an
// existing file is replaced whole. Then rebuilds the menu. False when no
// game is named or the file cannot be written; error (when given) then says why.
bool WriteFavorite(const QString& path = QString(), QString* error = nullptr);

// The paths of the subfolders of the favourites folder, as listed.
QStringList SubFolders();
// The paths of the favourites files in a folder that count.
QStringList FavoriteFiles(const QString& folder);

// What a new name is for.
enum NameKind { FavoriteName = 1, FolderName = 2 };
// Whether a name the player typed may be used in the holding folder; tells
// the player why not. Empty (a cancelled input box): False, no message.
// Besides the nine forbidden characters, ".", "..", blanks at either end
// and control characters are refused with the same message.
bool CheckNewName(const QString& name, NameKind kind, const QString& folder);
// The same check without messages: the message that would be shown, or
// empty when the name may be used ("" also for an empty name).
QString NameProblem(const QString& name, NameKind kind, const QString& folder);

// True for the favourites folder itself and anything inside it.
bool IsInsideFavorites(const QString& path);

// Creates a subfolder of the favourites folder after CheckNewName; the new
// folder's path, empty when refused.
QString CreateFolder(const QString& name);
// Renames a favourite or a subfolder after CheckNewName in its own folder.
// The root cannot be renamed. True when renamed.
bool Rename(const QString& path, const QString& newName);
// Moves a favourite into a folder of the tree: refused with "Same Source and
// Destination Folders !" or "Game Already Exists in the destination
// Folder.". True when moved.
bool MoveFavorite(const QString& file, const QString& folder);
// Deletes a favourite, or a subfolder with everything in it; never the
// root, never anything outside the favourites folder. True when deleted.
bool DeleteItem(const QString& path);

}  // namespace Favorites
