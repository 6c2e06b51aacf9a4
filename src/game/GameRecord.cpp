// The session: recording an ended game in the score store.
#include "core/App.h"
#include "game/Game.h"
#include "stats/ScoreStore.h"

void Game::RecordEndedGame(bool win, bool addToSession)
{
    // An abandoned game goes to the current player's score file as lost; the
    // session list keeps how it ended.
    app::scores().AddScore(0);
    if (addToSession)
        app::scores().AddSesGame(win ? 1 : 0);
}
