#pragma once
// The main window's menus: their icons at start-up, and the rules that
// enable and check items and buttons whenever what they look at changes.
#include "core/MenuItems.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace MenuEntries {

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
