/*
 * Builds the favourites tree and answers questions about its nodes. Fill() stores a path and a
 * kind in column 0 of each item, and PathOf, KindOf and FolderOf read them back without going to
 * the disk. The tree has at most three levels: the root, its subfolders, and files under either.
 */
#include "library/ui/FavoritesTree.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "library/Favorites.h"
#include "library/ui/LibraryIcons.h"

#include <QFileInfo>
#include <QTreeWidget>

namespace FavoritesTree {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;

QTreeWidgetItem* node(QTreeWidgetItem* parent, const QString& path, const QString& text, Kind kind)
{
    auto* item = new QTreeWidgetItem(parent, {text});
    item->setData(0, kPathRole, path);
    item->setData(0, kKindRole, int(kind));
    item->setIcon(0, LibraryIcons::Icon(kind == File ? QStringLiteral("Game") : QStringLiteral("Folder")));
    return item;
}

void addFiles(QTreeWidgetItem* parent, const QString& folder)
{
    for (const QString& file : Favorites::FavoriteFiles(folder)) node(parent, file, QFileInfo(file).fileName(), File);
}

}  // namespace

QTreeWidgetItem* Fill(QTreeWidget* tree, bool withFiles)
{
    tree->clear();
    const QString rootPath = app::catalogue().FavFolder();
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("Favorites")});
    root->setData(0, kPathRole, rootPath);
    root->setData(0, kKindRole, int(Root));
    root->setIcon(0, LibraryIcons::Icon(QStringLiteral("Fav")));
    for (const QString& folder : Favorites::SubFolders()) {
        QTreeWidgetItem* sub = node(root, folder, QFileInfo(folder).fileName(), Folder);
        if (withFiles) addFiles(sub, folder);
    }
    // The root's own files are added after the subfolders, so they are listed below them.
    if (withFiles) addFiles(root, rootPath);
    root->setExpanded(true);
    tree->setCurrentItem(root);
    return root;
}

QString PathOf(const QTreeWidgetItem* node) { return node ? node->data(0, kPathRole).toString() : QString(); }

// No node counts as the root, which matches FolderOf falling back to the favourites folder.
Kind KindOf(const QTreeWidgetItem* node) { return node ? Kind(node->data(0, kKindRole).toInt()) : Root; }

QString FolderOf(const QTreeWidgetItem* node)
{
    if (!node) return app::catalogue().FavFolder();
    // A file's parent is the root or a subfolder, as Fill() builds it, so the parent's path is a
    // folder.
    return KindOf(node) == File ? PathOf(node->parent()) : PathOf(node);
}

}  // namespace FavoritesTree
