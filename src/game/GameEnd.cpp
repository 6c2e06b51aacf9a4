// The session: ending a game, clearing the table, the shut-down step.
#include "game/Game.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "settings/GeneralSettings.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "platform/StepKill.h"

#include <QTimer>

void Game::EndGame(bool Win, bool bTerminate)
{
    if (m_status == InPlay) {
        if (m_loadingType == PendingGame) {
            emit PendingGameLeft(m_pendingPath);
        } else {
            // The kept copy and the automatic save are written before the
            // game is recorded: a crash in between brings the game back
            // whole, and it is recorded once, when it ends again.
            KeepNow();
            emit UnfinishedGameLeft();
            StepKill("left-game-saved");
            RecordEndedGame(Win, !bTerminate);
        }
    }
    if (!bTerminate) ClearArea();
}

void Game::ClearArea()
{
    stopKeeping();
    StopClock();
    m_running = false;
    m_status = NoGame;
    m_pendingPath.clear();
    table().ClearAll();
    m_time = 0;
    m_storedScore = 0;
    m_loadingType = NewGame;
    if (m_paused) showPaused(false);
    Update_Title();
    announceState();
}

void Game::Unload()
{
    // The game is kept or ended for good below; no copy is written after.
    // The kept copy stays until its place is taken: the unfinished game is
    // written over it in one step, so a crash at any point here leaves a
    // whole game and a mark that brings it back.
    if (m_keepTimer) m_keepTimer->stop();
    GeneralSettings::UnFin.Save(0);
    if (m_status == InPlay && m_loadingType != PendingGame && OptionSettings::GameSave.Get() == 1) {
        if (app::game().SaveToFile(app::catalogue().UnFinFile())) {
            StepKill("unfinished-written");
            GeneralSettings::UnFin.Save(1);
            StepKill("unfinished-marked");
            m_keptOnce = false;  // the file is now the unfinished game's
            stopKeeping();
            return;
        }
        // It could not be kept for the next run: it ends like any other.
    }
    if (m_status == InPlay) EndGame(false, true);
    stopKeeping();
}
