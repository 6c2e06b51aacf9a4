/*
 * Holds the toolbar's buttons, their default visibility and the stored choice of which ones show.
 * Buttons() lists the buttons with their separators, while Catalogue() lists the keys that have a
 * stored setting. SetShown(), LoadDefaults() and SelectAll() write settings and then call
 * ApplyToolbar(), which reads them back through Visibility() and sends the result to the window.
 * The key string ties the lists, the settings and the window together, so it must be spelled the
 * same everywhere.
 */
#include "mainwindow/ToolbarButtons.h"

#include "core/App.h"
#include "core/WindowRequests.h"
#include "settings/Settings.h"

namespace ToolbarButtons {

namespace {



Button button(const char* key, const char* tooltip, bool check = false)
{
    return {QString::fromLatin1(key), QString::fromLatin1(tooltip), check};
}

// separator(3) gets the key "Sep3", which must match a name in separatorGroups() for Visibility()
// to decide about it.
Button separator(int n)
{
    return {QStringLiteral("Sep%1").arg(n), QString(), false};
}

// Each separator shows when any button of the group before it shows.
struct SeparatorGroup {
    const char* separator;
    QStringList buttons;
};

// The keys named here are looked up among the catalogue's entries in Visibility(). A key that is
// not in the catalogue counts as hidden and cannot keep its separator visible.
const QList<SeparatorGroup>& separatorGroups()
{
    static const QList<SeparatorGroup> groups = {
        {"Sep1", {"New", "Select", "Restart"}},
        {"Sep2", {"Open", "Save"}},
        {"Sep3", {"UndoAll", "Undo", "Redo", "RedoAll"}},
        {"Sep4", {"AutoPlay", "Hint"}},
        {"Sep5", {"Pause"}},
        {"Sep6", {"Back", "Stop", "Forward"}},
        {"Sep7", {"MovesMan"}},
        {"Sep8", {"AddFav", "OrgFav"}},
        {"Sep9", {"AddPend", "OrgPend"}},
        {"Sep10", {"HighScore", "GameStat"}},
        {"Sep11", {"Sounds", "Background"}},
        {"Sep12", {"Players", "AutoSave", "Hot", "History", "Options"}},
    };
    return groups;
}

}  // namespace

const QList<Button>& Buttons()
{
    static const QList<Button> buttons = {
        button("New", "New Game"),
        button("Select", "Select Game"),
        button("Restart", "Restart Game"),
        separator(1),
        button("Open", "Open a Saved Game"),
        button("Save", "Save Game"),
        separator(2),
        button("UndoAll", "Undo All"),
        button("Undo", "Undo"),
        button("Redo", "Redo"),
        button("RedoAll", "Redo All"),
        separator(3),
        button("AutoPlay", "AutoPlay", true),
        button("Hint", "Hint: the next move of a winning line"),
        separator(4),
        button("Pause", "Pause Game", true),
        separator(5),
        button("Back", "Replay Back"),
        button("Stop", "Replay Stop"),
        button("Forward", "Replay Forward"),
        separator(6),
        button("MovesMan", "Moves Manager"),
        separator(7),
        button("AddFav", "Add to Favorites"),
        button("OrgFav", "Organize Favorites"),
        separator(8),
        button("AddPend", "Move to Pending List"),
        button("OrgPend", "Organize Pending List"),
        separator(9),
        button("HighScore", "High Score"),
        button("GameStat", "Game Statistics"),
        separator(10),
        button("Sounds", "Customize Sounds"),
        button("Background", "Customize Background"),
        separator(11),
        button("Players", "Players"),
        button("AutoSave", "AutoSave"),
        button("Hot", "Hot Games"),
        button("History", "Game History"),
        button("Options", "Options"),
        button("Editor", "Game Editor"),
        button("Wizard", "Add New Game Wizard"),
        separator(12),
        button("Rules", "Rules"),
        button("Contents", "Help Contents"),
    };
    return buttons;
}

// The order matters: a button's index is its position here counted from 1, so an entry put in the
// middle shifts all later indexes. Stored settings go by key and survive such a change. The last
// value is the default, 1 for shown and 0 for hidden.
const QList<CatalogueEntry>& Catalogue()
{
    static const QList<CatalogueEntry> entries = {
        {"New", "New Game", 1},
        {"Select", "Select Game", 1},
        {"Restart", "Restart Game", 1},
        {"Open", "Open Game", 1},
        {"Save", "Save Game", 1},
        {"UndoAll", "Undo All", 0},
        {"Undo", "Undo", 1},
        {"Redo", "Redo", 1},
        {"RedoAll", "Redo All", 0},
        {"AutoPlay", "AutoPlay", 1},
        {"Pause", "PauseGame", 1},
        {"Back", "Replay Back", 1},
        {"Stop", "Replay Stop", 1},
        {"Forward", "Replay Forward", 1},
        {"MovesMan", "Moves Manager", 1},
        {"AddFav", "Add to Favorites", 1},
        {"OrgFav", "Organize Favorites", 0},
        {"AddPend", "Move to Pending List", 1},
        {"OrgPend", "Organize Pending List", 0},
        {"HighScore", "High Score", 0},
        {"GameStat", "Game Statistics", 1},
        {"Sounds", "Customize Sounds", 0},
        {"Background", "Customize Backgrounds", 1},
        {"Players", "Players", 0},
        {"AutoSave", "AutoSave", 0},
        {"Hot", "Hot Games", 0},
        {"History", "Game History", 0},
        {"Options", "Options", 1},
        {"Rules", "Rules", 1},
        {"Contents", "Help Contents", 0},
        {"Hint", "Hint", 1},
    };
    return entries;
}

// Counts from 1, so that 0 can mean "not in the catalogue": "New" gives 1, "Undo" gives 7. The
// comparison is case-sensitive.
int CatalogueIndex(const QString& commandKey)
{
    const QList<CatalogueEntry>& entries = Catalogue();
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].key == commandKey)
            return i + 1;
    return 0;
}

