#pragma once
// The order of a numbered deal: entry j is the card value (0..n-1) of PicID j.
#include <vector>

// Shuffles n cards for a game number with the deal generator. The generator
// is reset first, so the result depends on the number alone, and put back
// as it was afterwards, so that the next random game number does not
// depend on the deal.
void ShuffleDeck(double gameNumber, int n, std::vector<short>& shuffled);
