#include "solver/PositionKey.h"

namespace solver {

std::uint64_t MixKey(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Each pile's hash mixed with its place, or, where piles may be exchanged,
// without it, so that the order of the piles does not count.
std::uint64_t PileTerm(const Board& board, bool symmetric, int p, std::uint64_t hash)
{
    return MixKey(hash + board.position().down[p] * 131ull + (symmetric ? 0 : std::uint64_t(p) << 48));
}

std::uint64_t PilesKey(const Board& board, bool symmetric)
{
    std::uint64_t key = 0x1234567;
    for (int p = 0; p < board.rules().piles; ++p) key += PileTerm(board, symmetric, p, board.PileHash(p));
    for (int f = 0; f < kFoundations; ++f)
        key += MixKey((board.PileHash(kFirstFoundation + f) ^ 0x84222325CBF29CE4ull)
                   + (symmetric ? 0 : std::uint64_t(f + kMaxTableau) << 48));
    return key;
}

std::uint64_t KeyWithTalon(std::uint64_t pilesKey, std::uint64_t talon, int wasteSize)
{
    // The stock's cycle (the waste from the bottom, then the stock from the
    // top) is the cards still there, in the order they had at the start.
    if (wasteSize >= 0) talon = MixKey(talon) ^ (std::uint64_t(wasteSize + 1) << 56);
    return MixKey(pilesKey ^ MixKey(talon ^ 0xABCDEF));
}

std::uint64_t PositionKey(const Board& board, bool talonFree, bool symmetric)
{
    return KeyWithTalon(PilesKey(board, symmetric), board.TalonMask(),
                        talonFree ? -1 : board.position().pile(kWaste).size);
}

}  // namespace solver
