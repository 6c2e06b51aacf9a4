// The session: undo and redo, the journal's steps made on the table.
//
// Cards move back and forth through TableModel::MoveCard in the journal's own
// move kind, which records nothing and starts no automatic moves.
#include "game/Game.h"

#include "core/App.h"
#include "engine/RecordedMoves.h"
#include "engine/TableAddress.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"

namespace {
constexpr short kGroupSpeed = 2;
// A grouped step is shown at the group's speed, except where the position is
// being rebuilt without animation (speed 0: opening a game, the moves
// manager's jumps), which stays without.
void groupSpeed(short& speed)
{
    if (speed != 0) speed = kGroupSpeed;
}
constexpr short kSoundSpeed = 3;  // the sound plays above this speed
constexpr short kFaceUp = -1;
constexpr short kFaceDown = 0;
}  // namespace

bool Game::Undo(short& speed)
{
    return journal().UndoPossible() && undoStep(speed);
}

bool Game::undoStep(short& speed)
{
    TableModel& play = table();
    Journal& journal = *m_journal;
    for (const Transaction& t : journal.UndoStep()) {
        if (t.Multi == 1) groupSpeed(speed);
        if (speed > kSoundSpeed) emit CardUndone();
        if (t.tMod == TableModel::UncoveredTurned)
            play.ChangeFaceMode(play.GetPicID(t.SCell, t.SPile, t.SPos - 1), kFaceDown);
        if (!play.MoveCard(t.PicID, t.SCell, t.SPile, t.SPos, TableModel::JournalMove, speed,
                           t.mCards, kFaceUp)) {
            // Only a journal that does not belong to this table gets here.
            if (t.tMod == TableModel::UncoveredTurned)
                play.ChangeFaceMode(play.GetPicID(t.SCell, t.SPile, t.SPos - 1), kFaceUp);
            journal.MarkDamaged(false);
            return false;
        }
        if (t.tMod == TableModel::StockDealt) play.ChangeFaceMode(t.PicID, kFaceDown);
        else if (t.tMod == TableModel::RedealReturned) play.ChangeFaceMode(t.PicID, kFaceUp);
        journal.StepBack(1);
    }
    return true;
}

bool Game::Redo(short& speed)
{
    return journal().RedoPossible() && redoStep(speed, false);
}

bool Game::redoStep(short& speed, bool checkRules)
{
    TableModel& play = table();
    const TableLayout& layout = *m_layout;
    Journal& journal = *m_journal;
    const std::vector<Transaction> step = journal.RedoStep();
    for (const Transaction& t : step) {
        const Transaction& before = journal.Trans(journal.GetTransID());
        if (before.Multi == 1) groupSpeed(speed);
        if (!FitsTable(play, layout, t)) {
            journal.MarkDamaged(false);
            return false;
        }
        if (checkRules) {
            if (!RulesAllow(play, layout, t, before, m_replayRedeals)) {
                journal.MarkDamaged(true);
                return false;
            }
            if (t.tMod == TableModel::RedealReturned && before.Multi != 1) ++m_replayRedeals;
        }
        if (speed > kSoundSpeed) emit CardRedone();
        if (!play.MoveCard(t.PicID, t.DCell, t.DPile, t.DPos, TableModel::JournalMove, speed,
                           t.mCards, kFaceUp)) {
            journal.MarkDamaged(false);
            return false;
        }
        journal.StepForward(1);
        if (t.tMod == TableModel::UncoveredTurned)
            play.ChangeFaceMode(play.GetPicID(t.SCell, t.SPile, t.SPos - 1), kFaceUp);
        else if (t.tMod == TableModel::StockDealt) play.ChangeFaceMode(t.PicID, kFaceUp);
        else if (t.tMod == TableModel::RedealReturned) play.ChangeFaceMode(t.PicID, kFaceDown);
    }
    // A journal that ends inside a group stops there.
    return !step.empty() && step.back().Multi != 1;
}

void Game::UndoAll(short& speed)
{
    while (journal().UndoPossible())
        if (!Undo(speed)) return;
}

void Game::RedoAll(short& speed)
{
    while (journal().RedoPossible())
        if (!Redo(speed)) return;
}

bool Game::ReplayAll()
{
    Journal& journal = *m_journal;
    short speed = 0;
    m_replayRedeals = 0;
    while (journal.RedoPossible())
        if (!redoStep(speed, true)) break;
    return !journal.Damaged() && journal.GetTransID() == journal.GetTransTop();
}

void Game::MoveTo(short newTid)
{
    const Journal& journal = *m_journal;
    if (newTid > journal.GetTransTop() || newTid < 0 || newTid == journal.GetTransID()) return;
    // Whole steps only: the target inside a group stops on its far boundary.
    if (newTid < journal.GetTransID()) {
        while (journal.GetTransID() > newTid) {
            short speed = 0;
            if (!Undo(speed)) return;
        }
    } else {
        while (journal.GetTransID() < newTid) {
            short speed = 0;
            if (!Redo(speed)) return;
        }
    }
}
