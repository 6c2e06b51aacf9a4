#pragma once
// One card move as the journal keeps it: the card, where it came from and
// went to, how many cards travelled on it, the move's kind (TableModel's
// MoveKind) and whether it belongs to a group that is undone as one step.
#include <cstdint>

// The most moves one game records.
inline constexpr short MaxRecordedMoves = 32767;

struct Transaction {
    short PicID = 0;
    short SCell = 0;
    short SPile = 0;
    short SPos = 0;
    short DCell = 0;
    short DPile = 0;
    short DPos = 0;
    short mCards = 0;
    std::int32_t tMod = 0;
    short Multi = 0;
    friend bool operator==(const Transaction&, const Transaction&) = default;
};
