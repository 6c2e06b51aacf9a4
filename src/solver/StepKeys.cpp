#include "solver/StepKeys.h"

#include "solver/PositionKey.h"

namespace solver {

std::optional<StepKeys> KeysAfterStep(const Board& board, std::uint64_t piles, const Step& step,
                                      bool symmetric, bool anyPlace)
{
    const Move& m = step.move;
    if (!step.hasMove || m.kind != Move::Cards || !IsTableau(m.to) || (m.from != kWaste && !IsTableau(m.from)))
        return std::nullopt;
    const Position& pos = board.position();
    // The waste's size after the presses: its top card may go home, and a
    // move from the waste uncovers the card beneath it.
    int waste = board.PlaceAfterPresses(step.presses);
    std::uint64_t talon = board.TalonMask();
    std::uint64_t onto = board.PileHash(m.to);
    if (m.from == kWaste) {
        if (waste == 0) return std::nullopt;
        const CardCode c = board.CycleCard(waste);
        if (board.GoesHome(c)) return std::nullopt;
        --waste;
        talon &= ~(std::uint64_t(1) << c);
        onto = Board::HashWith(onto, c);
    } else {
        const Pile& src = pos.pile(m.from);
        const int start = src.size - m.count;
        if (start > 0 && board.GoesHome(src.cards[start - 1])) return std::nullopt;
        for (int i = start; i < src.size; ++i) onto = Board::HashWith(onto, src.cards[i]);
        // The card uncovered is turned if it lay face down.
        const int down = pos.down[m.from] - (start > 0 && start == pos.down[m.from] ? 1 : 0);
        piles = WithPile(board, piles, symmetric, m.from, board.PileHash(m.from, start), down);
    }
    if (waste > 0 && board.GoesHome(board.CycleCard(waste))) return std::nullopt;
    piles = WithPile(board, piles, symmetric, m.to, onto);
    const bool placeFree = anyPlace || !board.rules().autoplay || (talon & board.HomeMask()) == 0;
    return StepKeys{piles, KeyWithTalon(piles, talon, placeFree ? -1 : waste)};
}

}  // namespace solver
