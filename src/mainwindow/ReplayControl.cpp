/*
 * Keeps the replay direction and the "Sto&p" flag, and reaches the window only by emitting
 * ReplayTimersWanted. Starts and stops go through run(), which records the direction before it
 * emits. The window's ticks come back through tick(), which steps the game and calls StopReplay()
 * once a step fails.
 */
#include "mainwindow/ReplayControl.h"

#include "appearance/AnimationSpeeds.h"
#include "core/App.h"
#include "game/Game.h"
#include "journal/Journal.h"

namespace ReplayControl {

namespace {

Direction g_running = Direction::None;
bool g_stopEnabled = false;

void run(Direction direction)
{
    g_running = direction;
    if (app::IsCreated()) emit app::windowRequests().ReplayTimersWanted(direction);
}

void tick(Direction direction)
{
    // A late Back tick after StartForward() ends here, so it cannot undo a move.
    if (g_running != direction) return;
    // A tick left over at shut-down, or with no game on the table.
    if (!app::IsCreated() || app::game().Game_Status() == Game::NoGame) {
        StopReplay();
        return;
    }
    Game& game = app::game();
    g_stopEnabled = true;
    short speed = static_cast<short>(AnimationSpeeds::ReplaySpeed.Get());
    const bool stepped = direction == Direction::Forward ? game.Redo(speed) : game.Undo(speed);
    if (!stepped) StopReplay();
}

}  // namespace

Direction Running() { return g_running; }
bool Idle() { return g_running == Direction::None; }
bool StopEnabled() { return g_stopEnabled; }

void StartForward() { run(Direction::Forward); }
void StartBack() { run(Direction::Back); }

void StopReplay()
{
    // Cleared before run() emits, so a directly connected slot already reads false.
    g_stopEnabled = false;
    run(Direction::None);
}

void ReplayAll()
{
    short speed = 1;
    app::game().UndoAll(speed);
    StartForward();
}

void ForwardTick() { tick(Direction::Forward); }
void BackTick() { tick(Direction::Back); }


}  // namespace ReplayControl
