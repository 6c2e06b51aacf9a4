/*
 * Stores one whole-number flag per game through Settings, with the game's name as the key and 0 as
 * the default.
 */
#include "library/HotGames.h"

#include "settings/Settings.h"

namespace HotGames {

qint16 GetHotFlag(const QString& gameName)
{
    return Settings::GetInteger(QLatin1String(Section), gameName, 0);
}

bool IsHotGame(const QString& gameName) { return GetHotFlag(gameName) == 1; }

void SetHotGame(const QString& gameName, qint16 flag)
{
    Settings::SaveInteger(QLatin1String(Section), gameName, flag);
}

}  // namespace HotGames
