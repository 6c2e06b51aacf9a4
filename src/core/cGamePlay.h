#pragma once
// The game session: starting, timing, scoring, titling, pausing and ending games.
#include <QString>

class cGamePlay {
public:
    cGamePlay() = default;

    // Opens a saved game file; bRecent adds it to the recently opened list.
    void PlayFile(const QString& fName, bool bRecent);
    // The session's part of the shut-down: the running game is kept as the
    // unfinished game or ended and recorded.
    void Unload();
};
