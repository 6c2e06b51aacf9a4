#pragma once
// The position of a numbered deal worked out from the game's rules alone,
// as the table deals it, without laying out the table: for searches over
// deals that are not on the table (new numbers to choose from, samples).
// Uses the deal generator, so only the window's thread may call it.
#include "engine/GameDefinition.h"
#include "solver/SolverPosition.h"

namespace solver {

Position DealtPosition(const GameDefinition& def, double gameNumber);

}  // namespace solver
