#pragma once
// Can this position be won? A depth-first search over the solver's board
// with a table of visited positions: it answers winnable (with a winning
// line), not winnable (every reachable position was seen) or unknown (the
// time or memory limit came first).
//
// The search plays by the table's rules, automatic moves included when the
// rules say autoplay is on: every player move is followed by them, and a
// card the foundations take is sent there as soon as it shows. Cards of the
// stock are reached by pressing the stock as often as needed, so one step
// of a line is "press the stock n times, then move".
#include "solver/SolverBoard.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace solver {

enum class Verdict { Winnable, NotWinnable, Unknown };

struct Limits {
    double seconds = 1.0;
    std::size_t memoryBytes = std::size_t(64) << 20;  // the visited table
    const std::atomic<bool>* stop = nullptr;            // set to give up at once
    // Count the processor time of the searching thread instead of the wall
    // clock (benchmarks on a busy machine).
    bool threadTime = false;
};

struct SearchOptions {
    // Exchangeable piles count as one position (see Rules::PilesInterchangeable).
    bool mergeSymmetric = true;
    // Tries moves in another order (for cross-checks).
    bool otherOrder = false;
    // First a narrow search that makes only the moves that usually help (a
    // tableau move must turn a card, empty a pile or free a card for the
    // foundations) and ignores where the stock stands; it finds most lines
    // fast. Its failure proves nothing: the full search follows.
    bool quickFirst = true;
    // Leaves out moves that cannot do better than another one tried beside
    // them (see Solver.cpp); off for cross-checks of the full search.
    bool prune = true;
};

// One step of a line: `presses` presses on the stock (a deal, or a redeal
// when the stock is empty), then the move when there is one.
struct Step {
    std::uint16_t presses = 0;
    bool hasMove = false;
    Move move;
    // Why the step was made, when it can only pay off in the next step: a
    // card it covered to keep it from the foundation (the next step must
    // bring home every card that goes there before it), and a card it laid
    // from the stock or waste (the next step must lay a card on it, or with
    // autoplay send it home). Either will do.
    std::int8_t shields = -1;
    std::int8_t laid = -1;
};

struct Result {
    Verdict verdict = Verdict::Unknown;
    // From the position after its automatic moves to the win: the player's
    // moves only; the automatic moves follow them by themselves.
    std::vector<Move> line;
    std::size_t positions = 0;   // distinct positions seen
    std::size_t tableBytes = 0;  // memory of the visited table at the end
    double seconds = 0;          // on the clock the limits name
};

Result Solve(const Rules& rules, const Position& start, const Limits& limits = {},
             const SearchOptions& options = {});

// The player's moves of a list of steps, played from `start` (after its
// automatic moves); each press becomes a deal or a redeal.
std::vector<Move> ExpandSteps(const Rules& rules, const Position& start,
                              const std::vector<Step>& steps);

}  // namespace solver