QStringList ButtonsShownByDefault()
{
    QStringList keys;
    for (const CatalogueEntry& entry : Catalogue())
        if (entry.defaultShown != 0)
            keys.append(entry.key);
    return keys;
}

// The exact complement of ButtonsShownByDefault(): each catalogue entry is in one of the two
// lists, in catalogue order.
QStringList ButtonsHiddenByDefault()
{
    QStringList keys;
    for (const CatalogueEntry& entry : Catalogue())
        if (entry.defaultShown == 0)
            keys.append(entry.key);
    return keys;
}

qint16 ButtonDefault(const QString& commandKey)
{
    const int index = CatalogueIndex(commandKey);
    // Back from the 1-based index to the list position; an unknown key counts as hidden.
    return index > 0 ? Catalogue()[index - 1].defaultShown : 0;
}

// The catalogue default is handed along as the value for a button with no stored setting.
qint16 GetButton(const QString& commandKey)
{
    return Settings::GetInteger(QLatin1String(Section), commandKey, ButtonDefault(commandKey));
}

void SaveButton(const QString& commandKey, qint16 shown)
{
    Settings::SaveInteger(QLatin1String(Section), commandKey, shown);
}

// The same by catalogue index. The 0 that CatalogueIndex() returns for an unknown key is out of
// range here and reads as hidden.
qint16 GetButton(int catalogueIndex)
{
    if (catalogueIndex < 1 || catalogueIndex > Catalogue().size())
        return 0;
    return GetButton(Catalogue()[catalogueIndex - 1].key);
}

// An index outside the catalogue writes nothing.
void SaveButton(int catalogueIndex, qint16 shown)
{
    if (catalogueIndex >= 1 && catalogueIndex <= Catalogue().size())
        SaveButton(Catalogue()[catalogueIndex - 1].key, shown);
}

// The buttons go in first, because the separators are worked out from their values. With the
// default settings "Sep9" shows, since "AddPend" is on although "OrgPend" is off; with both off it
// is hidden.
QHash<QString, bool> Visibility()
{
    QHash<QString, bool> visible;
    for (const CatalogueEntry& entry : Catalogue())
        visible.insert(entry.key, GetButton(entry.key) != 0);
    for (const SeparatorGroup& group : separatorGroups()) {
        bool any = false;
        for (const QString& key : group.buttons)
            any = any || visible.value(key);
        visible.insert(QString::fromLatin1(group.separator), any);
    }
    return visible;
}

// Before the application objects exist nothing is sent, but what was saved stays in the settings
// for a later call.
void ApplyToolbar()
{
    if (app::IsCreated()) emit app::windowRequests().ToolbarVisibilityWanted(Visibility());
}

// The setting must be saved first, as ApplyToolbar() takes the visibility from the settings and
// not from this argument.
void SetShown(const QString& commandKey, bool shown)
{
    SaveButton(commandKey, shown ? 1 : 0);
    ApplyToolbar();
}

// Writes the default of each entry as an explicit setting, over the player's choice. The window is
// told once, after the last write, so it gets no half-changed state.
void LoadDefaults()
{
    for (const CatalogueEntry& entry : Catalogue())
        SaveButton(entry.key, entry.defaultShown);
    ApplyToolbar();
}

// Reaches the catalogue's buttons only; the separators follow by themselves, as each of their
// groups then has a visible button.
void SelectAll()
{
    for (const CatalogueEntry& entry : Catalogue())
        SaveButton(entry.key, 1);
    ApplyToolbar();
}

}  // namespace ToolbarButtons
