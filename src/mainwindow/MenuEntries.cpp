/*
 * Turns the state of the session, journal, replay and options into the enabled and checked state
 * of menu items and buttons. CurrentState reads the live objects into a plain struct, and Enabling
 * works from that struct alone, so its rules touch no program object. SetupMenus stands apart from
 * both and hands icons to the menu-icon component.
 */
#include "mainwindow/MenuEntries.h"

#include "core/App.h"
#include "game/Game.h"
#include "engine/TableLayout.h"
#include "journal/Journal.h"
#include "mainwindow/ReplayControl.h"
#include "platform/IMenuIcons.h"
#include "settings/OptionSettings.h"

namespace MenuEntries {

void SetupMenus()
{
    IMenuIcons& icons = app::menuIcons();
    for (const MenuItem& item : Items())
        if (item.icon)
            icons.ItemIcon(item.name(), ImageIndex(item.key));
}

CommandFlags Enabling(const CommandState& s)
{
    const bool playing = s.gameStatus == 1;
    // A finished game (status 2) is loaded but not playing: Undo and Close can stay enabled there
    // while Save and Hint go off.
    const bool loaded = s.gameStatus != 0;
    const bool idle = !s.replayRunning;
    const bool canUndo = loaded && idle && s.undoPossible;
    const bool canRedo = loaded && idle && s.redoPossible;
    const bool canReview = loaded && idle && s.moveStarted;

    CommandFlags f;
    for (const char* key : {"Restart", "Save", "Pause", "AddPend"})
        f.enabled.insert(QString::fromLatin1(key), playing);
    for (const char* key : {"Close", "AddFav"})
        f.enabled.insert(QString::fromLatin1(key), loaded);
    for (const char* key : {"Undo", "UndoAll", "Back"})
        f.enabled.insert(QString::fromLatin1(key), canUndo);
    for (const char* key : {"Redo", "RedoAll", "Forward"})
        f.enabled.insert(QString::fromLatin1(key), canRedo);
    for (const char* key : {"ReplayAll", "MovesMan", "History"})
        f.enabled.insert(QString::fromLatin1(key), canReview);
    // Depends on the game's own rule alone, so a running replay or a missing game does not switch
    // it off.
    f.enabled.insert(QStringLiteral("AutoPlay"), s.autoPlayAllowed);
    f.enabled.insert(QStringLiteral("Hint"), playing && idle);
    f.enabled.insert(QStringLiteral("Stop"), s.stopEnabled);

    // The item is checked for every nonzero value, the button pressed for 1 only: a value of 2
    // gives a checked item with a raised button.
    f.autoPlayChecked = s.autoPlayOption != 0;
    f.autoPlayPressed = s.autoPlayOption == 1;
    f.viewToolChecked = s.showToolbarOption != 0;
    f.fitTableChecked = s.fitTableOption != 0;
    f.pauseChecked = s.paused;
    return f;
}

CommandState CurrentState()
{
    const Game& session = app::game();
    const Journal& journal = app::journal();
    CommandState s;
    s.gameStatus = session.Game_Status();
    // Idle is the opposite sense, hence the negation.
    s.replayRunning = !ReplayControl::Idle();
    s.stopEnabled = ReplayControl::StopEnabled();
    s.undoPossible = journal.UndoPossible();
    s.redoPossible = journal.RedoPossible();
    s.moveStarted = journal.MoveStarted();
    s.autoPlayAllowed = app::layout().DisAutoPlay() == 0;
    s.autoPlayOption = OptionSettings::AutoPlay.Get();
    s.showToolbarOption = OptionSettings::ShowToolbar.Get();
    s.fitTableOption = OptionSettings::FitTable.Get();
    s.paused = session.PauseStatus();
    return s;
}

}  // namespace MenuEntries
