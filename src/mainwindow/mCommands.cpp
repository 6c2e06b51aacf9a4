/*
 * Turns a command key into the call that carries it out. Perform looks the key up in a fixed table
 * whose entries reach the session, the journal, the options, the replay and the pending list, and
 * its result tells the caller whether the key had an entry. Keys is a wider list that also names
 * commands without an entry, such as "Select", and MayOpen holds the conditions for two such keys.
 */
#include "mainwindow/mCommands.h"

#include "core/App.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "appearance/mAnimation.h"
#include "engine/cPlay.h"
#include "journal/cEngine.h"
#include "journal/mFile.h"
#include "mainwindow/cSound.h"
#include "mainwindow/mPending.h"
#include "mainwindow/mReplay.h"
#include "settings/mOptions.h"

#include <QHash>
#include <functional>

namespace mCommands {

namespace {

void toggleAutoPlay()
{
    // Only the value 1 counts as on, so any other stored value is turned into 1 here. Switching on
    // also runs the automatic-move check at once instead of leaving it to the next move; switching
    // off needs no such call.
    if (mOptions::AutoPlay.Get() == 1) {
        mOptions::AutoPlay.Save(0);
    } else {
        mOptions::AutoPlay.Save(1);
        app::Play().AutoMoveCheck();
    }
}

void togglePause()
{
    // The new state is the opposite of the session's own, so no separate flag can drift from it.
    cGamePlay& session = app::GamePlay();
    session.PauseGame(!session.PauseStatus());
    app::Sound().PauseGame();
}

void closeGame()
{
    app::GamePlay().EndGame(false, false);
    app::Sound().CloseGame();
}

void showRules()
{
    cGamePlay& session = app::GamePlay();
    // A game's name is only asked for while one is running; otherwise the contents page opens
    // instead.
    if (session.Game_Running())
        app::Data().ShowRules(session.GameName(), 0);
    else
        app::Data().ShowContents();
}

void undo(const IntSetting& speedSetting, bool all)
{
    short speed = speedSetting.Get();
    if (all)
        app::Engine().UndoAll(speed);
    else
        app::Engine().Undo(speed);
}

void redo(const IntSetting& speedSetting, bool all)
{
    short speed = speedSetting.Get();
    if (all)
        app::Engine().RedoAll(speed);
    else
        app::Engine().Redo(speed);
}

// Built on the first call and kept. The entries call the app accessors when they run, not when the
// table is built, so each command works on the objects of that moment.
const QHash<QString, std::function<void()>>& actions()
{
    static const QHash<QString, std::function<void()>> table = {
        {"New", [] { app::GamePlay().PlayRandom(); }},
        {"Restart", [] {
             // Name and number together determine the deal, so playing the same pair again
             // restarts it.
             cGamePlay& session = app::GamePlay();
             session.PlayNumber(session.GameName(), session.GameNo());
         }},
        {"Open", [] { mFile::OpenGame(); }},
        {"Save", [] { mFile::SaveGame(app::Data().IncExt()); }},
        {"Close", closeGame},
        {"Undo", [] { undo(mAnimation::UndoSpeed, false); }},
        {"Redo", [] { redo(mAnimation::UndoSpeed, false); }},
        {"AutoPlay", toggleAutoPlay},
        {"UndoAll", [] { undo(mAnimation::UndoallSpeed, true); }},
        {"RedoAll", [] { redo(mAnimation::UndoallSpeed, true); }},
        {"Pause", togglePause},
        {"ViewTool", [] { mOptions::ShowToolbar.Save(mOptions::ShowToolbar.Get() == 1 ? 0 : 1); }},
        {"Forward", mReplay::StartForward},
        {"Back", mReplay::StartBack},
        {"ReplayAll", mReplay::ReplayAll},
        {"Stop", [] {}},
        {"AddPend", [] { mPending::MoveToPending(); }},
        {"Rules", showRules},
        {"Contents", [] { app::Data().ShowContents(); }},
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
        "About",
    };
    return keys;
}

// True means the key had an action and it was called, not that the action achieved anything.
// "Undo" gives true even if there is nothing to take back; "Select" gives false, which leaves it
// to the caller.
bool Perform(const QString& key)
{
    const auto action = actions().constFind(key);
    if (action == actions().constEnd())
        return false;
    (*action)();
    return true;
}

// A transaction top of 0 keeps "MovesMan" shut and 1 opens it; "AddFav" needs a game status other
// than 0. Any other key gets true, unknown ones included, so this is no test of whether a key
// exists.
bool MayOpen(const QString& key)
{
    if (key == QLatin1String("MovesMan"))
        return app::Engine().GetTransTop() >= 1;
    if (key == QLatin1String("AddFav"))
        return app::GamePlay().Game_Status() != 0;
    return true;
}

}  // namespace mCommands
