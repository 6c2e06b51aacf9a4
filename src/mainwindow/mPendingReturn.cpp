// A pending game going back to, or being taken from, the pending list.
#include "mainwindow/mPending.h"

#include "core/App.h"
#include "journal/cEngine.h"

namespace mPending {

// The menu entries come with the pending menu.
void MarkNowPlaying(const QString&) {}

void ReturnToPending(const QString& path)
{
    if (path.isEmpty()) return;
    app::Engine().SavetoFile(path);
    RebuildPendingMenu();
}

}  // namespace mPending
