#pragma once
// The main window's background-change timer, as the appearance code sees
// it: the window installs the handler that runs its timer; without one
// nothing runs.
#include <functional>

// Runs the timer at the interval, or stops it for 0.
void RunWallPaperTimer(int intervalMs);
void SetWallPaperTimerHandler(std::function<void(int intervalMs)> handler);
