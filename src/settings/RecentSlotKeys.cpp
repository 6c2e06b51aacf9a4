/*
 * Translates a list type and slot number into a section and key of the settings store, "MRU1" and
 * "3" for the third recently saved file. Neither number is checked here, so callers must keep
 * slots within 1 to SlotCount.
 */
#include "settings/RecentSlotKeys.h"

#include "settings/Settings.h"

namespace RecentSlots {

QString MRUSection(int type) { return QStringLiteral("MRU") + QString::number(type); }
QString LISTSection(int type) { return QStringLiteral("LIST") + QString::number(type); }

QString GetMRUSlot(int type, int slot)
{
    return Settings::GetString(MRUSection(type), QString::number(slot), QString());
}

void SaveMRUSlot(int type, int slot, const QString& value)
{
    Settings::SaveString(MRUSection(type), QString::number(slot), value);
}

QString GetLISTSlot(int type, int slot)
{
    return Settings::GetString(LISTSection(type), QString::number(slot), QString());
}

void SaveLISTSlot(int type, int slot, const QString& value)
{
    Settings::SaveString(LISTSection(type), QString::number(slot), value);
}

bool LISTHolds(int type, const QString& value)
{
    // Does not stop at an empty slot, since a LIST may have gaps with entries after them.
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (GetLISTSlot(type, slot).compare(value, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace RecentSlots
