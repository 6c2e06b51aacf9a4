/*
 * Builds the favourites menu from the files on disk and writes the file for the current game. The
 * folder tree is the source: a rebuild removes the entries whose keys the previous one left in
 * menuKeys(), reads the folders and files afresh, and records what it adds. A path serves as an
 * entry's value and as its key. WriteFavorite ends with a rebuild, so a new file shows up at once.
 */
#include "library/Favorites.h"

#include "core/App.h"
#include "text/Names.h"
#include "text/TextForms.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "storage/FavoriteFile.h"
#include "core/MenuItems.h"
#include "platform/IClock.h"
#include "platform/IFileSystem.h"
#include "platform/IMenuIcons.h"
#include "stats/PlayerList.h"
#include "platform/SafeFile.h"

#include <QMetaType>

namespace Favorites {

namespace {

const QString kSeparator = QStringLiteral("mFav(3)");
const QString kMenu = QStringLiteral("mFavMain");

// The game number as the write form writes its value: a number plain, a
// text in double quotes.
QString numberItem(const QVariant& gameNo)
{
    if (gameNo.typeId() == QMetaType::QString) return WriteText(gameNo.toString());
    return gameNo.toString();
}

// The menu keeps the keys of the entries the last rebuild added.
QStringList& menuKeys()
{
    static QStringList keys;
    return keys;
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole text.
QString fileName(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

void addFavoriteEntries(IMenuIcons& menu, int parent, const QStringList& files)
{
    const int icon = MenuEntries::ImageIndex(QStringLiteral("Q1"));
    // A key is kept only when AddEntry answers 0 or more, so the next rebuild does not ask to
    // remove an entry that was refused.
    for (const QString& file : files)
        if (menu.AddEntry(parent, icon, kEntryFavorite, file, file, fileName(file)) >= 0) menuKeys().append(file);
}

}  // namespace

QStringList SubFolders()
{
    const QString root = app::catalogue().FavFolder();
    QStringList paths;
    for (const QString& name : app::fileSystem().ListFolders(root)) paths.append(JoinPath(root, name));
    return paths;
}

QStringList FavoriteFiles(const QString& folder)
{
    const GameCatalogue& catalogue = app::catalogue();
    QStringList paths;
    for (const QString& name : app::fileSystem().ListFiles(folder)) {
        const QString path = JoinPath(folder, name);
        FavoriteRecord record;
        // The file is read again on each call, so one whose game is missing from the catalogue
        // counts again once the game is there.
        if (ReadFavoriteFile(path, record) && catalogue.GameExists(record.gameName)) paths.append(path);
    }
    return paths;
}

void RebuildFavoritesMenu()
{
    IMenuIcons& menu = app::menuIcons();
    // as_const keeps the loop from detaching, and so copying, the shared list.
    for (const QString& key : std::as_const(menuKeys())) menu.RemoveEntry(key);
    menuKeys().clear();
    const QStringList folders = SubFolders();
    const QStringList rootFiles = FavoriteFiles(app::catalogue().FavFolder());
    // A subfolder without favourites is enough to show the separator, since it still gets its own
    // submenu.
    menu.ItemVisible(kSeparator, !folders.isEmpty() || !rootFiles.isEmpty());
    const int parent = menu.MenuId(kMenu);
    // Nothing is added without the parent item, and the key list, emptied above, still matches the
    // menu.
    if (parent < 0) return;
    const int folderIcon = MenuEntries::ImageIndex(QStringLiteral("FOLDER"));
    for (const QString& folder : folders) {
        const int sub = menu.AddEntry(parent, folderIcon, kEntryNone, folder, folder, fileName(folder));
        // A refused submenu leaves no parent id for its files, so they are skipped with it.
        if (sub < 0) continue;
        menuKeys().append(folder);
        addFavoriteEntries(menu, sub, FavoriteFiles(folder));
    }
    addFavoriteEntries(menu, parent, rootFiles);
}

bool WriteFavorite(const QString& path, QString* error)
{
    const Game& session = app::game();
    const QString name = session.GameName();
    const QString number = session.GameNo().toString();
    if (name.isEmpty() || number.isEmpty()) return false;
    QString target = path;
    if (target.isEmpty()) {
        const QString fileName = name + QStringLiteral(" - ") + number;
        // A path from the caller is used as it stands; only the name built here is tested, because
        // a game name may hold characters a file name cannot.
        if (!IsValidName(fileName) || !IsPlainName(fileName)) return false;
        target = JoinPath(app::catalogue().FavFolder(), fileName);
    }
    // Without an am/pm mark, hh counts from 00 to 23, so two in the afternoon is written as 14.
    const QString added = QLatin1Char('#')
                          + app::clock().Now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                          + QLatin1Char('#');
    // The order is name, number, player, time added. numberItem keeps the number's type visible:
    // 12 stays plain, the text "12" gets quotes.
    const QByteArray line = WriteLine({WriteText(name), numberItem(session.GameNo()),
                                       WriteText(PlayerSettings::CurrentPlayer()), added})
                                .toUtf8();
    const bool written = WriteWholeFile(target, line, error);
    // Runs after a failed write too, so the menu follows whatever the folder now holds.
    RebuildFavoritesMenu();
    return written;
}

}  // namespace Favorites
