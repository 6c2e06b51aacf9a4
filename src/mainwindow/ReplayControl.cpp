#include "mainwindow/ReplayControl.h"

#include "appearance/AnimationSpeeds.h"
#include "core/App.h"
#include "core/Game.h"
#include "journal/Journal.h"

namespace ReplayControl {

namespace {

Direction g_running = Direction::None;
bool g_stopEnabled = false;
bool g_inForwardTick = false;
bool g_inBackTick = false;
std::function<void(Direction)> g_timers;

void run(Direction direction)
{
    g_running = direction;
    if (g_timers) g_timers(direction);
}

// Marks a tick of one timer as running for as long as it is handled.
class TickGuard {
public:
    explicit TickGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~TickGuard() { m_flag = false; }
    TickGuard(const TickGuard&) = delete;
    TickGuard& operator=(const TickGuard&) = delete;

private:
    bool& m_flag;
};

void tick(Direction direction)
{
    bool& inTick = direction == Direction::Forward ? g_inForwardTick : g_inBackTick;
    if (g_running != direction || inTick) return;
    // A tick left over at shut-down, or with no game on the table.
    if (!app::IsCreated() || app::game().Game_Status() == Game::NoGame) {
        StopReplay();
        return;
    }
    Journal& journal = app::journal();
    // A step that a command or the moves manager started is still moving
    // cards; the journal would refuse this one, which is not the end.
    if (journal.Busy()) return;

    const TickGuard guard(inTick);
    g_stopEnabled = true;
    short speed = static_cast<short>(AnimationSpeeds::ReplaySpeed.Get());
    const bool stepped = direction == Direction::Forward ? journal.Redo(speed) : journal.Undo(speed);
    // A stop (or the other direction) chosen while the cards moved stands.
    if (!stepped && g_running == direction) StopReplay();
}

}  // namespace

Direction Running() { return g_running; }
bool Idle() { return g_running == Direction::None; }
bool StopEnabled() { return g_stopEnabled; }

void StartForward() { run(Direction::Forward); }
void StartBack() { run(Direction::Back); }

void StopReplay()
{
    g_stopEnabled = false;
    run(Direction::None);
}

void ReplayAll()
{
    short speed = 1;
    app::journal().UndoAll(speed);
    StartForward();
}

void ForwardTick() { tick(Direction::Forward); }
void BackTick() { tick(Direction::Back); }

void SetTimerHandler(std::function<void(Direction)> handler) { g_timers = std::move(handler); }

}  // namespace ReplayControl
