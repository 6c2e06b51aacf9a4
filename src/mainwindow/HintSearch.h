#pragma once
// What a hint says, worked out away from the table: the next move of a
// winning line from the position on the table, or, when there is none, how
// many undo steps lead back to a position that can still be won.
#include "engine/Transaction.h"
#include "solver/SolveFunction.h"

#include <atomic>
#include <vector>

class Journal;

namespace HintSearch {

// The transactions made so far in the journal (1..GetTransID()).
std::vector<Transaction> MadeMoves(const Journal& journal);

struct Question {
    solver::Rules rules;
    solver::Position current;
    // Where 1, 2, ... presses of Undo lead, nearest first.
    std::vector<solver::Position> earlier;
    // `earlier` goes all the way back to the deal.
    bool earlierReachesDeal = false;
};

struct Answer {
    enum class Kind {
        Move,         // `move` is the next move of a winning line
        Won,          // every card is home already
        UndoTo,       // none from here; `undoSteps` back there is one
        LostDeal,     // none from here nor from any position back to the deal
        NoneFound,    // none from here; none found in the `searchedBack` steps looked at
        Undecided,    // the search ran out of time on the position itself
        Stopped       // the search was called off
    };
    Kind kind = Kind::Undecided;
    solver::Move move;
    int undoSteps = 0;
    int searchedBack = 0;
};

// Searches for at most `seconds` in all (the position itself gets most of
// it), giving up as soon as `stop` is set.
Answer Find(const Question& question, const solver::SolveFunction& solve, double seconds,
            const std::atomic<bool>& stop);

// The first move of `line` as it must be made on `current`, which may still
// wait for automatic moves (after an undo): then the first card that autoplay
// would send home is the move to make.
solver::Move FirstMove(const solver::Rules& rules, const solver::Position& current,
                       const std::vector<solver::Move>& line, bool& found);

}  // namespace HintSearch
