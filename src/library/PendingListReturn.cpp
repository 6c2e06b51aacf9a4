// A pending game going back to, or being taken from, the pending list.
#include "library/PendingList.h"

#include "core/App.h"
#include "game/Game.h"
#include "platform/IMenuIcons.h"

namespace PendingList {

void MarkNowPlaying(const QString& path)
{
    IMenuIcons& menu = app::menuIcons();
    const QString caption = menu.EntryCaption(path);
    if (caption.isEmpty()) return;
    menu.SetEntryCaption(path, caption + QStringLiteral(" - (Now Playing)"));
    menu.EntryEnabled(path, false);
}

void ReturnToPending(const QString& path)
{
    if (path.isEmpty()) return;
    app::game().SaveToFile(path);
    RebuildPendingMenu();
}

}  // namespace PendingList
