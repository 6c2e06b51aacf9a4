#pragma once
// The classic 24-bit linear congruential generator of the BASIC run times.
// Numbered deals depend on every bit of it, so it must never change: the same
// game name and number have to give the same cards on every machine and in
// every version that shares saved games.
//
// The state lives for the whole process, as the run time's did. It does not
// make deals depend on earlier draws: the shuffle resets it with -10 first,
// which overwrites every bit of the state. Nor do deals change the draws
// that follow: the shuffle puts the state back as it found it.
#include <cstdint>

class IClock;

namespace DealRandom {

// Draws the next value, 0 <= r < 1, in single precision.
float Draw();

// Reset with a negative number: the state is taken from the bits of x as a
// single-precision value; one value is drawn and thrown away.
void Reset(float negativeSeed);

// Re-seeds with a number: its high bits are mixed into the current state.
void Reseed(double seed);

// Re-seeds from the clock: seconds since midnight.
void ReseedFromClock(const IClock& clock);

// The raw state, for the shuffle to put back and for tests.
std::uint32_t State();
void SetState(std::uint32_t state);

}  // namespace DealRandom
