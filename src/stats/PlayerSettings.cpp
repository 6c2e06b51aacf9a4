/*
 * Reads and writes the player slots as text settings keyed by the slot number. Nothing is cached,
 * so each count or lookup sees the settings as they stand.
 */
#include "stats/PlayerSettings.h"

#include "settings/Settings.h"

namespace PlayerSettings {

QString GetPlayerSlot(int slot)
{
    return Settings::GetString(QLatin1String(Section), QString::number(slot), QString());
}

void SavePlayerSlot(int slot, const QString& name)
{
    Settings::SaveString(QLatin1String(Section), QString::number(slot), name);
}

int PlayerCount()
{
    int count = 0;
    // Goes through all slots rather than stopping at the first empty one, so a gap does not
    // shorten the count.
    for (int slot = 1; slot <= MaxPlayers; ++slot) {
        if (!GetPlayerSlot(slot).isEmpty())
            ++count;
    }
    return count;
}

void SetPlayerName(int slot, const QString& name, bool makeCurrent)
{
    SavePlayerSlot(slot, name);
    if (makeCurrent)
        CurPlayer.Save(name);
}

}  // namespace PlayerSettings
