#include "solver/PositionKey.h"

#include <algorithm>
#include <array>

namespace solver {

namespace {

std::uint64_t mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

std::uint64_t PositionKey(const Board& board, bool talonFree, bool symmetric)
{
    const Position& pos = board.position();
    const int piles = board.rules().piles;
    std::array<std::uint64_t, kMaxTableau> tableau{};
    for (int p = 0; p < piles; ++p) tableau[p] = mix(board.PileHash(p) + pos.down[p] * 131ull);
    std::array<std::uint64_t, kFoundations> homes{};
    for (int f = 0; f < kFoundations; ++f) homes[f] = mix(board.PileHash(kFirstFoundation + f) ^ 0x84222325CBF29CE4ull);
    if (symmetric) {
        std::sort(tableau.begin(), tableau.begin() + piles);
        std::sort(homes.begin(), homes.end());
    }
    std::uint64_t key = 0x1234567;
    for (int p = 0; p < piles; ++p) key = mix(key ^ tableau[p]);
    for (std::uint64_t h : homes) key = mix(key ^ h);

    // The stock's cycle: the waste from the bottom, then the stock from the top.
    const Pile& waste = pos.pile(kWaste);
    const Pile& stock = pos.pile(kStock);
    std::uint64_t talon = 0xABCDEF;
    for (int i = 0; i < waste.size; ++i) talon = (talon ^ waste.cards[i]) * 0x100000001B3ull;
    for (int i = stock.size - 1; i >= 0; --i) talon = (talon ^ stock.cards[i]) * 0x100000001B3ull;
    if (!talonFree) talon ^= std::uint64_t(waste.size + 1) << 56;
    return mix(key ^ mix(talon));
}

}  // namespace solver
