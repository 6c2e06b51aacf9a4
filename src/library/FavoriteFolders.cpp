// Rearranging the favourites: folders made, things renamed, moved, deleted.
// Everything stays inside the favourites folder, one level deep.
#include "library/Favorites.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"

#include <QDir>
#include <QFileInfo>

namespace Favorites {

namespace {

QString parentOf(const QString& path) { return QFileInfo(path).absolutePath(); }

bool isRoot(const QString& path)
{
    // Both paths are made absolute and cleaned before comparing, so a trailing slash or a ".." in
    // the path does not hide the root.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath())
           == QDir::cleanPath(QFileInfo(app::catalogue().FavFolder()).absoluteFilePath());
}

// A subfolder or a favourite of the tree (not the root, nothing outside).
bool isTreeItem(const QString& path) { return IsInsideFavorites(path) && !isRoot(path); }

void tell(const QString& text) { app::prompts().Message(text, MsgIcon::Error, MsgButtons::Ok); }

}  // namespace

QString CreateFolder(const QString& name)
{
    const QString root = app::catalogue().FavFolder();
    // The name is checked before a path is built from it, so a refused name never reaches the
    // disk.
    if (!CheckNewName(name, FolderName, root)) return QString();
    const QString path = JoinPath(root, name);
    return app::fileSystem().CreateFolder(path) ? path : QString();
}

bool Rename(const QString& path, const QString& newName)
{
    if (!isTreeItem(path)) return false;
    IFileSystem& files = app::fileSystem();
    // Decides which naming rule applies: a folder's or a favourite's.
    const bool folder = files.FolderExists(path);
    const QString holder = parentOf(path);
    if (!CheckNewName(newName, folder ? FolderName : FavoriteName, holder)) return false;
    // The new path uses the item's present parent, so renaming cannot move it to another folder.
    return files.Rename(path, JoinPath(holder, newName));
}

bool MoveFavorite(const QString& file, const QString& folder)
{
    IFileSystem& files = app::fileSystem();
    // Only the file is barred from being the root; the destination has no such test. These
    // failures give no message.
    if (!isTreeItem(file) || !files.FileExists(file) || !IsInsideFavorites(folder) || !files.FolderExists(folder))
        return false;
    // Must come before the test for an existing target: in its own folder the file would find
    // itself there, and the player would get the wrong message.
    if (parentOf(file).compare(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()), Qt::CaseInsensitive) == 0) {
        tell(QStringLiteral("Same Source and Destination Folders !"));
        return false;
    }
    const QString target = JoinPath(folder, QFileInfo(file).fileName());
    // A folder of the same name blocks the move as well as a file.
    if (files.FileExists(target) || files.FolderExists(target)) {
        tell(QStringLiteral("Game Already Exists in the destination Folder."));
        return false;
    }
    return files.Move(file, target);
}

bool DeleteItem(const QString& path)
{
    if (!isTreeItem(path)) return false;
    IFileSystem& files = app::fileSystem();
    // Folders and files need different calls. A path that is neither falls through to the file
    // test and returns false.
    if (files.FolderExists(path)) return files.DeleteFolder(path);
    return files.FileExists(path) && files.DeleteFile(path);
}

}  // namespace Favorites
