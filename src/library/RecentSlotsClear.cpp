// Counting and clearing the recent lists (the options dialog's "Clear Now").
#include "library/RecentSlots.h"

namespace RecentSlots {

int MRUCount(int type)
{
    int count = 0;
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (!GetMRUSlot(type, slot).isEmpty())
            ++count;
    return count;
}

void ClearMRU(int type)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        SaveMRUSlot(type, slot, QString());
}

}  // namespace RecentSlots
