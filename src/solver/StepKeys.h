#pragma once
// The keys of the position a step of the search leads to, worked out
// before the step is made.
#include "solver/Solver.h"

#include <cstdint>
#include <optional>

namespace solver {

struct StepKeys {
    std::uint64_t piles;  // PilesKey
    std::uint64_t plain;  // with the stock and waste, as the search keys a position
};

// A step that makes no automatic move changes nothing but the piles its
// cards leave and land on, and the stock's place and cards: its keys follow
// from the board's (`piles`, its PilesKey with `symmetric`) without making
// it. Such a step carries cards between tableau piles, uncovering none that
// goes home, or lays a card of the stock or waste on the tableau, leaving
// none on top of the waste that goes home. Nothing for other steps. Where
// the stock stands is keyed where a card of the stock or waste fits a
// foundation after the step, unless `anyPlace`.
std::optional<StepKeys> KeysAfterStep(const Board& board, std::uint64_t piles, const Step& step,
                                      bool symmetric, bool anyPlace);

}  // namespace solver
