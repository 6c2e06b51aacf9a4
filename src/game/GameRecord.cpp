// The session: recording an ended game in the score store, and the
// figures of the game in play for the session statistics.
#include "core/App.h"
#include "game/Game.h"
#include "stats/PlayerList.h"
#include "stats/RecordCells.h"
#include "stats/ScoreStore.h"
#include "stats/SessionFigures.h"

void Game::RecordEndedGame(bool win, bool addToSession)
{
    // An abandoned game goes to the current player's score file as lost; the
    // session list keeps how it ended.
    const EndedGame ended = Ended();
    recordKeptGame(app::scores().RecordOf(ended, 0));
    if (addToSession)
        app::scores().AddSesGame(ended, win ? 1 : 0);
}

void Game::RecordWonGame()
{
    const EndedGame ended = Ended();
    app::scores().AddSesGame(ended, 1);
    recordKeptGame(app::scores().RecordOf(ended, 1));
}

EndedGame Game::Ended() const
{
    return EndedGame{m_gameName, m_gameNo, Time(), Moves(), Score()};
}

SessionFigures::LiveGame Game::LiveFigures() const
{
    SessionFigures::LiveGame live;
    live.running = Game_Running();
    live.gameName = m_gameName;
    live.gameNo = RecordCells::GameNoText(m_gameNo);
    live.player = PlayerSettings::CurrentPlayer();
    live.timeString = TimeString();
    live.time = Time();
    live.moves = Moves();
    live.score = Score();
    return live;
}
