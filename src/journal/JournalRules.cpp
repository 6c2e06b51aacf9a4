// The journal: whether a recorded move is one the game's rules allow from
// the table as it stands, so that a game file cannot make a move the
// player could not have made. The table model's own rules decide; a stock
// deal, a redeal and an automatic move are moves the game makes itself.
#include "journal/Journal.h"

#include "core/App.h"
#include "engine/TableAddress.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"

namespace {
constexpr short kRedealPossible = 2;
}

bool Journal::allowedByRules(const Transaction& t) const
{
    const TableModel& play = app::table();
    const TableLayout& layout = app::layout();
    const Transaction& before = m_trans[m_transID];
    const bool insideRedeal = before.Multi == 1;

    switch (t.tMod) {
    case TableModel::StockDealt:
        // The top stock card, face down, turned onto the waste: one per press.
        return !insideRedeal && t.Multi == 0 && t.SCell == area::Stock && t.DCell == area::Waste
               && t.mCards == 0 && play.FaceMode(t.PicID) == 0;
    case TableModel::RedealReturned: {
        // The whole waste goes back to the empty stock, top card first, as
        // one group that ends with the last card.
        if (t.SCell != area::Waste || t.DCell != area::Stock || t.mCards != 0) return false;
        if ((t.Multi == 1) != (t.SPos > 0)) return false;
        if (insideRedeal) return before.tMod == TableModel::RedealReturned;
        return play.GetTop(area::Stock, 0) < 0 && layout.StockNum() == kRedealPossible
               && (layout.Redeals() == -1 || m_replayRedeals < layout.Redeals());
    }
    case TableModel::PlainMove:
    case TableModel::UncoveredTurned:
        break;
    default:
        return false;
    }

    // A player's move or an automatic one: never part of a group.
    if (insideRedeal || t.Multi != 0) return false;
    if (t.SCell != area::Tableau && t.SCell != area::Waste && t.SCell != area::Foundation) return false;
    // A move off the tableau turns the face-down card it uncovers, and only then.
    const bool uncovers = t.SCell == area::Tableau && t.SPos > 0
                          && play.FaceMode(play.GetPicID(t.SCell, t.SPile, t.SPos - 1)) == 0;
    if (uncovers != (t.tMod == TableModel::UncoveredTurned)) return false;

    switch (t.DCell) {
    case area::Tableau:
        return play.PickUpCarried(t.PicID) == t.mCards && play.TableauAccepts(t.PicID, t.DPile);
    case area::Foundation:
        // One card, the top of its pile (automatic moves take it as it lies).
        return t.mCards == 0 && t.SPos == play.GetTop(t.SCell, t.SPile)
               && play.FoundationAccepts(t.PicID, t.DPile);
    default:
        return false;
    }
}
