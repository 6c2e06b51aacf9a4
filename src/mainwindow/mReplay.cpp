#include "mainwindow/mReplay.h"

namespace mReplay {
namespace {
Direction g_running = Direction::None;
bool g_stop = false;
std::function<void(Direction)> g_timers;
void run(Direction d) { g_running = d; if (g_timers) g_timers(d); }
}
Direction Running() { return g_running; }
bool Idle() { return g_running == Direction::None; }
bool StopEnabled() { return g_stop; }
void StartForward() { run(Direction::Forward); }
void StartBack() { run(Direction::Back); }
void StopReplay() { g_stop = false; run(Direction::None); }
void ReplayAll() { StartForward(); }
void ForwardTick() { g_stop = true; }
void BackTick() { g_stop = true; }
void SetTimerHandler(std::function<void(Direction)> handler) { g_timers = std::move(handler); }
}  // namespace mReplay
