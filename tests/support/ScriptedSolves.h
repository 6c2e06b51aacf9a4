#pragma once
// Searches with a scripted answer, in the solver's place, for the window's
// helpers that run searches in the background.
#include "solver/SolveFunction.h"

#include <QThread>
#include <atomic>

inline solver::Result Answered(solver::Verdict verdict)
{
    solver::Result r;
    r.verdict = verdict;
    return r;
}

// Runs until the search is called off (undecided then), counting each time
// it was, and (when asked) each time it began.
inline solver::SolveFunction SearchUntilStopped(std::atomic<int>* stopped, std::atomic<int>* started = nullptr)
{
    return [stopped, started](const solver::Rules&, const solver::Position&, const solver::Limits& limits) {
        if (started) ++*started;
        while (!limits.stop->load()) QThread::msleep(2);
        ++*stopped;
        return Answered(solver::Verdict::Unknown);
    };
}
