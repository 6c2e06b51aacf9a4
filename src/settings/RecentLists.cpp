/*
 * Keeps the ten-slot lists through the functions of RecentSlots and holds no state itself, so each
 * change goes straight to the stored slots. Adding compares values with letter case, while removal
 * and lookup in a LIST ignore it.
 */
#include "settings/RecentLists.h"

#include "settings/RecentSlotKeys.h"

using RecentSlots::SlotCount;

void RecentLists::AddtoMRU(int type, const QString& value)
{
    // All slots are read before the first is written, so a duplicate ends the call with nothing
    // changed. Ten stored values plus the new one make eleven, and the last is not written back.
    QStringList stored;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        stored.append(RecentSlots::GetMRUSlot(type, slot));
        if (stored.last() == value) return;
    }
    stored.prepend(value);
    for (int slot = 1; slot <= SlotCount; ++slot)
        RecentSlots::SaveMRUSlot(type, slot, stored.at(slot - 1));
}

QStringList RecentLists::GetMRU(int type) const
{
    QStringList result{QString()};
    int count = 0;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        result.append(RecentSlots::GetMRUSlot(type, slot));
        if (!result.last().isEmpty()) ++count;
    }
    result[0] = QString::number(count);
    return result;
}

int RecentLists::GetMRUCount(int type) const
{
    return GetMRU(type).first().toInt();
}

void RecentLists::ClearMRU(int type)
{
    for (int slot = 1; slot <= SlotCount; ++slot) RecentSlots::SaveMRUSlot(type, slot, QString());
}

bool RecentLists::AddtoLIST(int type, const QString& value)
{
    int freeSlot = 0;
    // The scan goes on past a free slot because the value may stand further down: with A, empty,
    // B, adding B is refused and adding C fills slot 2.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const QString stored = RecentSlots::GetLISTSlot(type, slot);
        if (stored == value) return false;
        if (stored.isEmpty() && freeSlot == 0) freeSlot = slot;
    }
    if (freeSlot == 0) return false;
    RecentSlots::SaveLISTSlot(type, freeSlot, value);
    return true;
}

QStringList RecentLists::GetLIST(int type) const
{
    QStringList result{QString()};
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const QString stored = RecentSlots::GetLISTSlot(type, slot);
        if (!stored.isEmpty()) result.append(stored);
    }
    result[0] = QString::number(result.size() - 1);
    return result;
}

void RecentLists::RemoveListItem(int type, const QString& value)
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // The slot is emptied where it stands, without shifting the rest; AddtoLIST can fill the
        // gap later.
        if (RecentSlots::GetLISTSlot(type, slot).compare(value, Qt::CaseInsensitive) == 0) {
            RecentSlots::SaveLISTSlot(type, slot, QString());
            return;
        }
    }
}

bool RecentLists::IsExists(int type, const QString& value) const
{
    return RecentSlots::LISTHolds(type, value);
}
