#include "engine/Shuffle.h"

#include "engine/DealRandom.h"
#include "engine/Twips.h"

namespace {
constexpr int kMaxDeck = 256;  // far above any deck; keeps the shuffle free of allocations
}

void ShuffleDeck(double gameNumber, int n, std::vector<short>& shuffled)
{
    short remaining[kMaxDeck];
    n = n < 0 ? 0 : n > kMaxDeck ? kMaxDeck : n;
    for (int i = 0; i < n; ++i) remaining[i] = short(i);
    shuffled.resize(n);

    // The deal leaves the generator as it found it, so that the numbers
    // drawn for new games follow one another whatever is dealt between
    // them: the state the shuffle ends in is the same for every deal in its
    // low bits, which re-seeding from the clock keeps, so every number drawn
    // after a deal at one reading of the clock would otherwise be the same.
    const std::uint32_t before = DealRandom::State();
    DealRandom::Reset(-10.0f);
    int k = n;
    for (int j = 0; j < n; ++j) {
        // Re-seeding mixes the number into the state, so the draws still differ.
        DealRandom::Reseed(gameNumber);
        const float r = DealRandom::Draw();
        --k;
        // Rounded, not truncated: the product of a float and a small integer
        // is exact in double.
        const int idx = RoundToInt(double(r) * k);
        shuffled[j] = remaining[idx];
        remaining[idx] = remaining[k];
    }
    DealRandom::SetState(before);
}
