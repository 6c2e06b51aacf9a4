#pragma once
// A game in play with a known journal, for the replay, the moves manager
// and the history: Klondike 4711 without autoplay, the whole stock dealt
// (transactions 1-24, one step each), the waste turned back to the stock
// (25-48, one group) and three more cards dealt (49-51).

namespace JournalGame {

inline constexpr short FirstDealt = 24;    // the last transaction before the redeal
inline constexpr short RedealEnd = 48;     // the redeal group is 25..48
inline constexpr short Transactions = 51;
inline constexpr short Steps = 28;         // 24 + 1 + 3

// With the long-lived objects made (a TableFixture): sets up the catalogue,
// starts the deal through the session and makes the moves. False when the
// deal could not be started.
bool Play();

}  // namespace JournalGame
