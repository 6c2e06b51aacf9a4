/*
 * Takes a won game from the opening of the finish dialog to the command chosen after it. Compose
 * reads the game for display, LoadSteps records it, UnloadSteps saves it if asked and clears the
 * table, and AfterClose starts the next game. All of them work on the one current game, so Compose
 * and LoadSteps belong before UnloadSteps.
 */
#include "mainwindow/FinishSteps.h"

#include "core/App.h"
#include "text/Names.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "journal/Journal.h"
#include "library/Favorites.h"
#include "library/RecentSlots.h"
#include "appearance/SoundEvents.h"
#include "library/AutoSaves.h"
#include "mainwindow/FinishSettings.h"
#include "library/PendingList.h"
#include "mainwindow/WinnableDeals.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "stats/ScoreStore.h"
#include "stats/PlayerList.h"

#include <exception>
#include <functional>

namespace FinishSteps {

namespace {

// Runs one step of the dialog; whatever goes wrong in it, the next runs.
void ignoringErrors(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception&) {
    } catch (...) {
    }
}

}  // namespace

Summary Compose()
{
    const Game& session = app::game();
    Summary s;
    s.frameCaption = session.GameName();
    s.lines << QStringLiteral(" Game : ") + session.GameNo().toString()
            << QStringLiteral(" Player : ") + PlayerSettings::CurrentPlayer()
            << QStringLiteral(" Time : ") + session.TimeString()
            << QStringLiteral(" Moves : ") + QString::number(session.Moves())
            << QStringLiteral(" Score : ") + QString::number(session.Score());
    // A score of -52 is charted as 0, while the Score line above still shows -52.
    s.chartScore = qMax(0, int(session.Score()));
    s.chartMoves = session.Moves();
    s.chartTime = session.Time();
    return s;
}

QString SavePathIn(const QString& folder)
{
    const Game& session = app::game();
    return JoinPath(folder, FileNameOf(session.GameName() + QLatin1Char('-') + session.GameNo().toString()
                                       + app::catalogue().FinExt()));
}

QString DefaultSavePath()
{
    return SavePathIn(app::catalogue().SavedFolder());
}

void LoadSteps()
{
    Game& session = app::game();
    // The clock stops ahead of the saving and recording below, so it does not run on meanwhile.
    session.StopClock();
    ignoringErrors([] { app::sounds().Win(); });
    // A finished game shown for its replay, or a table that is not a game
    // in play, was recorded when it was won.
    if (session.Game_Status() == Game::InPlay && session.Game_Running()) {
        ignoringErrors([] { AutoSaves::SaveGame(true); });
        ignoringErrors([] { app::game().RecordWonGame(); });
    }
    if (session.IsPending()) {
        // A won pending game leaves the list once it is recorded: its file
        // stayed on disk while it was played.
        ignoringErrors([&session] { app::fileSystem().DeleteFile(session.PendingPath()); });
        // Has a guard of its own, so the menu is rebuilt even if deleting the file threw.
        ignoringErrors([] { PendingList::RebuildPendingMenu(); });
    }
}

void UnloadSteps(const QString& savePath)
{
    ignoringErrors([&savePath] {
        // Tested from left to right: nothing is written without the option and a path, and the
        // path enters the recent list only after SaveToFile reports success.
        if (FinishSettings::SaveFile.Get() == 1 && !savePath.isEmpty()
            && app::game().SaveToFile(savePath))
            RecentSlots::AddSaved(savePath);
    });
    ignoringErrors([] {
        QString why;
        // With the option off, WriteFavorite is not called and no warning can appear.
        if (FinishSettings::AddtoFav.Get() == 1 && !Favorites::WriteFavorite(QString(), &why))
            app::prompts().Message(QStringLiteral("The game could not be added to the favourites.\n") + why,
                                   MsgIcon::Warning, MsgButtons::Ok);
    });
    // Comes last because the save above still works from the current game.
    ignoringErrors([] { app::game().ClearArea(); });
}

// A key other than these two changes nothing and gives false.
bool AfterClose(const QString& key)
{
    if (key == QLatin1String("New")) {
        WinnableDeals::PlayNewRandom();
        return true;
    }
    if (key == QLatin1String("Restart")) {
        app::game().Restart();
        return true;
    }
    return false;
}

}  // namespace FinishSteps
