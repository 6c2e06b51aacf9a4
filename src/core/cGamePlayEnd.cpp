// The session: ending a game, clearing the table, the shut-down step.
#include "core/cGamePlay.h"

#include "core/App.h"
#include "core/cData.h"
#include "core/mGeneral.h"
#include "engine/cPlay.h"
#include "journal/cEngine.h"
#include "mainwindow/mAutoSave.h"
#include "mainwindow/mPending.h"
#include "settings/mOptions.h"

void cGamePlay::EndGame(bool Win, bool bTerminate)
{
    if (m_status == InPlay) {
        if (m_loadingType == PendingGame) {
            mPending::ReturnToPending(m_pendingPath);
        } else {
            RecordEndedGame(Win, !bTerminate);
            mAutoSave::SaveIncomplete();
        }
    }
    if (!bTerminate) ClearArea();
}

void cGamePlay::ClearArea()
{
    StopClock();
    m_running = false;
    m_status = NoGame;
    m_pendingPath.clear();
    app::Play().ClearAll();
    m_time = 0;
    m_storedScore = 0;
    m_redealsComp = 0;
    m_loadingType = NewGame;
    if (m_paused) showPaused(false);
    Update_Title();
}

void cGamePlay::Unload()
{
    mGeneral::UnFin.Save(0);
    if (m_status != InPlay) return;
    if (m_loadingType != PendingGame && mOptions::GameSave.Get() == 1) {
        if (app::Engine().SavetoFile(app::Data().UnFinFile())) {
            mGeneral::UnFin.Save(1);
            return;
        }
        // It could not be kept for the next run: it ends like any other.
    }
    EndGame(false, true);
}
