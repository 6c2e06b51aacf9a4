/*
 * Maps the program's image keys to freedesktop icon names and loads the icons from Qt's current
 * icon theme. UseIconTheme sets that theme and its search folders for the whole process, so it
 * belongs before the first icon is asked for. Icon and ImageList both go through the one key
 * table, and a key missing from it ends as a null icon, not an error.
 */
#include "platform/qt/ThemeIcons.h"

#include "mainwindow/MenuEntries.h"

#include <QHash>
#include <QStandardPaths>

namespace ThemeIcons {

namespace {

// Built on the first call and shared from then on. Keys are matched with letter case, so "FOLDER"
// is found and "Folder" is not.
const QHash<QString, QString>& iconNames()
{
    static const QHash<QString, QString> names = {
        {"New", "document-new"},
        {"Select", "games-config-board"},
        {"Restart", "view-refresh"},
        {"Open", "document-open"},
        {"Save", "document-save"},
        {"Undo", "edit-undo"},
        {"Redo", "edit-redo"},
        {"AutoPlay", "games-solve"},
        {"Hint", "games-hint"},
        {"UndoAll", "go-first"},
        {"RedoAll", "go-last"},
        {"Pause", "media-playback-pause"},
        {"Forward", "media-seek-forward"},
        {"Back", "media-seek-backward"},
        {"Stop", "media-playback-stop"},
        {"MovesMan", "view-list-details"},
        {"AddFav", "bookmark-new"},
        {"OrgFav", "bookmarks-organize"},
        {"AddPend", "view-pim-tasks-pending"},
        {"OrgPend", "view-pim-tasks"},
        {"HighScore", "games-highscores"},
        {"GameStat", "view-statistics"},
        {"Toolbar", "configure-toolbars"},
        {"Sounds", "preferences-desktop-sound"},
        {"Background", "preferences-desktop-wallpaper"},
        {"Players", "system-users"},
        {"AutoSave", "document-save-all"},
        {"Hot", "favorite"},
        {"History", "view-history"},
        {"Options", "configure"},
        {"Editor", "document-edit"},
        {"Wizard", "tools-wizard"},
        {"Rules", "documentation"},
        {"Contents", "help-contents"},
        {"Recent", "document-open-recent"},
        {"FOLDER", "folder"},
        {"FILE", "text-x-generic"},
        {"Q1", "kpat"},
        {"lt", "view-list-text"},
    };
    return names;
}

}  // namespace

void UseIconTheme()
{
    // Folders Qt already searches keep their place in front; a data folder is appended only when
    // absent, so calling this again adds nothing twice.
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList dataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& dir : dataDirs) {
        const QString icons = dir + QStringLiteral("/icons");
        if (!paths.contains(icons))
            paths.append(icons);
    }
    // Covers an environment whose data folders leave out /usr/share.
    if (!paths.contains(QStringLiteral("/usr/share/icons")))
        paths.append(QStringLiteral("/usr/share/icons"));
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(QString::fromLatin1(ThemeName));
}

QString IconName(const QString& imageKey)
{
    return iconNames().value(imageKey);
}

QIcon Icon(const QString& imageKey)
{
    const QString name = IconName(imageKey);
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

QList<QIcon> ImageList()
{
    QList<QIcon> icons;
    // A key without a picture still adds a null icon, so position i here stays the icon of key i.
    for (const QString& key : MenuEntries::ImageKeys())
        icons.append(Icon(key));
    return icons;
}

}  // namespace ThemeIcons
