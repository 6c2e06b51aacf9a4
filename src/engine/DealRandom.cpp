#include "engine/DealRandom.h"

#include "platform/IClock.h"

#include <cstring>

namespace {

constexpr std::uint32_t kMask24 = 0xFFFFFF;
std::uint32_t g_state = 0x50000;  // the value at program start

}  // namespace

namespace DealRandom {

float Draw()
{
    g_state = (g_state * 0x43FD43FDu + 0xC39EC3u) & kMask24;
    return static_cast<float>(g_state) / 16777216.0f;
}

void Reset(float negativeSeed)
{
    std::uint32_t bits;
    std::memcpy(&bits, &negativeSeed, sizeof bits);
    g_state = (bits + (bits >> 24)) & kMask24;
    Draw();
}

void Reseed(double seed)
{
    std::uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    const std::uint32_t high = static_cast<std::uint32_t>(bits >> 32);
    g_state = (((high & 0xFFFFu) << 8) ^ ((high >> 8) & 0xFFFF00u)) | (g_state & 0xFF0000FFu);
}

void ReseedFromClock(const IClock& clock)
{
    const int msecs = clock.Now().time().msecsSinceStartOfDay();
    Reseed(msecs / 1000.0);
}

std::uint32_t State() { return g_state; }
void SetState(std::uint32_t state) { g_state = state & kMask24; }

}  // namespace DealRandom
