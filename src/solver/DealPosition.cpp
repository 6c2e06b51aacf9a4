#include "solver/DealPosition.h"

#include "engine/Shuffle.h"

#include <vector>

namespace solver {

Position DealtPosition(const GameDefinition& def, double gameNumber)
{
    std::vector<short> shuffled;
    ShuffleDeck(gameNumber, kCards, shuffled);

    Position pos;
    pos.picOf.fill(-1);
    for (short id = 0; id < kCards; ++id)
        pos.picOf[std::size_t(shuffled[std::size_t(id)])] = std::int8_t(id);

    // Base cards of the first GCards suits start on their foundations.
    std::vector<short> stock;
    for (short id = 0; id < kCards; ++id) {
        const auto code = CardCode(shuffled[std::size_t(id)]);
        if (Rank(code) == def.GBase && SuitOf(code) < def.GCards)
            pos.pile(kFirstFoundation + SuitOf(code)).push(code);
        else
            stock.push_back(id);
    }
    // The tableau is dealt row by row from the top of the stock; the top
    // card of each pile lies face up.
    const int piles = std::min<int>(def.HPiles, kMaxTableau);
    for (int row = 0; row < piles; ++row) {
        for (int p = row; p < piles && !stock.empty(); ++p) {
            pos.pile(p).push(CardCode(shuffled[std::size_t(stock.back())]));
            stock.pop_back();
        }
    }
    for (int p = 0; p < piles; ++p)
        pos.down[std::size_t(p)] = pos.pile(p).size > 0 ? std::uint8_t(pos.pile(p).size - 1) : 0;
    for (short id : stock)
        pos.pile(kStock).push(CardCode(shuffled[std::size_t(id)]));
    return pos;
}

}  // namespace solver
