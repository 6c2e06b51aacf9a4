#pragma once
// The stored recent lists: sections "MRU0" (recently played games), "MRU1"
// (recently saved files), "MRU2" (recently opened files) and "LIST0" (the
// background's custom images), each with text slots "1" to "10"; an empty
// text is an empty slot.
#include <QString>

namespace RecentSlots {

inline constexpr int SlotCount = 10;

// The three recent lists by type.
enum RecentType : int { RecentPlayed = 0, RecentSaved = 1, RecentOpened = 2 };

QString MRUSection(int type);   // "MRU" + type
QString LISTSection(int type);  // "LIST" + type

// Slot 1..10 of a list; empty when never written.
QString GetMRUSlot(int type, int slot);
void SaveMRUSlot(int type, int slot, const QString& value);
QString GetLISTSlot(int type, int slot);
void SaveLISTSlot(int type, int slot, const QString& value);

// True when a slot of the LIST holds the value, letter case ignored.
bool LISTHolds(int type, const QString& value);

}  // namespace RecentSlots
