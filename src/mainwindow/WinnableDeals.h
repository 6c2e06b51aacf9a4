#pragma once
// New random games that can be won: with "Deal only winnable games" on,
// numbers are drawn until the search proves one's deal winnable (a deal it
// proves lost or cannot decide in time does not count), for a second at
// most, so that a new game never keeps the player waiting long; then the
// last number is played and the player is told so. The number itself is
// an ordinary game number: the same deal for everyone.
#include "engine/GameDefinition.h"
#include "solver/SolveFunction.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace WinnableDeals {

// The time a new game may search: a second in all, and a quarter of it at
// most for one deal, so that a deal the search cannot decide quickly
// leaves time for others. Most deals are decided in a millisecond.
struct Budget {
    double seconds = 1.0;
    double perDeal = 0.25;
};

struct Choice {
    qint64 number = 0;
    bool winnable = false;
    int tries = 0;  // deals searched (a number drawn again is not searched again)
};

// Draws numbers with `draw` until the search wins the deal of one of them
// in the game's rules with autoplay as given, or the budget is spent. At
// least one number is drawn.
Choice Choose(const GameDefinition& def, bool autoplay, const std::function<qint64()>& draw,
              const solver::SolveFunction& solve, const Budget& budget = {});

// The "New" command: a new random game of the last game played, winnable
// when the option asks for it. True when a game started. While the search
// runs, the status line says so (Game::Note); when no winnable deal came
// up, the game says so in a note.
bool PlayNewRandom(const solver::SolveFunction& solve = solver::RealSolve());

}  // namespace WinnableDeals
