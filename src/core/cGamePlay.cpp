#include "core/cGamePlay.h"

void cGamePlay::PauseGame(bool enable)
{
    m_paused = enable;
    if (enable) StopClock();
    else StartClock();
}
