/*
 * Carries out menu and toolbar commands by key. Perform looks the key up in a table built once and
 * runs its entry; for a key that Keys lists but the table lacks, such as "Select" or "Options", it
 * returns false, which leaves the command to the caller. MayOpen is a separate question that
 * Perform does not ask, so callers must put it themselves.
 */
#include "mainwindow/CommandActions.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "appearance/AnimationSpeeds.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "game/SavedGameFiles.h"
#include "appearance/SoundEvents.h"
#include "library/PendingList.h"
#include "mainwindow/ReplayControl.h"
#include "mainwindow/WinnableDeals.h"
#include "settings/OptionSettings.h"
#include "library/RulesAndHelp.h"

#include <QHash>
#include <functional>

namespace CommandActions {

namespace {

// A stored value other than 1 counts as off. The new value is saved before AutoMoveCheck runs, so
// that a check that reads the setting finds it on.
void toggleAutoPlay()
{
    if (OptionSettings::AutoPlay.Get() == 1) {
        OptionSettings::AutoPlay.Save(0);
    } else {
        OptionSettings::AutoPlay.Save(1);
        app::table().AutoMoveCheck();
    }
}

// The sounds get the same call for pausing and for resuming, after the game's own state has
// changed.
void togglePause()
{
    Game& session = app::game();
    session.PauseGame(!session.PauseStatus());
    app::sounds().PauseGame();
}

void closeGame()
{
    app::game().EndGame(false, false);
    app::sounds().CloseGame();
}

void showRules()
{
    Game& session = app::game();
    if (session.Game_Running())
        RulesAndHelp::ShowRules(session.GameName(), false);
    else
        RulesAndHelp::ShowContents();
}

// The speed is read at each call, so a changed setting applies from the next undo.
void undo(const IntSetting& speedSetting, bool all)
{
    short speed = speedSetting.Get();
    if (all)
        app::game().UndoAll(speed);
    else
        app::game().Undo(speed);
}

// The table passes the undo settings here too, so changing UndoSpeed or UndoallSpeed also changes
// how fast moves are redone.
void redo(const IntSetting& speedSetting, bool all)
{
    short speed = speedSetting.Get();
    if (all)
        app::game().RedoAll(speed);
    else
        app::game().Redo(speed);
}

// The entries fetch the application's objects when they run, not when the table is built, so none
// is held here. "Stop" has an empty action on purpose of the lookup: Perform then returns true for
// it. The two view toggles treat odd values differently: a stored 2 becomes 1 for "ViewTool" but 0
// for "FitTable".
const QHash<QString, std::function<void()>>& actions()
{
    static const QHash<QString, std::function<void()>> table = {
        {"New", [] { WinnableDeals::PlayNewRandom(); }},
        {"Restart", [] {
             Game& session = app::game();
             session.PlayNumber(session.GameName(), session.GameNo());
         }},
        {"Open", [] { SavedGameFiles::OpenGame(); }},
        {"Save", [] { SavedGameFiles::SaveGame(app::catalogue().IncExt()); }},
        {"Close", closeGame},
        {"Undo", [] { undo(AnimationSpeeds::UndoSpeed, false); }},
        {"Redo", [] { redo(AnimationSpeeds::UndoSpeed, false); }},
        {"AutoPlay", toggleAutoPlay},
        {"UndoAll", [] { undo(AnimationSpeeds::UndoallSpeed, true); }},
        {"RedoAll", [] { redo(AnimationSpeeds::UndoallSpeed, true); }},
        {"Pause", togglePause},
        {"ViewTool", [] { OptionSettings::ShowToolbar.Save(OptionSettings::ShowToolbar.Get() == 1 ? 0 : 1); }},
        {"FitTable", [] { OptionSettings::FitTable.Save(OptionSettings::FitTable.Get() != 0 ? 0 : 1); }},
        {"Forward", ReplayControl::StartForward},
        {"Back", ReplayControl::StartBack},
        {"ReplayAll", ReplayControl::ReplayAll},
        {"Stop", [] {}},
        {"AddPend", [] { PendingList::MoveToPending(); }},
        {"Rules", showRules},
        {"Contents", [] { RulesAndHelp::ShowContents(); }},
    };
    return table;
}

}  // namespace

const QStringList& Keys()
{
    static const QStringList keys = {
        "New",       "Select",   "Restart",  "SelNum",      "Open",     "Save",    "Close",
        "Exit",      "Undo",     "Redo",     "AutoPlay",    "UndoAll",  "RedoAll", "Pause",
        "ViewTool",  "Forward",  "Back",     "ReplayAll",   "Stop",     "MovesMan", "AddFav",
        "OrgFav",    "AddPend",  "OrgPend",  "HighScore",   "LogStat",  "GameStat", "SessionStat",
        "Toolbar",   "Sounds",   "Animation", "Background", "Deck",     "Players", "AutoSave",
        "Hot",       "History",  "Options",  "Editor",      "Wizard",   "Rules",   "Contents",
        "About",     "FitTable", "Hint",
    };
    return keys;
}

bool Perform(const QString& key)
{
    // The match is exact, including case, so "new" would not be found.
    const auto action = actions().constFind(key);
    if (action == actions().constEnd())
        return false;
    (*action)();
    return true;
}

bool MayOpen(const QString& key)
{
    if (key == QLatin1String("MovesMan"))
        return app::journal().GetTransTop() >= 1;
    if (key == QLatin1String("AddFav"))
        return app::game().Game_Status() != 0;
    // Keys without a condition end up here, even unknown ones, so true does not mean that the key
    // exists or that Perform handles it.
    return true;
}

}  // namespace CommandActions
