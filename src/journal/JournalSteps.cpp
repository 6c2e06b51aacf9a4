// The journal: undo and redo of whole steps, undo all, redo all and jumps.
//
// Cards move back and forth through TableModel::MoveCard in the journal's own
// move kind, which records nothing and starts no automatic moves.
#include "journal/Journal.h"

#include "core/App.h"
#include "engine/TableAddress.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "mainwindow/SoundEvents.h"

namespace {
// Not above kSoundSpeed, so cards moved at the group speed make no undo or redo sound.
constexpr short kGroupSpeed = 2;
constexpr short kSoundSpeed = 3;  // the sound plays above this speed
constexpr short kFaceUp = -1;
constexpr short kFaceDown = 0;
}  // namespace

bool Journal::Undo(short& speed)
{
    if (m_transID == 0) return false;
    return undoStep(speed);
}

// Takes back transactions until the one below is unmarked. With marks 1, 1, 0 at positions 4 to 6,
// a call at 6 undoes 6, 5 and 4. The position must be above 0 on entry.
bool Journal::undoStep(short& speed)
{
    TableModel& play = app::table();
    for (;;) {
        const Transaction t = m_trans[m_transID];
        // The group's last transaction is unmarked, so the first card taken back still uses the
        // caller's speed. The change reaches the caller through the reference.
        if (t.Multi == 1) speed = kGroupSpeed;
        if (speed > kSoundSpeed) app::sounds().Undo();
        // The uncovered card is turned down before the moved cards return to lie on it.
        if (t.tMod == TableModel::UncoveredTurned)
            play.ChangeFaceMode(play.GetPicID(t.SCell, t.SPile, t.SPos - 1), kFaceDown);
        const bool moved = play.MoveCard(t.PicID, t.SCell, t.SPile, t.SPos, TableModel::JournalMove,
                                         speed, t.mCards, kFaceUp);
        if (!moved) {
            // Only a journal that does not belong to this table gets here.
            if (t.tMod == TableModel::UncoveredTurned)
                play.ChangeFaceMode(play.GetPicID(t.SCell, t.SPile, t.SPos - 1), kFaceUp);
            // The position still counts this transaction as applied, but cards of the same group
            // already taken back stay undone.
            m_damaged = true;
            return false;
        }
        if (t.tMod == TableModel::StockDealt) play.ChangeFaceMode(t.PicID, kFaceDown);
        else if (t.tMod == TableModel::RedealReturned) play.ChangeFaceMode(t.PicID, kFaceUp);
        m_transID -= 1;
        ++m_revision;
        // Index 0 is unmarked, so the loop ends before the position could drop below 0.
        if (m_trans[m_transID].Multi != 1) return true;
    }
}

bool Journal::Redo(short& speed)
{
    if (m_transID == m_transTop) return false;
    return redoStep(speed);
}

bool Journal::redoStep(short& speed)
{
    TableModel& play = app::table();
    for (;;) {
        // The journal ended inside a group.
        if (m_transID == m_transTop) return false;
        // A marked transaction just before the next one means the group is already under way, so
        // its first card keeps the caller's speed.
        if (m_trans[m_transID].Multi == 1) speed = kGroupSpeed;
        const Transaction t = m_trans[m_transID + 1];
        // Checked before any card moves, since transactions from a loaded file may hold values
        // that do not match this table.
        if (!fitsTable(t)) {
            m_damaged = true;
            return false;
        }
        if (m_checkRules) {
            if (!allowedByRules(t)) {
                m_damaged = true;
                m_brokeRules = true;
                return false;
            }
            // Counts a redeal once, at its first card, whose predecessor is unmarked. It comes
            // after the rule check, so with a limit of 1 the first redeal sees 0 and passes, the
            // second sees 1 and fails.
            if (t.tMod == TableModel::RedealReturned && m_trans[m_transID].Multi != 1) ++m_replayRedeals;
        }
        // Raised before the card moves, so a refused move must lower it again. The revision stays
        // raised.
        m_transID += 1;
        ++m_revision;
        if (speed > kSoundSpeed) app::sounds().Redo();
        const bool moved = play.MoveCard(t.PicID, t.DCell, t.DPile, t.DPos, TableModel::JournalMove,
                                         speed, t.mCards, kFaceUp);
        if (!moved) {
            m_transID -= 1;
            m_damaged = true;
            return false;
        }
        if (t.tMod == TableModel::UncoveredTurned)
            play.ChangeFaceMode(play.GetPicID(t.SCell, t.SPile, t.SPos - 1), kFaceUp);
        else if (t.tMod == TableModel::StockDealt) play.ChangeFaceMode(t.PicID, kFaceUp);
        else if (t.tMod == TableModel::RedealReturned) play.ChangeFaceMode(t.PicID, kFaceDown);
        if (t.Multi != 1) return true;
    }
}

