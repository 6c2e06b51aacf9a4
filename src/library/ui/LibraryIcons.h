#pragma once
// The icons of the game library's windows, from the desktop icon theme:
// the select dialog's categories (by category key) and the keys "Game",
// "Game1" (a chosen game), "Folder", "Bullet" and "Player".
#include <QIcon>
#include <QString>

namespace LibraryIcons {

QIcon Icon(const QString& key);

}  // namespace LibraryIcons
