// The journal: undo and redo of whole steps, undo all, redo all and jumps.
//
// Cards move back and forth through cPlay::MoveCard in the journal's own
// move kind, which records nothing and starts no automatic moves. A card's
// animation lets window events run, so a command can arrive in the middle of
// a step: a nested Undo or Redo is refused, and a step whose journal was
// cleared or replaced meanwhile (a new game started from those events) stops
// without touching the new one.
#include "journal/cEngine.h"

#include "core/App.h"
#include "engine/TableAddress.h"
#include "engine/cGames.h"
#include "engine/cPlay.h"
#include "mainwindow/cSound.h"

namespace {
constexpr short kGroupSpeed = 2;
constexpr short kSoundSpeed = 3;  // the sound plays above this speed
constexpr short kFaceUp = -1;
constexpr short kFaceDown = 0;
}  // namespace

class cEngine::StepGuard {
public:
    explicit StepGuard(cEngine& journal)
        : m_journal(journal), m_generation(journal.m_generation)
    {
        m_journal.m_busy = true;
    }
    ~StepGuard()
    {
        if (!replaced()) m_journal.m_busy = false;
    }
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;
    // The journal was cleared or loaded while the step ran.
    bool replaced() const { return m_journal.m_generation != m_generation; }

private:
    cEngine& m_journal;
    unsigned m_generation;
};

bool cEngine::Undo(short& speed)
{
    if (m_busy || m_transID == 0) return false;
    return undoStep(speed);
}

bool cEngine::undoStep(short& speed)
{
    StepGuard guard(*this);
    cPlay& play = app::Play();
    for (;;) {
        const Transaction t = m_trans[m_transID];
        if (t.Multi == 1) speed = kGroupSpeed;
        if (speed > kSoundSpeed) app::Sound().Undo();
        if (t.tMod == cPlay::UncoveredTurned)
            play.ChangeFaceMode(play.GetPicID(t.SCell, t.SPile, t.SPos - 1), kFaceDown);
        const bool moved = play.MoveCard(t.PicID, t.SCell, t.SPile, t.SPos, cPlay::JournalMove,
                                         speed, t.mCards, kFaceUp);
        if (guard.replaced()) return false;
        if (!moved) {
            // Only a journal that does not belong to this table gets here.
            if (t.tMod == cPlay::UncoveredTurned)
                play.ChangeFaceMode(play.GetPicID(t.SCell, t.SPile, t.SPos - 1), kFaceUp);
            m_damaged = true;
            return false;
        }
        if (t.tMod == cPlay::StockDealt) play.ChangeFaceMode(t.PicID, kFaceDown);
        else if (t.tMod == cPlay::RedealReturned) play.ChangeFaceMode(t.PicID, kFaceUp);
        m_transID -= 1;
        if (m_trans[m_transID].Multi != 1) return true;
    }
}

bool cEngine::Redo(short& speed)
{
    if (m_busy || m_transID == m_transTop) return false;
    return redoStep(speed);
}

bool cEngine::redoStep(short& speed)
{
    StepGuard guard(*this);
    cPlay& play = app::Play();
    for (;;) {
        // The journal ended inside a group.
        if (m_transID == m_transTop) return false;
        if (m_trans[m_transID].Multi == 1) speed = kGroupSpeed;
        const Transaction t = m_trans[m_transID + 1];
        if (!fitsTable(t)) {
            m_damaged = true;
            return false;
        }
        m_transID += 1;
        if (speed > kSoundSpeed) app::Sound().Redo();
        const bool moved = play.MoveCard(t.PicID, t.DCell, t.DPile, t.DPos, cPlay::JournalMove,
                                         speed, t.mCards, kFaceUp);
        if (guard.replaced()) return false;
        if (!moved) {
            m_transID -= 1;
            m_damaged = true;
            return false;
        }
        if (t.tMod == cPlay::UncoveredTurned)
            play.ChangeFaceMode(play.GetPicID(t.SCell, t.SPile, t.SPos - 1), kFaceUp);
        else if (t.tMod == cPlay::StockDealt) play.ChangeFaceMode(t.PicID, kFaceUp);
        else if (t.tMod == cPlay::RedealReturned) play.ChangeFaceMode(t.PicID, kFaceDown);
        if (t.Multi != 1) return true;
    }
}

bool cEngine::fitsTable(const Transaction& t) const
{
    const cPlay& play = app::Play();
    const cGames& layout = app::Games();
    auto pileOnTable = [&](short cell, short pile) {
        return cell >= 0 && cell < area::Count && pile >= 0 && pile < layout.Piles(cell);
    };
    if (t.PicID < 0 || t.PicID >= play.TotalCards()) return false;
    if (t.tMod < cPlay::PlainMove || t.tMod > cPlay::UncoveredTurned) return false;
    if (t.Multi != 0 && t.Multi != 1) return false;
    if (!pileOnTable(t.SCell, t.SPile) || !pileOnTable(t.DCell, t.DPile)) return false;
    if (t.SCell == t.DCell && t.SPile == t.DPile) return false;
    // The card lies where the move started, with exactly mCards cards on it.
    const TablePlace at = play.CardPlace(t.PicID);
    if (at.Cell != t.SCell || at.Pile != t.SPile || at.Pos != t.SPos) return false;
    if (t.mCards < 0 || t.SPos + t.mCards != play.GetTop(t.SCell, t.SPile)) return false;
    // It lands on top of the destination; a foundation pile holds 13 cards.
    if (t.DPos != play.GetTop(t.DCell, t.DPile) + 1) return false;
    if (t.DCell == area::Foundation && t.DPos + t.mCards > 12) return false;
    // A move that turned an uncovered card had a tableau card beneath it.
    if (t.tMod == cPlay::UncoveredTurned && (t.SCell != area::Tableau || t.SPos < 1)) return false;
    return true;
}

void cEngine::UndoAll(short& speed)
{
    while (m_transID > 0)
        if (!Undo(speed)) return;
}

void cEngine::RedoAll(short& speed)
{
    while (m_transID != m_transTop)
        if (!Redo(speed)) return;
}

bool cEngine::ReplayAll()
{
    short speed = 0;
    RedoAll(speed);
    return !m_damaged && m_transID == m_transTop;
}

void cEngine::MoveTo(short newTid)
{
    if (newTid > m_transTop || newTid < 0 || newTid == m_transID) return;
    if (newTid < m_transID) {
        while (m_transID > newTid) {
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
