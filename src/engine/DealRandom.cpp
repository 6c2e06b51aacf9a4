/*
 * Advances a 24-bit state and turns it into fractions; Reset replaces the whole state, while
 * Reseed replaces only part of it.
 */
#include "engine/DealRandom.h"

#include "platform/IClock.h"

#include <cstring>

namespace {
constexpr std::uint32_t kMask24 = 0xFFFFFF;
}  // namespace

float DealRandom::Draw()
{
    m_state = (m_state * 0x43FD43FDu + 0xC39EC3u) & kMask24;
    // A 24-bit integer fits a float exactly, so the quotient is never rounded up to 1.
    return static_cast<float>(m_state) / 16777216.0f;
}

void DealRandom::Reset(float negativeSeed)
{
    std::uint32_t bits;
    std::memcpy(&bits, &negativeSeed, sizeof bits);
    m_state = (bits + (bits >> 24)) & kMask24;
    Draw();
}

void DealRandom::Reseed(double seed)
{
    std::uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    const std::uint32_t high = static_cast<std::uint32_t>(bits >> 32);
    // The low byte of the old state survives, so reseeding with the same number can still give
    // different draws.
    m_state = (((high & 0xFFFFu) << 8) ^ ((high >> 8) & 0xFFFF00u)) | (m_state & 0xFF0000FFu);
}

void DealRandom::ReseedFromClock(const IClock& clock)
{
    const int msecs = clock.Now().time().msecsSinceStartOfDay();
    Reseed(msecs / 1000.0);
}

void DealRandom::SetState(std::uint32_t state) { m_state = state & kMask24; }
