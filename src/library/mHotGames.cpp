/*
 * Keeps one number per game name in the settings; 1 alone means hot, and a game with nothing
 * stored counts as 0.
 */
#include "library/mHotGames.h"

#include "settings/mRegistry.h"

namespace mHotGames {

qint16 GetHotFlag(const QString& gameName)
{
    return mRegistry::GetInteger(QLatin1String(Section), gameName, 0);
}

bool IsHotGame(const QString& gameName) { return GetHotFlag(gameName) == 1; }

void SetHotGame(const QString& gameName, qint16 flag)
{
    mRegistry::SaveInteger(QLatin1String(Section), gameName, flag);
}

}  // namespace mHotGames
