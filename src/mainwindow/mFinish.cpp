/*
 * Prepares the text and figures for a finished game and carries out the steps around the dialog
 * that shows them. LoadSteps stops the clock and records the win, UnloadSteps saves the game as
 * the settings ask and clears the table, and AfterClose starts the next game. The session is read
 * live, so Compose and SavePathIn describe whichever game is current when they are called.
 */
#include "mainwindow/mFinish.h"

#include "core/App.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "journal/cEngine.h"
#include "library/mFavorites.h"
#include "library/mRecent.h"
#include "mainwindow/cSound.h"
#include "mainwindow/mAutoSave.h"
#include "mainwindow/mFinishSettings.h"
#include "mainwindow/mPending.h"
#include "platform/IFileSystem.h"
#include "stats/cScore.h"
#include "stats/PlayerList.h"

#include <exception>
#include <functional>

namespace mFinish {

namespace {

// Runs one step of the dialog; whatever goes wrong in it, the next runs.
void ignoringErrors(const std::function<void()>& step)
{
    // The second handler takes what does not derive from std::exception, so nothing thrown by a
    // step gets past this point.
    try {
        step();
    } catch (const std::exception&) {
    } catch (...) {
    }
}

}  // namespace

Summary Compose()
{
    const cGamePlay& session = app::GamePlay();
    Summary s;
    s.frameCaption = session.GameName();
    s.lines << QStringLiteral(" Game : ") + session.GameNo().toString()
            << QStringLiteral(" Player : ") + mPlayers::CurrentPlayer()
            << QStringLiteral(" Time : ") + session.TimeString()
            << QStringLiteral(" Moves : ") + QString::number(session.Moves())
            << QStringLiteral(" Score : ") + QString::number(session.Score());
    // The chart takes no negative score: -52 is charted as 0, while the text line above still
    // shows -52.
    s.chartScore = qMax(0, int(session.Score()));
    s.chartMoves = session.Moves();
    s.chartTime = session.Time();
    return s;
}

QString SavePathIn(const QString& folder)
{
    // Game "Abc" with number 123 gives "Abc-123" plus the finished-game extension, inside the
    // folder.
    const cGamePlay& session = app::GamePlay();
    return JoinPath(folder, session.GameName() + QLatin1Char('-') + session.GameNo().toString()
                                + app::Data().FinExt());
}

QString DefaultSavePath()
{
    return SavePathIn(app::Data().SavedFolder());
}

// The clock stops first, before the early return, so it also stops for a game that is only being
// replayed. The three recording steps are guarded one by one: a failed automatic save still lets
// the session and the score count the win.
void LoadSteps()
{
    cGamePlay& session = app::GamePlay();
    session.StopClock();
    ignoringErrors([] { app::Sound().Win(); });
    if (session.IsPending()) ignoringErrors([] { mPending::RebuildPendingMenu(); });
    // A finished game shown for its replay, or a table that is not a game
    // in play, was recorded when it was won.
    if (session.Game_Status() != cGamePlay::InPlay || !session.Game_Running()) return;
    ignoringErrors([] { mAutoSave::SaveGame(true); });
    ignoringErrors([] { app::Score().AddSesGame(1); });
    ignoringErrors([] { app::Score().AddScore(1); });
}

void UnloadSteps(const QString& savePath)
{
    ignoringErrors([&savePath] {
        // The conditions run left to right: the file is written only with the option on and a path
        // given, and it joins the recent list only when the write reports success.
        if (mFinishSettings::SaveFile.Get() == 1 && !savePath.isEmpty()
            && app::Engine().SavetoFile(savePath))
            mRecent::AddSaved(savePath);
    });
    ignoringErrors([] {
        if (mFinishSettings::AddtoFav.Get() == 1) mFavorites::WriteFavorite();
    });
    // Clearing comes last, after the steps that save the game and add it to the favourites.
    ignoringErrors([] { app::GamePlay().ClearArea(); });
}

// True when the key started a game; any other key does nothing and returns false.
bool AfterClose(const QString& key)
{
    if (key == QLatin1String("New")) {
        app::GamePlay().PlayRandom();
        return true;
    }
    if (key == QLatin1String("Restart")) {
        app::GamePlay().Restart();
        return true;
    }
    return false;
}

}  // namespace mFinish
