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

    DealRandom generator;
    generator.Reset(-10.0f);
    int k = n;
    for (int j = 0; j < n; ++j) {
        // Re-seeding mixes the number into the state, so the draws still differ.
        generator.Reseed(gameNumber);
        const float r = generator.Draw();
        --k;
        // Rounded, not truncated: the product of a float and a small integer
        // is exact in double.
        const int idx = RoundToInt(double(r) * k);
        shuffled[j] = remaining[idx];
        remaining[idx] = remaining[k];
    }
}
