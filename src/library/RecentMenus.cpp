// The three "Recently ..." sub-menus of the "File" menu.
#include "library/RecentSlots.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "core/MenuItems.h"
#include "platform/IFileSystem.h"
#include "platform/IMenuIcons.h"

namespace RecentSlots {

namespace {

struct RecentMenu {
    const char* item;  // the sub-menu's item of the "File" menu
    int type;
    int code;
};

// The items run saved, opened, played, while the list types count played, saved, opened, so this
// table alone decides which list fills which submenu.
constexpr RecentMenu kMenus[] = {
    {"SavedGameFiles(12)", RecentSaved, kEntryRecentSaved},
    {"SavedGameFiles(13)", RecentOpened, kEntryRecentOpened},
    {"SavedGameFiles(14)", RecentPlayed, kEntryRecentPlayed},
};

bool shown(int type, const QString& value)
{
    // A played entry is a deal text and not a path, so it is judged by its game; the other two
    // lists hold paths.
    if (type == RecentPlayed) return app::catalogue().GameExists(DealGameName(value));
    return app::fileSystem().FileExists(value);
}

void fillMenu(IMenuIcons& menu, const RecentMenu& recent)
{
    const QString item = QString::fromLatin1(recent.item);
    menu.ClearEntries(item);
    const int parent = menu.MenuId(item);
    if (parent < 0) return;
    const QString keyStem = MRUSection(recent.type) + QLatin1Char(':');
    const QStringList list = GetRecent(recent.type);
    // Entry 0 holds the count as text and the values start at 1, as in {"2", "a", "b"}. first()
    // needs a list that is not empty.
    const int count = list.first().toInt();
    if (count == 0) {
        menu.AddEntry(parent, -1, kEntryNone, QString(), keyStem + QStringLiteral("None"),
                      QStringLiteral("None"), false, false);
        return;
    }
    const int icon = MenuEntries::ImageIndex(QStringLiteral("Q1"));
    // The second bound keeps at() in range should the count exceed the values present.
    for (int slot = 1; slot <= count && slot < list.size(); ++slot) {
        const QString& value = list.at(slot);
        if (value.isEmpty() || !shown(recent.type, value)) continue;
        // The key uses the slot number, so a hidden slot 2 leaves keys ending in 1 and 3.
        menu.AddEntry(parent, icon, recent.code, value, keyStem + QString::number(slot), value);
    }
}

}  // namespace

QString DealGameName(const QString& dealText)
{
    // The last " - " is the cut, so a name may contain one itself: "A - B - 123" gives "A - B".
    const qsizetype cut = dealText.lastIndexOf(QStringLiteral(" - "));
    return cut < 0 ? dealText : dealText.left(cut);
}

void RefreshRecentMenus()
{
    IMenuIcons& menu = app::menuIcons();
    for (const RecentMenu& recent : kMenus) fillMenu(menu, recent);
}

}  // namespace RecentSlots
