// A pending game going back to, or being taken from, the pending list.
#include "mainwindow/PendingList.h"

#include "core/App.h"
#include "journal/Journal.h"

namespace PendingList {

// The menu entries come with the pending menu.
void MarkNowPlaying(const QString&) {}

void ReturnToPending(const QString& path)
{
    if (path.isEmpty()) return;
    app::journal().SavetoFile(path);
    RebuildPendingMenu();
}

}  // namespace PendingList
