#pragma once
// A search as the window's helpers call it, so that tests can put a
// scripted answer in the solver's place.
#include "solver/Solver.h"

#include <functional>

namespace solver {

using SolveFunction = std::function<Result(const Rules&, const Position&, const Limits&)>;

// The real search with its default options.
inline SolveFunction RealSolve()
{
    return [](const Rules& rules, const Position& start, const Limits& limits) {
        return Solve(rules, start, limits);
    };
}

}  // namespace solver
