#pragma once
// The move journal of the current game: one transaction per card move, undo
// and redo of whole steps, jumps to any position, the count of cards on the
// foundations, and the journal's lines in a game file.
//
// The implementation is split by job: Journal.cpp (recording, groups,
// accessors), JournalSteps.cpp (undo, redo and jumps) and JournalFile.cpp
// (game files).
#include <QList>
#include <QString>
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
    friend bool operator==(const Transaction&, const Transaction&) = default;
};

class Journal {
public:
    // Positions are 16-bit: a journal holds at most this many transactions.
    static constexpr short kMaxTransactions = 32767;

    Journal();

    // ---- Recording ---------------------------------------------------------
    // Whether `count` more moves can be recorded now: false when the journal
    // would pass its limit; the first time the limit stops a move in a game
    // the player is told why.
    bool RoomForMoves(int count = 1);
    // Records one move; called by TableModel::MoveCard before the card leaves its
    // place, so the source is the card's current place. Cuts off any undone
    // moves. False (nothing recorded) when RoomForMoves() would say no.
    bool SaveTrans(short picID, short dCell, short dPile, short dPos, short mCards,
                   std::int32_t tMod);
    // A group: every move recorded between the two forms one undo step.
    void StartMulti();
    void EndMulti();
    // Empties the journal (a new deal).
    void ClearTRANS();

    // ---- Stepping ------------------------------------------------------------
    // Undo and redo one step (a whole group). `speed` is the number of
    // animation steps of the first card; a grouped step lowers it to 2 and the
    // caller sees the lowered value. The sound event plays at speed > 3, at
    // most once per step. Redo re-checks each transaction against the table
    // and stops with false at one that does not fit (see Damaged()).
    bool Undo(short& speed);
    bool Redo(short& speed);
    void UndoAll(short& speed);
    void RedoAll(short& speed);
    // Brings the table to journal position newTid, by whole steps: inside a
    // group it stops on the group's far boundary.
    void MoveTo(short newTid);
    // Redoes the whole journal at speed 0 (an opened game), checking each
    // transaction against the game's rules as well as the table. True when
    // every one was allowed and the journal is fully applied; otherwise the
    // table stands before the first one that was not.
    bool ReplayAll();
    // True once a redo found a transaction that does not fit the table; reset
    // when the journal is cleared or loaded.
    bool Damaged() const { return m_damaged; }
    // True when the last ReplayAll stopped at a move the rules do not allow
    // (rather than one that does not fit the table at all).
    bool BrokeRules() const { return m_brokeRules; }

    // ---- Positions and accessors ----------------------------------------------
    short GetTransID() const { return m_transID; }
    short GetTransTop() const { return m_transTop; }
    bool UndoPossible() const { return m_transID > 0; }
    bool RedoPossible() const { return m_transID < m_transTop; }
    // At least one move was made in this game, even if undone.
    bool MoveStarted() const { return m_transTop > 0; }
    // Changes with every recorded, undone or redone transaction and every
    // clearing or load: a copy on disk made at one revision is current while
    // the revision stays.
    unsigned Revision() const { return m_revision; }

    // The transaction at index 1..GetTransTop(); any other index reads as the
    // all-zero record.
    const Transaction& Trans(short index) const;
    short PicID(short index) const { return Trans(index).PicID; }
    short SCell(short index) const { return Trans(index).SCell; }
    short SPile(short index) const { return Trans(index).SPile; }
    short SPos(short index) const { return Trans(index).SPos; }
    short DCell(short index) const { return Trans(index).DCell; }
    short DPile(short index) const { return Trans(index).DPile; }
    short DPos(short index) const { return Trans(index).DPos; }
    short mCards(short index) const { return Trans(index).mCards; }
    std::int32_t tMod(short index) const { return Trans(index).tMod; }
    short Multi(short index) const { return Trans(index).Multi; }

    // Cards on the foundation piles 0 to 7.
    short TotalGoalCards() const;

    // ---- Game files ------------------------------------------------------------
    // Writes the current game (session values, the definition loaded afresh
    // by name, transactions 1..GetTransID()) to a game file, replacing it
    // whole or not at all. On failure the player is told and false returned.
    bool SavetoFile(const QString& path);
    // The same without telling the player; error, when given, says why.
    bool WriteGameFile(const QString& path, QString* error = nullptr);
    // Replaces the journal by the transactions of a game file. False, with
    // the journal untouched, when the file cannot be read or is damaged.
    bool LoadFile(const QString& path);
    // Replaces the journal by the given transactions: nothing applied yet.
    void Load(const QList<Transaction>& transactions);

private:
    bool undoStep(short& speed);
    bool redoStep(short& speed);
    bool fitsTable(const Transaction& t) const;
    // Whether the game's rules allow t from the table as it stands.
    bool allowedByRules(const Transaction& t) const;

    std::vector<Transaction> m_trans;  // index 0 always exists and stays all zero
    short m_transID = 0;
    short m_transTop = 0;
    bool m_multiFlag = false;
    bool m_damaged = false;
    bool m_limitTold = false;
    // While ReplayAll runs: moves are checked against the rules too.
    bool m_checkRules = false;
    bool m_brokeRules = false;
    short m_replayRedeals = 0;
    unsigned m_revision = 0;
};
