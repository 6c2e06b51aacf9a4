#pragma once
// The menus of the main window as a table: every item with its caption,
// shortcut and command key, and the keyed icons of menus and toolbar.
#include <QList>
#include <QString>
#include <QStringList>

namespace MenuEntries {

// A top menu of the menu bar. `items` names the control array of its
// items ("SavedGameFiles"); `name` names the menu itself ("mFavMain").
struct TopMenu {
    QString items;
    QString name;
    QString caption;
};

// One item of a top menu; a separator has no caption.
struct MenuItem {
    QString menu;      // control array, "SavedGameFiles"
    int index = 0;     // from 1
    QString caption;
    QString shortcut;  // "Ctrl+O", "Shift+F1"; empty for none
    QString key;       // command key; "Recent" opens a sub-menu
    bool icon = false;     // shows the image of its key
    bool button = false;   // a toolbar button of its key exists
    bool startsEnabled = true;
    bool startsVisible = true;
    bool isSeparator() const { return caption.isEmpty(); }
    // The item's name for the menu-icon component: "SavedGameFiles(12)".
    QString name() const;
};

const QList<TopMenu>& TopMenus();
// Every item of every menu, top menus in order, items by index.
const QList<MenuItem>& Items();
// The items of one control array.
QList<MenuItem> ItemsOf(const QString& menu);

// The keys of the icon list, in order: a picture for each key that shows
// one in a menu or on the toolbar, then "FOLDER", "FILE", "Q1", "Recent"
// and "lt" for the entries added at run time.
const QStringList& ImageKeys();
// Position of a key in ImageKeys(), -1 when it has no picture.
int ImageIndex(const QString& key);

}  // namespace MenuEntries
