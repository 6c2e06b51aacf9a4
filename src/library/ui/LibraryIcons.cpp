/*
 * Translates the library's short icon keys into icon theme names and loads the icon from the
 * theme; only the bullet is painted here.
 */
#include "library/ui/LibraryIcons.h"

#include "platform/qt/ThemeIcons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace LibraryIcons {

namespace {

// A small round bullet in the colour of the game names.
QIcon bullet()
{
    // The circle is 6 pixels wide with 3 transparent pixels on each side, which centres it in the
    // 12.
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(120, 0, 0));
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QRectF(3, 3, 6, 6));
    return QIcon(pixmap);
}

}  // namespace

QIcon Icon(const QString& key)
{
    // Static, so the table is built on the first call only.
    static const QHash<QString, QString> names = {
        {"Org", "games-config-custom"},   {"Std", "kpat"},
        {"All", "applications-games"},    {"Pend", "view-pim-tasks-pending"},
        {"Fav", "bookmarks"},             {"Hot", "favorite"},
        {"Inc", "document-revert"},       {"Fin", "games-solve"},
        {"Save", "document-save"},        {"rSave", "document-save-all"},
        {"rOpen", "document-open-recent"}, {"rPlay", "view-history"},
        {"Game", "kpat"},                 {"Game1", "media-playback-start"},
        {"Folder", "folder"},
        {"Player", "im-user"},
    };
    if (key == QLatin1String("Bullet")) return bullet();
    // Checked before each theme lookup, so the program's icon theme is set again if another one is
    // active.
    if (QIcon::themeName() != QLatin1String(ThemeIcons::ThemeName)) ThemeIcons::UseIconTheme();
    const QString name = names.value(key);
    // An unknown key gives an empty icon rather than an error.
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

}  // namespace LibraryIcons
