/*
 * Reads and writes one text per player slot through mRegistry, with the decimal slot number as the
 * key.
 */
#include "stats/mPlayers.h"

#include "settings/mRegistry.h"

namespace mPlayers {

QString GetPlayerSlot(int slot)
{
    return mRegistry::GetString(QLatin1String(Section), QString::number(slot), QString());
}

void SavePlayerSlot(int slot, const QString& name)
{
    mRegistry::SaveString(QLatin1String(Section), QString::number(slot), name);
}

}  // namespace mPlayers
