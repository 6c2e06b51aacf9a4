#include "solver/PositionKey.h"

namespace solver {

std::uint64_t MixKey(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t PositionKey(const Board& board, bool talonFree, bool symmetric)
{
    // Each pile's hash mixed with its place, or, where piles may be
    // exchanged, summed so that the order of the piles does not count.
    const Position& pos = board.position();
    const int piles = board.rules().piles;
    std::uint64_t key = 0x1234567;
    for (int p = 0; p < piles; ++p)
        key += MixKey(board.PileHash(p) + pos.down[p] * 131ull + (symmetric ? 0 : std::uint64_t(p) << 48));
    for (int f = 0; f < kFoundations; ++f)
        key += MixKey((board.PileHash(kFirstFoundation + f) ^ 0x84222325CBF29CE4ull)
                   + (symmetric ? 0 : std::uint64_t(f + kMaxTableau) << 48));

    // The stock's cycle (the waste from the bottom, then the stock from the
    // top) is the cards still there, in the order they had at the start.
    std::uint64_t talon = board.TalonMask();
    if (!talonFree) talon = MixKey(talon) ^ (std::uint64_t(pos.pile(kWaste).size + 1) << 56);
    return MixKey(key ^ MixKey(talon ^ 0xABCDEF));
}

}  // namespace solver
