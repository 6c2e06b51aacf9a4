// The session: ending a game, clearing the table, the shut-down step.
#include "game/Game.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "settings/GeneralSettings.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"

void Game::EndGame(bool Win, bool bTerminate)
{
    if (m_status == InPlay) {
        if (m_loadingType == PendingGame) {
            emit PendingGameLeft(m_pendingPath);
        } else {
            RecordEndedGame(Win, !bTerminate);
            emit UnfinishedGameLeft();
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
    app::table().ClearAll();
    m_time = 0;
    m_storedScore = 0;
    m_redealsComp = 0;
    m_loadingType = NewGame;
    if (m_paused) showPaused(false);
    Update_Title();
}

void Game::Unload()
{
    // The game is kept or ended for good below; no copy is written after.
    stopKeeping();
    GeneralSettings::UnFin.Save(0);
    if (m_status != InPlay) return;
    if (m_loadingType != PendingGame && OptionSettings::GameSave.Get() == 1) {
        if (app::game().SaveToFile(app::catalogue().UnFinFile())) {
            GeneralSettings::UnFin.Save(1);
            return;
        }
        // It could not be kept for the next run: it ends like any other.
    }
    EndGame(false, true);
}
