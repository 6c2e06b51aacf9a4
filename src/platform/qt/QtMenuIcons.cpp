/*
 * Gives menu items and run-time entries integer ids, and changes their icons, texts and visibility
 * through those ids or through names. A caller first gets the id of a parent from MenuId, then
 * passes it to AddEntry, whose result can in turn be the parent of further entries. Items and
 * entries draw their ids from one counter but are kept in separate tables. The actions are held by
 * guarded pointers, since Qt may delete them along with their menus.
 */
#include "platform/qt/QtMenuIcons.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

namespace {

// A caption is shown as written: an ampersand is not a mnemonic.
QString shownText(const QString& caption)
{
    QString text = caption;
    // "Save & Exit" becomes "Save && Exit", which Qt shows with a single ampersand.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

void QtMenuIcons::Attach(QWidget* window)
{
    m_window = window;
    // Ids given out for items of the former window stop working here. The counter is not reset, so
    // an old id can never come to mean a new item.
    m_itemIds.clear();
    m_items.clear();
}

void QtMenuIcons::SetIconList(const QList<QIcon>& icons)
{
    m_icons = icons;
}

void QtMenuIcons::SetImageList(const QList<QImage>& images)
{
    // SetIconList fills the same list, so the later call wins. Icons already put on actions do not
    // change.
    m_icons.clear();
    for (const QImage& image : images)
        m_icons.append(QIcon(QPixmap::fromImage(image)));
}

QIcon QtMenuIcons::icon(int index) const
{
    // An index outside the list, such as -1, gives an empty icon, which clears the one an action
    // has.
    return index >= 0 && index < m_icons.size() ? m_icons[index] : QIcon();
}

QAction* QtMenuIcons::itemAction(const QString& item) const
{
    if (!m_window || item.isEmpty())
        return nullptr;
    // Menus are tried first: a menu's icon, visibility and submenu are reached through its
    // menuAction.
    if (auto* menu = m_window->findChild<QMenu*>(item))
        return menu->menuAction();
    return m_window->findChild<QAction*>(item);
}

void QtMenuIcons::ItemIcon(const QString& item, int imageIndex)
{
    if (QAction* action = itemAction(item))
        action->setIcon(icon(imageIndex));
}

void QtMenuIcons::ItemVisible(const QString& item, bool visible)
{
    if (QAction* action = itemAction(item))
        action->setVisible(visible);
}

int QtMenuIcons::MenuId(const QString& itemOrKey)
{
    // An entry key takes precedence over a menu item of the same name.
    auto entry = m_entries.constFind(itemOrKey);
    if (entry != m_entries.constEnd())
        return entry->id;
    auto known = m_itemIds.constFind(itemOrKey);
    // The stored id counts only while its action still exists. Otherwise the item is looked up
    // afresh and gets a new id.
    if (known != m_itemIds.constEnd() && m_items.value(*known))
        return *known;
    QAction* action = itemAction(itemOrKey);
    if (!action)
        return -1;
    const int id = m_nextId++;
    m_itemIds.insert(itemOrKey, id);
    m_items.insert(id, action);
    return id;
}

QAction* QtMenuIcons::actionOfId(int id) const
{
    if (QAction* item = m_items.value(id))
        return item;
    auto key = m_entryKeys.constFind(id);
    return key == m_entryKeys.constEnd() ? nullptr : m_entries.value(*key).action.data();
}

QMenu* QtMenuIcons::menuOf(QAction* parent)
{
    if (auto* menu = parent->menu<QMenu*>())
        return menu;
    // setMenu does not take ownership, so the menu belongs to the window and removeEntry has to
    // delete it.
    auto* menu = new QMenu(m_window);
    parent->setMenu(menu);
    return menu;
}

int QtMenuIcons::AddEntry(int parentId, int imageIndex, int code, const QString& text,
                          const QString& key, const QString& caption, bool enabled, bool clickable)
{
    QAction* parent = actionOfId(parentId);
    if (!parent)
        return -1;
    // Adding a key again replaces the old entry and everything beneath it; the new entry gets a
    // new id.
    if (m_entries.contains(key))
        removeEntry(key);

    QMenu* menu = menuOf(parent);
    auto* action = menu->addAction(icon(imageIndex), shownText(caption));
    action->setEnabled(enabled);
    const int id = m_nextId++;
    // A folder gets its submenu at once and sends no click. An entry that is not clickable gets
    // neither submenu nor click.
    if (code == kEntryNone && clickable) {
        menuOf(action);  // a folder: it holds entries
    } else if (clickable) {
        // The click reports the id, which EntryKey turns back into the key. With this object as
        // context, the connection ends when it is destroyed.
        connect(action, &QAction::triggered, this, [this, id] { RaiseEntryClick(id); });
    }
    Entry entry;
    entry.id = id;
    entry.parentId = parentId;
    entry.code = code;
    entry.text = text;
    entry.caption = caption;
    entry.action = action;
    m_entries.insert(key, entry);
    m_entryKeys.insert(id, key);
    return id;
}

QString QtMenuIcons::EntryKey(int entryId) const
{
    return m_entryKeys.value(entryId);
}

int QtMenuIcons::EntryCode(const QString& key) const
{
    // An unknown key yields a default Entry, so the code is 0, the same as for an entry added with
    // code 0.
    return m_entries.value(key).code;
}

QString QtMenuIcons::EntryText(const QString& key) const
{
    return m_entries.value(key).text;
}

void QtMenuIcons::SetEntryText(const QString& key, const QString& text)
{
    auto it = m_entries.find(key);
    // Only the stored text changes; the menu shows the caption.
    if (it != m_entries.end())
        it->text = text;
}

QString QtMenuIcons::EntryCaption(const QString& key) const
{
    return m_entries.value(key).caption;
}

void QtMenuIcons::SetEntryCaption(const QString& key, const QString& caption)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    // The caption is stored as given, so EntryCaption returns it without the doubled ampersands.
    it->caption = caption;
    if (it->action)
        it->action->setText(shownText(caption));
}

void QtMenuIcons::EntryEnabled(const QString& key, bool enabled)
{
    auto it = m_entries.constFind(key);
    if (it != m_entries.constEnd() && it->action)
        it->action->setEnabled(enabled);
}

QAction* QtMenuIcons::EntryAction(const QString& key) const
{
    return m_entries.value(key).action.data();
}

QStringList QtMenuIcons::childrenOf(int parentId) const
{
    // The keys come in hash order, not menu order. They are collected in a list of their own so
    // that callers can remove entries while going through it.
    QStringList keys;
    for (auto c = m_entries.cbegin(); c != m_entries.cend(); ++c)
        if (c->parentId == parentId)
            keys.append(c.key());
    return keys;
}

void QtMenuIcons::removeEntry(const QString& key)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    const int id = it->id;
    // Copied out with the id, because erasing the entry destroys both and they are still needed
    // below.
    QPointer<QAction> action = it->action;
    m_entries.erase(it);
    m_entryKeys.remove(id);
    // What the entry held goes with it.
    for (const QString& child : childrenOf(id))
        removeEntry(child);
    if (action) {
        // Deleting the action would leave its submenu behind, as that belongs to the window.
        if (auto* menu = action->menu<QMenu*>())
            menu->deleteLater();
        delete action;
    }
}

void QtMenuIcons::RemoveEntry(const QString& key)
{
    removeEntry(key);
}

void QtMenuIcons::ClearEntries(const QString& itemOrKey)
{
    // For a menu item this may assign an id as a side effect. The item itself stays; only entries
    // added under it are removed.
    const int parentId = MenuId(itemOrKey);
    if (parentId < 0)
        return;
    for (const QString& child : childrenOf(parentId))
        removeEntry(child);
}
