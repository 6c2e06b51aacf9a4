#pragma once
// The 64-bit key under which a search remembers a position. Exchangeable
// piles are keyed in a sorted order, so that positions that differ only by
// which pile holds what share one key; where the stock stands is left out
// when it cannot matter.
#include "solver/SolverBoard.h"

#include <cstdint>

namespace solver {

std::uint64_t PositionKey(const Board& board, bool talonFree, bool symmetric);

}  // namespace solver
