#pragma once
// The classic 24-bit linear congruential generator of the BASIC run times.
// Numbered deals depend on every bit of it, so it must never change: the same
// game name and number have to give the same cards on every machine and in
// every version that shares saved games.
//
// A generator is a plain value: whoever draws from it owns one. Each deal
// makes its own (the shuffle resets it with -10 first, which overwrites every
// bit of the state), so deals may be made on any number of threads at once
// and never disturb the draws of new game numbers, which keep theirs.
#include <cstdint>

class IClock;

class DealRandom {
public:
    // The state the run time started with.
    static constexpr std::uint32_t kStartState = 0x50000;

    // Draws the next value, 0 <= r < 1, in single precision.
    float Draw();

    // Reset with a negative number: the state is taken from the bits of x as a
    // single-precision value; one value is drawn and thrown away.
    void Reset(float negativeSeed);

    // Re-seeds with a number: its high bits are mixed into the current state.
    void Reseed(double seed);

    // Re-seeds from the clock: seconds since midnight.
    void ReseedFromClock(const IClock& clock);

    // The raw state, for tests.
    std::uint32_t State() const { return m_state; }
    void SetState(std::uint32_t state);

private:
    std::uint32_t m_state = kStartState;
};
