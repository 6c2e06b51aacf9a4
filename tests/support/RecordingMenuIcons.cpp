/*
 * Keeps a menu tree in memory. Items and entries draw their ids from one counter, and an entry
 * points to its parent by id, so either can be a parent. Entries are stored by key, while a second
 * map from id to key gives the order of adding, since ids only grow. Adding and removing must
 * change both maps together, because Keys walks the second and looks up parents in the first.
 */
#include "support/RecordingMenuIcons.h"

int RecordingMenuIcons::MenuId(const QString& itemOrKey)
{
    // AddEntry refuses the negative id as a parent, so nothing can hang under an empty name.
    if (itemOrKey.isEmpty()) return -1;
    if (m_entries.contains(itemOrKey)) return m_entries.value(itemOrKey).id;
    if (!m_items.contains(itemOrKey)) m_items.insert(itemOrKey, m_nextId++);
    return m_items.value(itemOrKey);
}

int RecordingMenuIcons::idOf(const QString& itemOrKey) const
{
    if (m_entries.contains(itemOrKey)) return m_entries.value(itemOrKey).id;
    return m_items.value(itemOrKey, -1);
}

int RecordingMenuIcons::AddEntry(int parentId, int, int code, const QString& text, const QString& key,
                                 const QString& caption, bool enabled, bool)
{
    if (parentId < 0) return -1;
    // A key added again loses its old entry and everything below it. The new one gets a fresh id
    // and so moves to the end of its parent's list.
    RemoveEntry(key);
    Entry entry{m_nextId++, parentId, code, text, caption, enabled};
    m_entries.insert(key, entry);
    m_order.insert(entry.id, key);
    return entry.id;
}

QString RecordingMenuIcons::EntryKey(int entryId) const { return m_order.value(entryId); }

void RecordingMenuIcons::SetEntryText(const QString& key, const QString& text)
{
    if (m_entries.contains(key)) m_entries[key].text = text;
}

void RecordingMenuIcons::SetEntryCaption(const QString& key, const QString& caption)
{
    if (m_entries.contains(key)) m_entries[key].caption = caption;
}

void RecordingMenuIcons::EntryEnabled(const QString& key, bool enabled)
{
    if (m_entries.contains(key)) m_entries[key].enabled = enabled;
}

void RecordingMenuIcons::RemoveEntry(const QString& key)
{
    if (!m_entries.contains(key)) return;
    const int id = m_entries.value(key).id;
    // Children go first, while the key still resolves to the id they name as parent. Keys returns
    // a list of its own, so the recursion may change the maps.
    for (const QString& child : Keys(key)) RemoveEntry(child);
    m_entries.remove(key);
    m_order.remove(id);
}

void RecordingMenuIcons::ClearEntries(const QString& itemOrKey)
{
    for (const QString& child : Keys(itemOrKey)) RemoveEntry(child);
}

QStringList RecordingMenuIcons::Keys(const QString& itemOrKey) const
{
    const int parent = idOf(itemOrKey);
    QStringList keys;
    for (auto it = m_order.cbegin(); it != m_order.cend(); ++it)
        if (m_entries.value(it.value()).parentId == parent) keys.append(it.value());
    return keys;
}

QStringList RecordingMenuIcons::Captions(const QString& itemOrKey) const
{
    QStringList captions;
    for (const QString& key : Keys(itemOrKey)) captions.append(m_entries.value(key).caption);
    return captions;
}
