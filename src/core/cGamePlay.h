#pragma once
// The game session: starting, timing, scoring, titling, pausing and ending games.
//
// So far only the state the table reads: whether a game runs, the pause,
// the game clock and the redeal count. The setters stand in for StartGame
// and ClearArea until the session is built.
#include <QString>

class cGamePlay {
public:
    cGamePlay() = default;

    // 0 no game, 1 game in play, 2 finished game shown for replay.
    short Game_Status() const { return m_status; }
    bool Game_Running() const { return m_running; }
    void SetGame_Status(short status) { m_status = status; }
    void SetGame_Running(bool running) { m_running = running; }

    bool PauseStatus() const { return m_paused; }
    void PauseGame(bool enable);

    // The game clock (the main window's one-second timer).
    bool ClockRunning() const { return m_clockRunning; }
    void StartClock() { m_clockRunning = true; }
    void StopClock() { m_clockRunning = false; }

    short RedealsComp() const { return m_redealsComp; }
    void SetRedealsComp(short count) { m_redealsComp = count; }

    // Opens a saved game file; bRecent adds it to the recently opened list.
    void PlayFile(const QString& fName, bool bRecent);
    // The session's part of the shut-down: the running game is kept as the
    // unfinished game or ended and recorded.
    void Unload();

private:
    short m_status = 0;
    bool m_running = false;
    bool m_paused = false;
    bool m_clockRunning = false;
    short m_redealsComp = 0;
};
