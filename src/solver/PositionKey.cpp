#include "solver/PositionKey.h"

namespace solver {

std::uint64_t PilesKey(const Board& board, bool symmetric)
{
    std::uint64_t key = 0x1234567;
    for (int p = 0; p < board.rules().piles; ++p) key += PileTerm(board, symmetric, p, board.PileHash(p));
    // Foundations built in suit in one order hold, each, the first cards of
    // one suit: where their order does not count, the cards home tell them.
    if (symmetric && board.HomeInSuit()) return key + MixKey(board.HomeCards() ^ 0x84222325CBF29CE4ull);
    for (int f = 0; f < kFoundations; ++f)
        key += MixKey((board.PileHash(kFirstFoundation + f) ^ 0x84222325CBF29CE4ull)
                   + (symmetric ? 0 : std::uint64_t(f + kMaxTableau) << 48));
    return key;
}

std::uint64_t TalonTerm(std::uint64_t talon, int wasteSize)
{
    // The stock's cycle (the waste from the bottom, then the stock from the
    // top) is the cards still there, in the order they had at the start.
    if (wasteSize >= 0) return TalonTermAt(MixKey(talon), wasteSize);
    return MixKey(talon ^ 0xABCDEF);
}

std::uint64_t KeyWithTalon(std::uint64_t pilesKey, std::uint64_t talon, int wasteSize)
{
    return KeyWithTalonTerm(pilesKey, TalonTerm(talon, wasteSize));
}

std::uint64_t PositionKey(const Board& board, bool talonFree, bool symmetric)
{
    return KeyWithTalon(PilesKey(board, symmetric), board.TalonMask(),
                        talonFree ? -1 : board.position().pile(kWaste).size);
}

}  // namespace solver
