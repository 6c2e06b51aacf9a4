// Adding entries to the recent lists.
#include "library/RecentSlots.h"

namespace RecentSlots {

// The lists are filled with the recent menus.
void AddPlayed(const QString&) {}
void AddOpened(const QString&) {}
void AddSaved(const QString&) {}

}  // namespace RecentSlots
