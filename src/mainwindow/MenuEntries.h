#pragma once
// The main window's menus: every item with its caption, shortcut and
// command key, the keyed icons of menus and toolbar, and the rules that
// enable and check items and buttons ten times a second.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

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

// Gives every item whose row asks for one the icon of its key, through the
// menu-icon component. Run once at start-up.
void SetupMenus();

// What the enabling rules look at.
struct CommandState {
    short gameStatus = 0;     // 0 no game, 1 in play, 2 finished game shown
    bool replayRunning = false;  // a replay timer runs
    bool stopEnabled = false;    // the replay's "Sto&p" state
    bool undoPossible = false;
    bool redoPossible = false;
    bool moveStarted = false;
    bool autoPlayAllowed = true; // the game does not disable autoplay
    qint16 autoPlayOption = 1;
    qint16 showToolbarOption = 1;
    qint16 fitTableOption = 1;
    bool paused = false;
};

// The enabled and checked state of items and buttons, by command key.
struct CommandFlags {
    QHash<QString, bool> enabled;  // keys not listed are always enabled
    bool autoPlayChecked = false;  // the "Autoplay" menu item
    bool autoPlayPressed = false;  // the "AutoPlay" button
    bool viewToolChecked = false;
    bool fitTableChecked = false;  // "Fit Table to Window"
    bool pauseChecked = false;     // item and button
    bool isEnabled(const QString& key) const { return enabled.value(key, true); }
};

CommandFlags Enabling(const CommandState& state);
// The state of the running program: session, journal, replay, options.
CommandState CurrentState();

}  // namespace MenuEntries
