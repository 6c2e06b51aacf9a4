#pragma once
// The positions from which a position is reached by moves that change
// nothing else: laying cards from the stock or waste, pressing the stock
// with no card going home, carrying a run between tableau piles with no
// card turned or sent home. A search that has seen one of them without a
// win need not search this one.
#include "solver/SolverBoard.h"

#include <array>
#include <cstdint>
#include <vector>

namespace solver {

class PositionsBefore {
public:
    // The cards of the stock and waste in `start` (cards only leave them).
    explicit PositionsBefore(const Position& start);

    // Adds to `keys` the key (see PositionKey) of positions that reach the
    // board's, with no automatic move on the way: each one that does so by
    // carrying the top cards of one tableau pile there from another pile;
    // and, when `talonFree` (where the stock stands does not count), each
    // one that does so by pressing the stock and laying the top cards of
    // one tableau pile from it, bottom first (every card that lay in the
    // cycle at the start and fits no foundation); or, when it counts, by
    // pressing alone.
    // `pilesKey` is the board's PilesKey.
    void Collect(const Board& board, std::uint64_t pilesKey, bool talonFree, bool symmetric,
                 std::vector<std::uint64_t>& keys) const;

private:
    void placesBefore(const Board& board, std::uint64_t pilesKey, std::vector<std::uint64_t>& keys) const;
    void pilesBefore(const Board& board, std::uint64_t pilesKey, bool symmetric, int wasteSize,
                     std::vector<std::uint64_t>& keys) const;

    std::uint64_t m_cycle = 0;  // the cards of the stock's cycle at the start
};

}  // namespace solver
