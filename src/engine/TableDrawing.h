#pragma once
// What the table tells whoever draws it. The table changes at once; the
// drawing shows each change in the order it was made.

class TableDrawing {
public:
    virtual ~TableDrawing() = default;
    // Every card of the table is about to go (the table still holds them).
    virtual void Clearing() = 0;
    // The cards of a new deal exist, face down and on no pile yet; the
    // layout of the deal is set.
    virtual void CardsMade() = 0;
    // A card now lies at its place, turned as its face mode says, and is to
    // be shown getting there in `speed` animation points (0: at once).
    virtual void CardPlaced(short picID, short speed) = 0;
    // A card turned over.
    virtual void CardTurned(short picID) = 0;
    // The last redeal the game allows was made.
    virtual void RedealsUsedUp() = 0;
    // What is still to be shown is shown at once, without animation: the
    // drawing catches up with the table (a position rebuilt from the journal,
    // a game opened from a file).
    virtual void ShowAtOnce() = 0;
};

// Nothing drawn.
class NoTableDrawing : public TableDrawing {
public:
    void Clearing() override {}
    void CardsMade() override {}
    void CardPlaced(short, short) override {}
    void CardTurned(short) override {}
    void RedealsUsedUp() override {}
    void ShowAtOnce() override {}
};
