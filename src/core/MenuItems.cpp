/*
 * Builds the menu table once, on first use, and answers every lookup from it. Literal rows go
 * through addMenu, which numbers them within their menu; setItem then changes the start state of a
 * few of them by that number, and buildImageKeys derives the icon list from the finished items.
 * Both lists are function statics that are never changed afterwards, so the references handed out
 * and the positions in them stay valid while the program runs.
 */
#include "core/MenuItems.h"

namespace MenuEntries {

namespace {

// An item as written in the literal lists below. Menu name and index are absent because addMenu
// supplies them.
struct Row {
    const char* caption;
    const char* shortcut;
    const char* key;
    bool icon;
    bool button;
};

// A separator row.
constexpr Row kSep{"", "", "", false, false};

// Appends the rows in the order given. Separators are numbered too, so an index is the row's place
// in its menu: in "SavedGameFiles" the first kSep is 4 and "Select a Number" is 5. Inserting a row
// shifts the index of each row after it, and with it the numbers passed to setItem and the text of
// MenuItem::name().
void addMenu(QList<MenuItem>& items, const char* menu, std::initializer_list<Row> rows)
{
    int index = 0;
    for (const Row& row : rows) {
        MenuItem item;
        item.menu = QString::fromLatin1(menu);
        item.index = ++index;
        item.caption = QString::fromLatin1(row.caption);
        item.shortcut = QString::fromLatin1(row.shortcut);
        item.key = QString::fromLatin1(row.key);
        item.icon = row.icon;
        item.button = row.button;
        items.append(item);
    }
}

// Writes both flags, so a caller must also pass the one it wants unchanged. When no item has this
// menu and index, nothing happens and nothing is reported.
void setItem(QList<MenuItem>& items, const char* menu, int index, bool enabled, bool visible)
{
    for (MenuItem& item : items) {
        if (item.menu == QLatin1String(menu) && item.index == index) {
            item.startsEnabled = enabled;
            item.startsVisible = visible;
        }
    }
}

// The addMenu calls follow the order of TopMenus(), which is kept by hand: a new menu has to be
// entered in both places. The setItem calls come last because they search items that must already
// exist.
QList<MenuItem> buildItems()
{
    QList<MenuItem> items;
    addMenu(items, "SavedGameFiles", {
        {"&New Game", "F2", "New", true, true},
        {"&Select Game", "F3", "Select", true, true},
        {"&Restart Game", "", "Restart", true, true},
        kSep,
        {"Select a Number", "", "SelNum", false, false},
        kSep,
        {"Open Game", "Ctrl+O", "Open", true, true},
        {"Save Game", "Ctrl+S", "Save", true, true},
        kSep,
        {"&Close Game", "", "Close", false, false},
        kSep,
        {"Recently Saved", "", "Recent", true, false},
        {"Recently Opened", "", "Recent", true, false},
        {"Recently Played", "", "Recent", true, false},
        kSep,
        {"E&xit", "", "Exit", false, false},
    });
    addMenu(items, "mGame", {
        {"&Undo", "Ctrl+Z", "Undo", true, true},
        {"&Redo", "Ctrl+X", "Redo", true, true},
        kSep,
        {"Autoplay", "F7", "AutoPlay", true, true},
        {"&Hint", "H", "Hint", true, true},
        kSep,
        {"U&ndo All", "Ctrl+C", "UndoAll", true, true},
        {"R&edo All", "Ctrl+V", "RedoAll", true, true},
        kSep,
        {"Pause Game", "F8", "Pause", true, true},
        kSep,
        {"View Toolbar", "", "ViewTool", false, false},
        {"Fit Table to Window", "", "FitTable", false, false},
    });
    addMenu(items, "ReplayControl", {
        {"&Forward", "Shift+F1", "Forward", true, true},
        {"&Back", "Shift+F2", "Back", true, true},
        kSep,
        {"Replay &All", "", "ReplayAll", false, false},
        kSep,
        {"Sto&p", "", "Stop", true, true},
        kSep,
        {"Moves Manager", "Ctrl+M", "MovesMan", true, true},
    });
    addMenu(items, "mFav", {
        {"&Add to Favorites", "Ctrl+A", "AddFav", true, true},
        {"&Organize Favorites", "Ctrl+F", "OrgFav", true, true},
        kSep,
    });
    addMenu(items, "mPend", {
        {"Move to Pending List", "Ctrl+P", "AddPend", true, true},
        {"Organize Pending List", "Ctrl+Y", "OrgPend", true, true},
        kSep,
    });
    addMenu(items, "mStat", {
        {"&High Scores", "F9", "HighScore", true, true},
        {"&Log Statistics", "", "LogStat", false, false},
        kSep,
        {"&Game Statistics", "F4", "GameStat", true, true},
        kSep,
        {"&Session Statistics", "", "SessionStat", false, false},
    });
    addMenu(items, "mCust", {
        {"Toolbar", "", "Toolbar", true, false},
        kSep,
        {"Sounds", "", "Sounds", true, true},
        {"Animation", "", "Animation", false, false},
        kSep,
        {"Background", "Ctrl+D", "Background", true, true},
        kSep,
        {"Card Deck", "", "Deck", false, false},
    });
    addMenu(items, "mTools", {
        {"&Players", "Ctrl+L", "Players", true, true},
        {"AutoSave", "", "AutoSave", true, true},
        kSep,
        {"Hot Games ", "", "Hot", true, true},
        {"&Game History", "Ctrl+H", "History", true, true},
        kSep,
        {"Options", "", "Options", true, true},
        kSep,
        {"Game Editor", "", "Editor", true, true},
        kSep,
        {"New Game Wizard", "", "Wizard", true, true},
    });
    addMenu(items, "mHelp", {
        {"Rules", "F1", "Rules", true, true},
        {"Contents", "", "Contents", true, true},
        kSep,
        {"About...", "", "About", false, false},
    });
    // "Sto&p" waits for a replay; the separators above the favourites and
    // the pending games wait for entries to stand below them.
    setItem(items, "ReplayControl", 6, false, true);
    // Index 3 is the kSep that ends the menu, after its two commands; it starts enabled but
    // hidden.
    setItem(items, "mFav", 3, true, false);
    setItem(items, "mPend", 3, true, false);
    return items;
}

// A key's position is that of its first use, so the item order decides the icon order: "New" is 0,
// "Select" 1, "Restart" 2, "Open" 3, "Save" 4 and "Recent" 5. A key used by several rows, as
// "Recent" is, gets one position. Separators have both flags false, so their empty key never
// enters the list.
QStringList buildImageKeys()
{
    QStringList keys;
    for (const MenuItem& item : Items())
        if ((item.icon || item.button) && !keys.contains(item.key))
            keys.append(item.key);
    // "Recent" already came in with the file menu and keeps that earlier place; the check prevents
    // a second entry.
    for (const char* extra : {"FOLDER", "FILE", "Q1", "Recent", "lt"})
        if (!keys.contains(QLatin1String(extra)))
            keys.append(QString::fromLatin1(extra));
    return keys;
}

}  // namespace

QString MenuItem::name() const
{
    return QStringLiteral("%1(%2)").arg(menu).arg(index);
}

const QList<TopMenu>& TopMenus()
{
    // The first text of each row must equal the menu name given to addMenu, since ItemsOf compares
    // the two exactly.
    static const QList<TopMenu> menus = {
        {"SavedGameFiles", "mFileMain", "&File"},
        {"mGame", "mGameMain", "&Game"},
        {"ReplayControl", "mReplayMain", "&Replay"},
        {"mFav", "mFavMain", "Favorites"},
        {"mPend", "mPendMain", "Pending List"},
        {"mStat", "mStatMain", "Statistics"},
        {"mCust", "mCustMain", "Customize"},
        {"mTools", "mToolsMain", "&Tools"},
        {"mHelp", "mHelpMain", "&Help"},
    };
    return menus;
}

const QList<MenuItem>& Items()
{
    static const QList<MenuItem> items = buildItems();
    return items;
}

// Returns copies in index order, so changing them leaves the table as it was. An unknown menu
// gives an empty list.
QList<MenuItem> ItemsOf(const QString& menu)
{
    QList<MenuItem> items;
    for (const MenuItem& item : Items())
        if (item.menu == menu)
            items.append(item);
    return items;
}

const QStringList& ImageKeys()
{
    // Building the keys calls Items(), which builds the item table first if nobody has asked for
    // it yet. buildItems must therefore not use the image keys.
    static const QStringList keys = buildImageKeys();
    return keys;
}

int ImageIndex(const QString& key)
{
    return ImageKeys().indexOf(key);
}

}  // namespace MenuEntries
