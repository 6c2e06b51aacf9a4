#pragma once
// The positions the journal's undo steps lead back to, worked out on the
// solver's position without touching the table: entry k-1 is where k
// presses of Undo would leave the table. Stops early (fewer entries) at a
// transaction that does not fit the position.
#include "engine/Transaction.h"
#include "solver/SolverPosition.h"

#include <vector>

namespace solver {

// `moves` holds the journal's transactions 1..n in order (the ones made so
// far); `current` is the table after them.
std::vector<Position> EarlierPositions(const Position& current, const std::vector<Transaction>& moves,
                                       int maxSteps);

}  // namespace solver
