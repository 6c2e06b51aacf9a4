#pragma once
// The favourites folder as a tree for the two favourites windows: the root
// "Favorites", its subfolders and, when asked for, the favourites that
// count. Every node carries its full path and its kind.
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace FavoritesTree {

enum Kind { Root = 0, Folder = 1, File = 2 };

// Clears and fills the tree; expands and selects the root and returns it.
QTreeWidgetItem* Fill(QTreeWidget* tree, bool withFiles);
QString PathOf(const QTreeWidgetItem* node);
Kind KindOf(const QTreeWidgetItem* node);
// The folder a node stands for or lies in.
QString FolderOf(const QTreeWidgetItem* node);

}  // namespace FavoritesTree
