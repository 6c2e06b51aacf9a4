#pragma once
// The menu-icon service over Qt menus. Menu items are found in the attached
// window by object name: an item by its control-array text ("SavedGameFiles(12)"),
// a top menu by its name ("mFavMain"). Entries added at run time are actions
// appended to the parent's menu; a parent that has no menu yet gets one.
#include "platform/IMenuIcons.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

class QtMenuIcons : public QObject, public IMenuIcons {
    Q_OBJECT
public:
    QtMenuIcons() = default;

    // The window whose menus the items are looked for in. Entries added
    // before stay where they are.
    void Attach(QWidget* window);
    // Icons that stay sharp at any size, by the same indexes as the images.
    void SetIconList(const QList<QIcon>& icons);

    void SetImageList(const QList<QImage>& images) override;
    void ItemIcon(const QString& item, int imageIndex) override;
    int MenuId(const QString& itemOrKey) override;
    void ItemVisible(const QString& item, bool visible) override;
    int AddEntry(int parentId, int imageIndex, int code, const QString& text, const QString& key,
                 const QString& caption, bool enabled = true, bool clickable = true) override;
    QString EntryKey(int entryId) const override;
    int EntryCode(const QString& key) const override;
    QString EntryText(const QString& key) const override;
    void SetEntryText(const QString& key, const QString& text) override;
    QString EntryCaption(const QString& key) const override;
    void SetEntryCaption(const QString& key, const QString& caption) override;
    void EntryEnabled(const QString& key, bool enabled) override;
    void RemoveEntry(const QString& key) override;
    void ClearEntries(const QString& itemOrKey) override;

    // The action that shows an entry (null for an unknown key).
    QAction* EntryAction(const QString& key) const;

private:
    struct Entry {
        int id = 0;
        int parentId = 0;
        int code = 0;
        QString text;
        QString caption;
        QPointer<QAction> action;
    };

    QAction* itemAction(const QString& item) const;
    QAction* actionOfId(int id) const;
    QMenu* menuOf(QAction* parent);
    QIcon icon(int index) const;
    void removeEntry(const QString& key);
    // Keys of the entries added directly under a parent.
    QStringList childrenOf(int parentId) const;

    QPointer<QWidget> m_window;
    QList<QIcon> m_icons;
    QHash<QString, Entry> m_entries;       // by key
    QHash<int, QString> m_entryKeys;       // entry id -> key
    QHash<QString, int> m_itemIds;         // menu item name -> id
    QHash<int, QPointer<QAction>> m_items; // item id -> its action
    int m_nextId = 1;
};
