#pragma once
// The positions from which a position is reached by pressing the stock and
// laying cards from it: the same with the top cards of one tableau pile
// still in the stock's cycle, or with the stock at an earlier place. A
// search that has seen one of them without a win need not search this one.
#include "solver/SolverBoard.h"

#include <array>
#include <cstdint>
#include <functional>

namespace solver {

class BeforeLaying {
public:
    // The stock's cycle as it stands in `start`: cards only leave it, so
    // this gives the place of every card of it in the positions that follow.
    explicit BeforeLaying(const Position& start);

    // Calls `seen` with the key (see PositionKey) of each position that
    // reaches the board's by pressing the stock, with no automatic move on
    // the way, and laying the top cards of one tableau pile, bottom first,
    // or by pressing alone; true at the first key for which `seen` is true.
    // Where the stock stands counts unless `talonFree`: then every card is
    // laid back that lay in the cycle at the start and fits no foundation;
    // where it counts, only the top card is, and the same position with the
    // stock at an earlier place is named too.
    bool Any(const Board& board, bool talonFree, bool symmetric,
             const std::function<bool(std::uint64_t)>& seen) const;

private:
    bool anyPlaceBefore(const Board& board, std::uint64_t pilesKey,
                        const std::function<bool(std::uint64_t)>& seen) const;
    bool anyPlace(const Board& board, std::uint64_t pilesKey, CardCode c,
                  const std::function<bool(std::uint64_t)>& seen) const;

    std::uint64_t m_cycle = 0;                    // the cards of the cycle at the start
    std::array<std::uint64_t, kCards> m_before{};  // bit d of entry c: d came before c
};

}  // namespace solver
