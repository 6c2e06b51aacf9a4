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

// The key in parts, for keys of positions near this one: the tableau and
// foundation piles, the sum of a term for each; the term of tableau pile p
// with the given hash (to exchange one pile for another); then with the
// piles the cards of the stock and waste and, where it matters (not -1),
// how many lie in the waste.
std::uint64_t PilesKey(const Board& board, bool symmetric);
std::uint64_t PileTerm(const Board& board, bool symmetric, int p, std::uint64_t hash);
std::uint64_t KeyWithTalon(std::uint64_t pilesKey, std::uint64_t talon, int wasteSize);

// Spreads the bits of x over the whole key (what the position key mixes
// its parts with).
std::uint64_t MixKey(std::uint64_t x);

}  // namespace solver
