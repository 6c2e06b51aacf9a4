#pragma once
// The move journal: transactions, undo, redo and jumps.
//
// Only what the table needs so far: recording a move, opening and closing a
// group, clearing, the positions and the count of cards on the foundations.
// Undo, redo, jumps and game files come with the rest of the journal.
#include <cstdint>
#include <vector>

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
};

class cEngine {
public:
    cEngine();

    // Records one move; called by cPlay::MoveCard before the card leaves its
    // place, so the source is the card's current place.
    void SaveTrans(short picID, short dCell, short dPile, short dPos, short mCards,
                   std::int32_t tMod);

    void StartMulti() { m_multiFlag = true; }
    void EndMulti();
    void ClearTRANS();

    short GetTransID() const { return m_transID; }
    short GetTransTop() const { return m_transTop; }

    // The transaction at index 1..GetTransTop().
    const Transaction& Trans(short index) const { return m_trans[index]; }

    // Cards on the foundation piles 0 to 7.
    short TotalGoalCards() const;

private:
    std::vector<Transaction> m_trans;  // index 0 always exists and stays all zero
    short m_transID = 0;
    short m_transTop = 0;
    bool m_multiFlag = false;
};
