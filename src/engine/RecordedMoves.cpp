// Checks of recorded moves: do they fit the table, do the rules allow them.
// The table model's own rules decide; a stock deal, a redeal and an
// automatic move are moves the game makes itself.
#include "engine/RecordedMoves.h"

#include "engine/TableAddress.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"

bool FitsTable(const TableModel& play, const TableLayout& layout, const Transaction& t)
{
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
    if (t.mCards < 0 || t.SPos + t.mCards != play.GetTop(t.SCell, t.SPile)) return false;
    // It lands on top of the destination; a foundation pile holds 13 cards.
    if (t.DPos != play.GetTop(t.DCell, t.DPile) + 1) return false;
    if (t.DCell == area::Foundation && t.DPos + t.mCards > 12) return false;
    // A move that turned an uncovered card had a tableau card beneath it.
    if (t.tMod == TableModel::UncoveredTurned && (t.SCell != area::Tableau || t.SPos < 1)) return false;
    return true;
}

bool RulesAllow(const TableModel& play, const TableLayout& layout, const Transaction& t,
                const Transaction& before, short redealsSoFar)
{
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
        return play.GetTop(area::Stock, 0) < 0 && play.StockMark() == TableModel::kRedealPossible
               && (layout.Redeals() == -1 || redealsSoFar < layout.Redeals());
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
