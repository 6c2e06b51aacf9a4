#include "appearance/CustomImageList.h"

#include "library/RecentSlots.h"

namespace CustomImageList {

bool Add(const QString& path)
{
    int empty = 0;
    for (int slot = 1; slot <= RecentSlots::SlotCount; ++slot) {
        const QString entry = RecentSlots::GetLISTSlot(kType, slot);
        if (entry == path)
            return false;
        if (entry.isEmpty() && empty == 0)
            empty = slot;
    }
    if (empty == 0)
        return false;
    RecentSlots::SaveLISTSlot(kType, empty, path);
    return true;
}

QStringList Entries()
{
    QStringList entries;
    for (int slot = 1; slot <= RecentSlots::SlotCount; ++slot) {
        const QString entry = RecentSlots::GetLISTSlot(kType, slot);
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

void Remove(const QString& path)
{
    for (int slot = 1; slot <= RecentSlots::SlotCount; ++slot) {
        if (RecentSlots::GetLISTSlot(kType, slot).compare(path, Qt::CaseInsensitive) == 0) {
            RecentSlots::SaveLISTSlot(kType, slot, QString());
            return;
        }
    }
}

bool Holds(const QString& path) { return RecentSlots::LISTHolds(kType, path); }

}  // namespace CustomImageList
