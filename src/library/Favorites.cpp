#include "library/Favorites.h"

#include "core/App.h"
#include "core/Names.h"
#include "core/TextForms.h"
#include "core/GameCatalogue.h"
#include "core/Game.h"
#include "platform/IClock.h"
#include "platform/IFileSystem.h"
#include "stats/PlayerList.h"
#include "platform/SafeFile.h"

#include <QMetaType>

namespace Favorites {

namespace {

// The game number as the write form writes its value: a number plain, a
// text in double quotes.
QString numberItem(const QVariant& gameNo)
{
    if (gameNo.typeId() == QMetaType::QString) return WriteText(gameNo.toString());
    return gameNo.toString();
}

}  // namespace

// The menu comes with the main window's menus.
void RebuildFavoritesMenu() {}

bool WriteFavorite(const QString& path)
{
    const Game& session = app::game();
    const QString name = session.GameName();
    const QString number = session.GameNo().toString();
    if (name.isEmpty() || number.isEmpty()) return false;
    QString target = path;
    if (target.isEmpty()) {
        const QString fileName = name + QStringLiteral(" - ") + number;
        if (!IsValidName(fileName)) return false;
        target = JoinPath(app::catalogue().FavFolder(), fileName);
    }
    const QString added = QLatin1Char('#')
                          + app::clock().Now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                          + QLatin1Char('#');
    const QByteArray line = WriteLine({WriteText(name), numberItem(session.GameNo()),
                                       WriteText(PlayerSettings::CurrentPlayer()), added})
                                .toUtf8();
    const bool written = WriteWholeFile(target, line);
    RebuildFavoritesMenu();
    return written;
}

}  // namespace Favorites
