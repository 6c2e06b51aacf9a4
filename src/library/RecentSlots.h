#pragma once
// The stored recent lists: sections "MRU0" (recently played games), "MRU1"
// (recently saved files), "MRU2" (recently opened files) and "LIST0" (the
// background's custom images), each with text slots "1" to "10"; an empty
// text is an empty slot.
#include <QString>
#include <QStringList>

namespace RecentSlots {

inline constexpr int SlotCount = 10;

// The three recent lists by type.
enum RecentType : int { RecentPlayed = 0, RecentSaved = 1, RecentOpened = 2 };

// Puts an entry at the top of a recent list (unless it is already listed)
// and rebuilds the recent menus.
void AddRecent(int type, const QString& value);
// The list as RecentLists::GetMRU gives it; its count; emptying it (the
// menus follow).
QStringList GetRecent(int type);
int RecentCount(int type);
void ClearRecent(int type);

// A game just started (its deal text, "Klondike - 12345"), a game file just
// opened or just saved.
void AddPlayed(const QString& dealText);
void AddOpened(const QString& path);
void AddSaved(const QString& path);

QString MRUSection(int type);   // "MRU" + type
QString LISTSection(int type);  // "LIST" + type

// Slot 1..10 of a list; empty when never written.
QString GetMRUSlot(int type, int slot);
void SaveMRUSlot(int type, int slot, const QString& value);
QString GetLISTSlot(int type, int slot);
void SaveLISTSlot(int type, int slot, const QString& value);

// True when a slot of the LIST holds the value, letter case ignored.
bool LISTHolds(int type, const QString& value);

// Rebuilds the "Recently Saved", "Recently Opened" and "Recently Played"
// sub-menus from the lists: files that vanished and deals of games no
// longer in the catalogue stay stored but are not shown; an empty list
// shows one "None" entry that does nothing.
void RefreshRecentMenus();
// The name of a deal text: everything before its last " - ".
QString DealGameName(const QString& dealText);

}  // namespace RecentSlots
