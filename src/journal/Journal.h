#pragma once
// The move journal of the current game: a plain record of one transaction
// per card move, grouped into the steps undo and redo take whole, with the
// position the table stands at. It never touches the table: undo and redo
// hand out the transactions of a step, and whoever applies them moves the
// position (see Game::Undo).
//
// The implementation is split by job: Journal.cpp (recording, groups,
// steps, accessors) and JournalFile.cpp (game files).
#include "engine/Transaction.h"

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

struct GameFileHeader;

class Journal : public QObject {
    Q_OBJECT
public:
    // Positions are 16-bit: a journal holds at most this many transactions.
    static constexpr short kMaxTransactions = MaxRecordedMoves;

    Journal();

    // ---- Recording ---------------------------------------------------------
    // Whether `count` more moves fit before the journal's limit.
    bool RoomForMoves(int count = 1) const { return int(m_transID) + count <= kMaxTransactions; }
    // Records one move at the position, cutting off any undone moves; inside
    // a group it is marked as such. False (nothing recorded) when full.
    bool Record(const Transaction& move);
    // A group: every move recorded between the two forms one undo step.
    void StartMulti();
    void EndMulti();
    // Empties the journal (a new deal).
    void ClearTRANS();

    // ---- Steps -----------------------------------------------------------------
    // The transactions of the step before the position, the last made first
    // (empty at the start).
    std::vector<Transaction> UndoStep() const;
    // The transactions of the step after the position, in the order made
    // (empty at the end).
    std::vector<Transaction> RedoStep() const;
    // The position after `count` transactions were undone or redone.
    void StepBack(short count);
    void StepForward(short count);
    // Marks the journal as not fitting the table (a redo found a transaction
    // that does not fit it, or one the rules do not allow); reset when the
    // journal is cleared or loaded.
    void MarkDamaged(bool brokeRules);
    bool Damaged() const { return m_damaged; }
    // True when the damage found was a move the rules do not allow (rather
    // than one that does not fit the table at all).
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

    // ---- Game files ------------------------------------------------------------
    // Writes a game file of the header and transactions 1..GetTransID(),
    // replacing it whole or not at all. On failure the player is told and
    // false returned.
    bool SavetoFile(const QString& path, const GameFileHeader& header);
    // The same without telling the player; error, when given, says why.
    bool WriteGameFile(const QString& path, const GameFileHeader& header, QString* error = nullptr);
    // Replaces the journal by the transactions of a game file. False, with
    // the journal untouched, when the file cannot be read or is damaged.
    bool LoadFile(const QString& path);
    // Replaces the journal by the given transactions: nothing applied yet.
    void Load(const QList<Transaction>& transactions);

signals:
    // A transaction was recorded, undone or redone, or the journal was
    // cleared or loaded: the moves made and the position changed.
    void Changed();
    // Whether an undo or a redo is possible, or a move was ever made in
    // this game (UndoPossible, RedoPossible, MoveStarted), changed.
    void StepsPossibleChanged();

private:
    struct StepsPossible {
        bool undo = false;
        bool redo = false;
        bool started = false;
        bool operator==(const StepsPossible&) const = default;
    };
    // Counts a change and announces it.
    void changed();

    std::vector<Transaction> m_trans;  // index 0 always exists and stays all zero
    short m_transID = 0;
    short m_transTop = 0;
    bool m_multiFlag = false;
    bool m_damaged = false;
    bool m_brokeRules = false;
    unsigned m_revision = 0;
    StepsPossible m_announced;
};
