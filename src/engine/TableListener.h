#pragma once
// What the table tells the game it belongs to. The table decides and makes
// moves; the game keeps the record, plays the sounds and ends the game.
#include "engine/Transaction.h"

class TableListener {
public:
    virtual ~TableListener() = default;
    // Whether `count` more moves may be made now (the record has room).
    virtual bool MayMove(int count) = 0;
    // A move was made; its source is where the card lay before it.
    virtual void Moved(const Transaction& move) = 0;
    // The moves between the two form one step (a redeal).
    virtual void GroupStarted() = 0;
    virtual void GroupEnded() = 0;
    // A new deal is about to be laid out.
    virtual void Dealing() = 0;
    // The table sent a card to a foundation by itself.
    virtual void AutoMoved() = 0;
    // Whether the game is running (the win is checked only then), and
    // whether it is in play (automatic moves are made only then).
    virtual bool GameRunning() const = 0;
    virtual bool GameInPlay() const = 0;
    // Whether the player wants cards sent home by themselves; asked only
    // when a card could go.
    virtual bool AutoPlayOn() const = 0;
    // Every card reached the foundations (once per deal).
    virtual void AllHome() = 0;
};

// A table on its own: every move allowed, nothing kept.
class NoTableListener : public TableListener {
public:
    bool MayMove(int) override { return true; }
    void Moved(const Transaction&) override {}
    void GroupStarted() override {}
    void GroupEnded() override {}
    void Dealing() override {}
    void AutoMoved() override {}
    bool GameRunning() const override { return true; }
    bool GameInPlay() const override { return true; }
    bool AutoPlayOn() const override { return true; }
    void AllHome() override {}
};
