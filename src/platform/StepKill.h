#pragma once
// A switch for the tests that kill the program in the middle of a sequence
// of writes: when the environment variable QUORREL_KILL_AT names the step,
// the process ends at once there, without any shut-down, as a crash or a
// power cut would end it. Unset (always, outside those tests) it does nothing.

// Ends the process when QUORREL_KILL_AT equals step.
void StepKill(const char* step);
