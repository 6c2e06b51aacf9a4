/*
 * Replays a game through the journal, one step per timer tick, by redo going forward and by undo
 * going back. The running direction sits in one shared State; run records it and passes it to the
 * installed handler, and ticks come back through ForwardTick and BackTick. A tick for a direction
 * that is not running does nothing.
 */
#include "mainwindow/mReplay.h"

#include "appearance/mAnimation.h"
#include "core/App.h"
#include "journal/cEngine.h"

namespace mReplay {

namespace {

struct State {
    Direction running = Direction::None;
    bool stopEnabled = false;
    bool inForwardTick = false;
    bool inBackTick = false;
    std::function<void(Direction)> timers;
};

State& state()
{
    static State s;
    return s;
}

void run(Direction direction)
{
    State& s = state();
    s.running = direction;
    // Without a handler the direction is still recorded, so Running and Idle stay right.
    if (s.timers)
        s.timers(direction);
}

// One step in a direction; false at the end of the journal.
bool step(Direction direction)
{
    short speed = mAnimation::ReplaySpeed.Get();
    cEngine& journal = app::Engine();
    return direction == Direction::Forward ? journal.Redo(speed) : journal.Undo(speed);
}

void tick(Direction direction, bool& busy)
{
    // The busy flag turns away a tick that arrives while the step of an earlier one is still under
    // way; each direction has its own flag.
    if (busy || state().running != direction)
        return;
    busy = true;
    state().stopEnabled = true;
    const bool more = step(direction);
    busy = false;
    // A stop that came during the step wins.
    if (!more && state().running == direction)
        StopReplay();
}

}  // namespace

Direction Running() { return state().running; }
bool Idle() { return state().running == Direction::None; }
bool StopEnabled() { return state().stopEnabled; }

void StartForward() { run(Direction::Forward); }
void StartBack() { run(Direction::Back); }

void StopReplay()
{
    // Cleared before run, so the handler already sees the stop as disabled.
    state().stopEnabled = false;
    run(Direction::None);
}

void ReplayAll()
{
    short speed = 1;
    // The journal is taken back to its start first, so the forward replay covers the whole game.
    app::Engine().UndoAll(speed);
    StartForward();
}

void ForwardTick() { tick(Direction::Forward, state().inForwardTick); }
void BackTick() { tick(Direction::Back, state().inBackTick); }

void SetTimerHandler(std::function<void(Direction)> handler)
{
    state().timers = std::move(handler);
}

}  // namespace mReplay
