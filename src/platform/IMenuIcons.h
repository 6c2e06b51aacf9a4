#pragma once
// The menu-icon service of the main window: icons beside menu items, and the
// entries the program adds to menus while it runs (the recent lists, the
// pending games, the favourites with their folders). An entry has an id
// (given when it is added), a key (unique, chosen by the caller), a code
// saying what choosing it does, a text kept with it and the caption shown.
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// What choosing a run-time entry does; the main window dispatches on it.
enum MenuEntryCode : int {
    kEntryNone = 0,          // a folder of entries, or a "None" entry: nothing happens
    kEntryRecentSaved = 200, // a recently saved game file
    kEntryRecentOpened = 201,// a recently opened game file
    kEntryRecentPlayed = 202,// a recently played deal, "Name - Number"
    kEntryPending = 300,     // a game of the pending list
    kEntryFavorite = 400     // a favourite
};

class IMenuIcons {
public:
    virtual ~IMenuIcons() = default;

    // The icons, addressed by index from 0.
    virtual void SetImageList(const QList<QImage>& images) = 0;
    // Gives a menu item ("SavedGameFiles(3)", or a top menu's name such as
    // "mFavMain") the icon of that index.
    virtual void ItemIcon(const QString& item, int imageIndex) = 0;
    // An id usable as a parent: of a menu item by its text, or of an added
    // entry that holds entries by its key; -1 when there is none.
    virtual int MenuId(const QString& itemOrKey) = 0;
    // Shows or hides a menu item by its name ("mFav(3)", a separator).
    virtual void ItemVisible(const QString& item, bool visible) { (void)item, (void)visible; }

    // Appends an entry under the parent and returns its id. imageIndex -1
    // shows no icon. Code 0 makes an entry that can hold entries. A "None"
    // entry is added with enabled and clickable both off.
    virtual int AddEntry(int parentId, int imageIndex, int code, const QString& text,
                         const QString& key, const QString& caption, bool enabled = true,
                         bool clickable = true) = 0;

    virtual QString EntryKey(int entryId) const = 0;
    virtual int EntryCode(const QString& key) const = 0;
    virtual QString EntryText(const QString& key) const = 0;
    virtual void SetEntryText(const QString& key, const QString& text) = 0;
    virtual QString EntryCaption(const QString& key) const = 0;
    virtual void SetEntryCaption(const QString& key, const QString& caption) = 0;
    // A disabled entry is greyed out and cannot be chosen.
    virtual void EntryEnabled(const QString& key, bool enabled) = 0;
    virtual void RemoveEntry(const QString& key) = 0;
    // Removes every entry added under the item or entry of that key.
    virtual void ClearEntries(const QString& itemOrKey) = 0;

    // Called with the entry's id when the player chooses an entry.
    void SetEntryClick(std::function<void(int entryId)> handler) { m_entryClick = std::move(handler); }

protected:
    void RaiseEntryClick(int entryId)
    {
        if (m_entryClick)
            m_entryClick(entryId);
    }

private:
    std::function<void(int)> m_entryClick;
};
