#pragma once
// A simple greedy player of a seven-pile deal, through the public moves:
// the waste's card onto the tableau, runs moved to uncover face-down cards,
// the stock dealt and turned over at most twice without progress.
#include <functional>

// Plays until `done` holds (true), or the game is over, stuck or out of
// actions (false). With sendHome, a card that can go home is sent there
// first, by a double-click, as when autoplay is off.
bool PlayGreedily(int maxActions, const std::function<bool()>& done, bool sendHome = false);
