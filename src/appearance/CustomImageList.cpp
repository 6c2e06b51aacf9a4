/*
 * Passes each call on to the shared recent lists under one fixed list type; the slots are held
 * there and nothing is kept here.
 */
#include "appearance/CustomImageList.h"

#include "core/App.h"
#include "settings/RecentLists.h"

namespace CustomImageList {

bool Add(const QString& path) { return app::recentLists().AddtoLIST(kType, path); }

QStringList Entries()
{
    // [0] is the count.
    return app::recentLists().GetLIST(kType).mid(1);
}

void Remove(const QString& path) { app::recentLists().RemoveListItem(kType, path); }

bool Holds(const QString& path) { return app::recentLists().IsExists(kType, path); }

}  // namespace CustomImageList
