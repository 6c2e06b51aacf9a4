#pragma once
// The options dialog's "Clear Now" for one of the three recent lists, and
// the texts of its range chooser.
#include <QString>

namespace RecentListClearing {

// The recent lists, by their type: 0 played, 1 saved, 2 opened.
inline constexpr int kPlayed = 0;
inline constexpr int kSaved = 1;
inline constexpr int kOpened = 2;

// Asks first; on Yes empties the list, says so and rebuilds the recent
// menus. True when the list was cleared.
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
