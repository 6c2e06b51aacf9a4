#include "core/cGamePlay.h"

void cGamePlay::PauseGame(bool enable)
{
    m_paused = enable;
    if (enable) StopClock();
    else StartClock();
}

// Games are opened and ended by the session, which comes with the playable
// table.
void cGamePlay::PlayFile(const QString&, bool) {}
void cGamePlay::Unload() {}
