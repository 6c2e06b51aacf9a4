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
// its parts with). This and the terms below are worked out for every
// position a search makes and for many near it, so they are inline.
inline std::uint64_t MixKey(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The key in parts, for keys of positions near this one. First the
// tableau and foundation piles: the sum of a term for each.
std::uint64_t PilesKey(const Board& board, bool symmetric);

// The term of tableau pile p with the given hash (to exchange one pile for
// another): the hash mixed with the pile's place, or, where piles may be
// exchanged, without it, so that the order of the piles does not count.
// The face-down count is the pile's own unless given (a pile as a move
// would leave it).
inline std::uint64_t PileTerm(bool symmetric, int p, std::uint64_t hash, int down)
{
    return MixKey(hash + std::uint64_t(down) * 131ull + (symmetric ? 0 : std::uint64_t(p) << 48));
}
inline std::uint64_t PileTerm(const Board& board, bool symmetric, int p, std::uint64_t hash)
{
    return PileTerm(symmetric, p, hash, board.position().down[p]);
}

// The piles key with tableau pile p as it stands exchanged for a pile of
// the given hash and face-down count (the pile's own unless given).
inline std::uint64_t WithPile(const Board& board, std::uint64_t pilesKey, bool symmetric, int p,
                              std::uint64_t hash, int down)
{
    return pilesKey - PileTerm(board, symmetric, p, board.PileHash(p)) + PileTerm(symmetric, p, hash, down);
}
inline std::uint64_t WithPile(const Board& board, std::uint64_t pilesKey, bool symmetric, int p, std::uint64_t hash)
{
    return WithPile(board, pilesKey, symmetric, p, hash, board.position().down[p]);
}

// Then, with the piles, the cards of the stock and waste and, where it
// matters (not -1), how many lie in the waste; that part alone, for many
// keys with the same stock and waste; and the two put together.
std::uint64_t KeyWithTalon(std::uint64_t pilesKey, std::uint64_t talon, int wasteSize);
std::uint64_t TalonTerm(std::uint64_t talon, int wasteSize);

// TalonTerm where the stock's place counts, from MixKey(talon), for many
// places with the same cards.
inline std::uint64_t TalonTermAt(std::uint64_t mixedTalon, int wasteSize)
{
    return MixKey(mixedTalon ^ (std::uint64_t(wasteSize + 1) << 56) ^ 0xABCDEF);
}

inline std::uint64_t KeyWithTalonTerm(std::uint64_t pilesKey, std::uint64_t talonTerm)
{
    return MixKey(pilesKey ^ talonTerm);
}

}  // namespace solver
