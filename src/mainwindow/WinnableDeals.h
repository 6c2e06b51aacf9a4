#pragma once
// New random games that can be won: with "Deal only winnable games" on, a
// drawn number whose deal the solver cannot win (or cannot decide in time)
// is drawn again, a few times at most so that a new game never waits long;
// then the last number is played and the player is told so. The number
// itself is an ordinary game number: the same deal for everyone.
#include "engine/GameDefinition.h"
#include "solver/SolveFunction.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace WinnableDeals {

inline constexpr int kMostTries = 6;
inline constexpr double kTrySeconds = 0.5;

struct Choice {
    qint64 number = 0;
    bool winnable = false;
    int tries = 0;
};

// Draws numbers with `draw` until the solver wins a deal of the game, at
// most kMostTries of them.
Choice Choose(const GameDefinition& def, bool autoplay, const std::function<qint64()>& draw,
              const solver::SolveFunction& solve);

// The "New" command: a new random game of the last game played, winnable
// when the option asks for it. True when a game started. When no winnable
// deal came up, the game says so in a note (Game::Note).
bool PlayNewRandom(const solver::SolveFunction& solve = solver::RealSolve());

}  // namespace WinnableDeals
