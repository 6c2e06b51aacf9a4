#pragma once
// The order of a numbered deal: entry j is the card value (0..n-1) of PicID j.
#include <vector>

// Shuffles n cards for a game number with the deal generator. The generator
// is reset first, so the result depends on the number alone.
void ShuffleDeck(double gameNumber, int n, std::vector<short>& shuffled);
