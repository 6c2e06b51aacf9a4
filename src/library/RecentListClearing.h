#pragma once
// The options dialog's "Clear Now" for one of the three recent lists, and
// the texts of its range chooser.
#include "library/RecentSlots.h"

#include <QString>

namespace RecentListClearing {

// The recent lists, by their type: 0 played, 1 saved, 2 opened.
inline constexpr int kPlayed = RecentSlots::RecentPlayed;
inline constexpr int kSaved = RecentSlots::RecentSaved;
inline constexpr int kOpened = RecentSlots::RecentOpened;

// Asks first; on Yes empties the list (the recent menus follow) and says
// so. True when the list was cleared.
bool ClearRecentList(int type);
// True when the list holds an entry to clear.
bool CanClear(int type);

}  // namespace RecentListClearing

namespace RangeChoices {

inline constexpr int kCount = 15;
// Entry 1 to 15 of the range chooser: 10 to that power, minus 1, with the
// digits grouped by thousands ("999,999").
QString Text(int position);

}  // namespace RangeChoices
