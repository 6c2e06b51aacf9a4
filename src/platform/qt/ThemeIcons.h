#pragma once
// The icons of menus and toolbar, taken from the freedesktop icon theme
// "breeze" installed with the system, so that they show without a desktop
// session choosing a theme.
#include <QIcon>
#include <QList>
#include <QString>

namespace ThemeIcons {

inline constexpr const char* ThemeName = "breeze";

// Makes "breeze" the icon theme, looked for in the system's icon folders.
void UseIconTheme();
// The theme's icon name for an image key ("New", "FOLDER", ...); empty when
// the key has no picture.
QString IconName(const QString& imageKey);
// The icon of an image key (null when it has none or the theme lacks it).
QIcon Icon(const QString& imageKey);
// One icon per image key of the menus, in their order.
QList<QIcon> ImageList();

}  // namespace ThemeIcons
