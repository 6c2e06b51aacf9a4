// Adding entries to the recent lists.
#include "library/RecentSlots.h"

#include "core/App.h"
#include "settings/RecentLists.h"

namespace RecentSlots {

void AddRecent(int type, const QString& value)
{
    // The list must change first, since RefreshRecentMenus reads it back through GetRecent.
    app::recentLists().AddtoMRU(type, value);
    RefreshRecentMenus();
}

QStringList GetRecent(int type) { return app::recentLists().GetMRU(type); }

int RecentCount(int type) { return app::recentLists().GetMRUCount(type); }

void ClearRecent(int type)
{
    app::recentLists().ClearMRU(type);
    RefreshRecentMenus();
}

// The text must keep its " - " before the number: the recent menu cuts there to find the game and
// hides the entry if it is unknown.
void AddPlayed(const QString& dealText) { AddRecent(RecentPlayed, dealText); }
void AddOpened(const QString& path) { AddRecent(RecentOpened, path); }
void AddSaved(const QString& path) { AddRecent(RecentSaved, path); }

}  // namespace RecentSlots
