#pragma once
// The 64-bit key under which a search remembers a position. Exchangeable
// piles are keyed without their order, so that positions that differ only
// by which pile holds what share one key; where the stock stands is left
// out when it cannot matter. The stock and waste are keyed by which cards
// they hold, so keys compare positions of one search (from one start).
#include "solver/SolverBoard.h"

#include <cstdint>

namespace solver {

std::uint64_t PositionKey(const Board& board, bool talonFree, bool symmetric);

// Spreads the bits of x over the whole key (what the position key mixes
// its parts with).
std::uint64_t MixKey(std::uint64_t x);

}  // namespace solver
