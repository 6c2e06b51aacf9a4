// The session: recording an ended game in the score store.
#include "core/App.h"
#include "core/cGamePlay.h"
#include "stats/cScore.h"

void cGamePlay::RecordEndedGame(bool win, bool addToSession)
{
    // An abandoned game goes to the current player's score file as lost; the
    // session list keeps how it ended.
    app::Score().AddScore(0);
    if (addToSession)
        app::Score().AddSesGame(win ? 1 : 0);
}
