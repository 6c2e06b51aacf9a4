#pragma once
// The order of a numbered deal: entry j is the card value (0..n-1) of PicID j.
#include <vector>

// Shuffles n cards for a game number with a deal generator of its own, reset
// first, so the result depends on the number alone; nothing else is read or
// changed, and any number of shuffles may run at once.
void ShuffleDeck(double gameNumber, int n, std::vector<short>& shuffled);
