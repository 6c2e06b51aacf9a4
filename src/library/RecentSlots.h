#pragma once
// The recent lists as the program uses them: adding to them, reading and
// emptying them, and the recent menus built from them.
#include "settings/RecentSlotKeys.h"

#include <QString>
#include <QStringList>

namespace RecentSlots {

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

// Rebuilds the "Recently Saved", "Recently Opened" and "Recently Played"
// sub-menus from the lists: files that vanished and deals of games no
// longer in the catalogue stay stored but are not shown; an empty list
// shows one "None" entry that does nothing.
void RefreshRecentMenus();
// The name of a deal text: everything before its last " - ".
QString DealGameName(const QString& dealText);

}  // namespace RecentSlots
