#pragma once
// The settings the table reads, each read at every use with its default.
namespace PlaySettings {

// "AutoPlay" of section "Options": 1 automatic moves on, 0 off (default 1).
int AutoPlay();

// "RangeIndex" of section "Options": digits of random game numbers (default 6).
int RangeIndex();

// "DeckIndex" of section "BackGround": the deck of the card backs (default 7);
// a value below 1 or above the number of decks reads as 7.
int DeckIndex();

}  // namespace PlaySettings