// The order matters: card number and pile addresses are range-checked before they are used to look
// up places and pile tops.
bool Journal::fitsTable(const Transaction& t) const
{
    const TableModel& play = app::table();
    const TableLayout& layout = app::layout();
    auto pileOnTable = [&](short cell, short pile) {
        return cell >= 0 && cell < area::Count && pile >= 0 && pile < layout.Piles(cell);
    };
    if (t.PicID < 0 || t.PicID >= play.TotalCards()) return false;
    if (t.tMod < TableModel::PlainMove || t.tMod > TableModel::UncoveredTurned) return false;
    if (t.Multi != 0 && t.Multi != 1) return false;
    if (!pileOnTable(t.SCell, t.SPile) || !pileOnTable(t.DCell, t.DPile)) return false;
    if (t.SCell == t.DCell && t.SPile == t.DPile) return false;
    // The card lies where the move started, with exactly mCards cards on it.
    const TablePlace at = play.CardPlace(t.PicID);
    if (at.Cell != t.SCell || at.Pile != t.SPile || at.Pos != t.SPos) return false;
    // A card at position 4 with 2 cards on it needs a pile top of 6.
    if (t.mCards < 0 || t.SPos + t.mCards != play.GetTop(t.SCell, t.SPile)) return false;
    // It lands on top of the destination; a foundation pile holds 13 cards.
    if (t.DPos != play.GetTop(t.DCell, t.DPile) + 1) return false;
    if (t.DCell == area::Foundation && t.DPos + t.mCards > 12) return false;
    // A move that turned an uncovered card had a tableau card beneath it.
    if (t.tMod == TableModel::UncoveredTurned && (t.SCell != area::Tableau || t.SPos < 1)) return false;
    return true;
}

void Journal::UndoAll(short& speed)
{
    // Each successful Undo lowers the position, and a refusal must leave the loop, or it would
    // repeat the same step without end.
    while (m_transID > 0)
        if (!Undo(speed)) return;
}

void Journal::RedoAll(short& speed)
{
    while (m_transID != m_transTop)
        if (!Redo(speed)) return;
}

// Plays the remaining moves with the rules checked, silently at speed 0. Damage marked earlier is
// not reset here and makes the result false.
bool Journal::ReplayAll()
{
    short speed = 0;
    m_checkRules = true;
    m_brokeRules = false;
    m_replayRedeals = 0;
    RedoAll(speed);
    m_checkRules = false;
    return !m_damaged && m_transID == m_transTop;
}

void Journal::MoveTo(short newTid)
{
    if (newTid > m_transTop || newTid < 0 || newTid == m_transID) return;
    if (newTid < m_transID) {
        // Whole steps are taken, so a target inside a group is overshot: for a group at 4 to 6, a
        // jump to 5 ends at 3 from above and at 6 from below.
        while (m_transID > newTid) {
            // Reset for each step, because a group changes the speed it is given.
            short speed = 0;
            if (!Undo(speed)) return;
        }
    } else {
        while (m_transID < newTid) {
            short speed = 0;
            if (!Redo(speed)) return;
        }
    }
}
