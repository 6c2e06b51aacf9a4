/*
 * Hands the timer interval on to one installed handler, kept in a function-local static; while it
 * is empty, requests are dropped.
 */
#include "appearance/WallPaperTimer.h"

namespace {
std::function<void(int)>& handler()
{
    static std::function<void(int)> h;
    return h;
}
}  // namespace

void RunWallPaperTimer(int intervalMs)
{
    if (handler())
        handler()(intervalMs);
}

void SetWallPaperTimerHandler(std::function<void(int)> h)
{
    handler() = std::move(h);
}
