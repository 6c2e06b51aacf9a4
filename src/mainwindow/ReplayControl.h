#pragma once
// Replay: the journal played forwards or backwards one step every half
// second, on the main window's two replay timers. The state lives here; the
// window runs and stops its timers as WindowRequests::ReplayTimersWanted
// asks, and calls the tick of the timer that fired.
#include "core/WindowRequests.h"

namespace ReplayControl {

using Direction = ReplayDirection;

// The replay timer that runs, None when neither does.
Direction Running();
bool Idle();
// The "Sto&p" item and button: enabled by a replay step, disabled by a stop.
bool StopEnabled();

// Starts the forward or backward timer (the other one goes off).
void StartForward();
void StartBack();
// Disables "Sto&p" and switches both timers off. Every command runs it first.
void StopReplay();
// "Replay All": back to the deal at speed 1, then the forward timer.
void ReplayAll();

// One tick of the forward (backward) timer: the other timer goes off, "Sto&p"
// is enabled, one step is redone (undone) at the "ReplaySpeed" setting, read
// at every tick; at the end of the journal the replay stops.
// A tick is skipped when it cannot be a step of this replay: its timer is no
// longer the running one, the previous tick of the same timer is still being
// handled, or another undo or redo step is still moving cards (the next tick
// tries again). With no game on the table the replay stops.
void ForwardTick();
void BackTick();


}  // namespace ReplayControl
