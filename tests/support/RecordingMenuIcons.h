#pragma once
// A menu-icon service that keeps the run-time entries in memory, so tests
// can read what a menu shows: every menu item name is known, entries hang
// under items or under other entries, and hidden items are remembered.
#include "platform/IMenuIcons.h"

#include <QHash>
#include <QMap>
#include <QStringList>

class RecordingMenuIcons : public IMenuIcons {
public:
    struct Entry {
        int id = 0;
        int parentId = 0;
        int code = 0;
        QString text;
        QString caption;
        bool enabled = true;
    };

    void SetImageList(const QList<QImage>&) override {}
    void ItemIcon(const QString&, int) override {}
    void ItemVisible(const QString& item, bool visible) override { m_visible[item] = visible; }
    int MenuId(const QString& itemOrKey) override;
    int AddEntry(int parentId, int imageIndex, int code, const QString& text, const QString& key,
                 const QString& caption, bool enabled = true, bool clickable = true) override;
    QString EntryKey(int entryId) const override;
    int EntryCode(const QString& key) const override { return m_entries.value(key).code; }
    QString EntryText(const QString& key) const override { return m_entries.value(key).text; }
    void SetEntryText(const QString& key, const QString& text) override;
    QString EntryCaption(const QString& key) const override { return m_entries.value(key).caption; }
    void SetEntryCaption(const QString& key, const QString& caption) override;
    void EntryEnabled(const QString& key, bool enabled) override;
    void RemoveEntry(const QString& key) override;
    void ClearEntries(const QString& itemOrKey) override;

    // The captions of the entries directly under an item or entry, in the
    // order they were added.
    QStringList Captions(const QString& itemOrKey) const;
    // The keys of the same entries.
    QStringList Keys(const QString& itemOrKey) const;
    bool Has(const QString& key) const { return m_entries.contains(key); }
    Entry Get(const QString& key) const { return m_entries.value(key); }
    // Whether an item was last shown (true when never touched).
    bool Visible(const QString& item) const { return m_visible.value(item, true); }
    int EntryCount() const { return int(m_entries.size()); }
    // Chooses an entry as the player would.
    void Choose(const QString& key) { RaiseEntryClick(m_entries.value(key).id); }

private:
    int idOf(const QString& itemOrKey) const;
    QHash<QString, Entry> m_entries;
    QMap<int, QString> m_order;  // id -> key, in the order added
    QHash<QString, int> m_items;
    QHash<QString, bool> m_visible;
    int m_nextId = 1;
};
