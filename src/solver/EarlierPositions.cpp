#include "solver/EarlierPositions.h"

#include "engine/TableModel.h"
#include "solver/TablePosition.h"

namespace solver {

namespace {

bool onSolverPile(short cell) { return cell >= area::Tableau && cell <= area::Foundation; }

// Takes one transaction back: its cards leave the pile they went to for the
// place they came from, a card it turned goes face down again.
bool undoMove(Position& pos, const Transaction& t)
{
    if (!onSolverPile(t.SCell) || !onSolverPile(t.DCell)) return false;
    const int from = SolverPileOf(t.DCell, t.DPile);
    const int to = SolverPileOf(t.SCell, t.SPile);
    if (from < 0 || from >= kPileCount || to < 0 || to >= kPileCount || from == to) return false;
    if (IsTableau(from) && t.DPile >= kMaxTableau) return false;
    if (IsTableau(to) && t.SPile >= kMaxTableau) return false;
    Pile& there = pos.pile(from);
    Pile& back = pos.pile(to);
    const int count = t.mCards + 1;
    if (count < 1 || there.size != t.DPos + count || back.size != t.SPos) return false;
    if (back.size + count > kCards) return false;
    if (pos.picOf[there.cards[std::size_t(t.DPos)]] != t.PicID) return false;
    for (int i = 0; i < count; ++i) back.push(there.cards[std::size_t(t.DPos + i)]);
    there.size = std::uint8_t(t.DPos);
    if (IsTableau(from)) pos.down[std::size_t(from)] = std::min(pos.down[std::size_t(from)], there.size);
    if (t.tMod == TableModel::UncoveredTurned) {
        if (!IsTableau(to) || t.SPos < 1) return false;
        pos.down[std::size_t(to)] = std::uint8_t(t.SPos);
    }
    return true;
}

}  // namespace

std::vector<Position> EarlierPositions(const Position& current, const std::vector<Transaction>& moves,
                                       int maxSteps)
{
    std::vector<Position> earlier;
    Position pos = current;
    std::size_t next = moves.size();
    while (next > 0 && int(earlier.size()) < maxSteps) {
        // One undo step: a group of moves goes back whole (the transactions
        // before its last one carry the group mark).
        do {
            if (!undoMove(pos, moves[next - 1])) return earlier;
            --next;
        } while (next > 0 && moves[next - 1].Multi == 1);
        earlier.push_back(pos);
    }
    return earlier;
}

}  // namespace solver
