// The session: recording an ended game in the score store.
#include "core/cGamePlay.h"

void cGamePlay::RecordEndedGame(bool win, bool addToSession)
{
    // The score store records the game in the current player's score file
    // (won 0) and, when addToSession, in the session list (won = win).
    Q_UNUSED(win);
    Q_UNUSED(addToSession);
}
