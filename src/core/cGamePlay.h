#pragma once
// The game session: starting, timing, scoring, titling, pausing and ending games.
class cGamePlay {
public:
    cGamePlay() = default;
};
