#pragma once
// The entries of a stored recent list, newest first, without its count.
#include "core/App.h"
#include "settings/RecentLists.h"

#include <QStringList>

inline QStringList RecentEntries(int type)
{
    const QStringList all = app::recentLists().GetMRU(type);
    return all.mid(1, all.first().toInt());
}
