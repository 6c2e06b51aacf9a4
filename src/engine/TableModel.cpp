// The table model: piles, card records, placing and moving cards.
#include "engine/TableModel.h"

#include "engine/TableLayout.h"

#include <algorithm>


// ---- PileGrid ---------------------------------------------------------------

void TableModel::PileGrid::Reset(int piles, int positions)
{
    m_piles = piles;
    m_positions = positions;
    // Each slot starts at -1, the mark for no card. Position q of pile p lies at p * positions +
    // q.
    m_slots.assign(std::size_t(piles) * positions, -1);
}

// The pile is not checked here, so callers pass one that pileExists has accepted. A position past
// the end of the row is fine, since the grid grows first.
void TableModel::PileGrid::Set(int pile, int pos, short picID)
{
    GrowPile(pos);
    m_slots[std::size_t(pile) * m_positions + pos] = picID;
}

// All piles share one row width, so growing for one pile widens every pile and shifts the slots.
// From 14 to 15 positions, pile 2 position 3 moves from index 31 to 33, which is why the cards are
// copied one by one.
void TableModel::PileGrid::GrowPile(int pos)
{
    if (pos < m_positions) return;
    const int grown = pos + 1;
    std::vector<short> wider(std::size_t(m_piles) * grown, -1);
    for (int p = 0; p < m_piles; ++p)
        for (int q = 0; q < m_positions; ++q)
            wider[std::size_t(p) * grown + q] = m_slots[std::size_t(p) * m_positions + q];
    m_slots.swap(wider);
    m_positions = grown;
}

// ---- Read accessors ---------------------------------------------------------

TableModel::TableModel(const TableLayout& layout) : m_layout(&layout)
{
    // An empty pile has top -1, so top + 1 serves both as the number of cards and as the next free
    // position.
    for (auto& cell : m_tops) cell.fill(-1);
}

TablePlace TableModel::CardPlace(short picID) const
{
    const Card& c = card(picID);
    return {c.Cell, c.Pile, c.Pos};
}

short TableModel::ClosedCards(short pile) const
{
    short closed = 0;
    const short top = GetTop(area::Tableau, pile);
    for (short pos = 0; pos <= top; ++pos) {
        const short id = GetPicID(area::Tableau, pile, pos);
        if (id >= 0 && m_cards[id].FaceMode == 0) ++closed;
    }
    return closed;
}

// The card at pos itself is not counted. The limit of top + 1 lets a caller ask about a place
// above the pile: with top 4, any pos from 5 up counts positions 0 to 4.
short TableModel::ClosedBelow(short pile, short pos) const
{
    short closed = 0;
    const short below = std::min<short>(pos, GetTop(area::Tableau, pile) + 1);
    for (short p = 0; p < below; ++p) {
        const short id = GetPicID(area::Tableau, pile, p);
        if (id >= 0 && m_cards[id].FaceMode == 0) ++closed;
    }
    return closed;
}

short TableModel::GetCordX(short cell, short pile, short pos) const
{
    return m_layout->GetCordX(cell, pile, pos);
}

short TableModel::GetCordY(short cell, short pile, short pos) const
{
    return m_layout->GetCordY(cell, pile, pos, cell == area::Tableau ? ClosedBelow(pile, pos) : 0);
}

short TableModel::CardsHome() const
{
    short total = 0;
    // An empty or absent pile has top -1 and adds 0, so the loop may run past the piles this table
    // has.
    for (short pile = 0; pile < 8; ++pile) total += GetTop(area::Foundation, pile) + 1;
    return total;
}

bool TableModel::pileExists(short cell, short pile) const
{
    // The pile must fit both the fixed width of m_tops and the piles the grid was reset to. After
    // ClearAll the grids have no piles, so nothing exists.
    return cell >= 0 && cell < area::Count && pile >= 0 && pile < kMaxPiles
           && pile < m_grid[cell].Piles();
}

// ---- Changing the table -------------------------------------------------------

void TableModel::ChangeFaceMode(short picID, short fMode)
{
    if (!validCard(picID)) return;
    m_cards[picID].FaceMode = fMode;
    drawing().CardTurned(picID);
}

void TableModel::ClearAll()
{
    // The drawing is told while the card records are still there to be read.
    drawing().Clearing();
    for (auto& grid : m_grid) grid.Reset(0, 0);
    for (auto& cell : m_tops) cell.fill(-1);
    m_cards.clear();
    m_totalCards = 0;
    m_baseCard = 0;
    m_redealsMade = 0;
}

// Example: a card at position 3 of a pile with top 5 must bring exactly 2 cards, and an empty
// destination takes it only at position 0. The order and colour rules are not checked here;
// callers ask TableauAccepts or FoundationAccepts.
bool TableModel::movePossible(short picID, short dCell, short dPile, short dPos, short mCards) const
{
    if (!validCard(picID) || !pileExists(dCell, dPile)) return false;
    const Card& c = m_cards[picID];
    if (!pileExists(c.Cell, c.Pile)) return false;
    if (c.Cell == dCell && c.Pile == dPile) return false;
    // The card leaves with everything above it and lands on top of the destination.
    return mCards >= 0 && c.Pos + mCards == GetTop(c.Cell, c.Pile)
           && dPos == GetTop(dCell, dPile) + 1;
}

bool TableModel::MoveCard(short picID, short dCell, short dPile, short dPos, std::int32_t tMod,
                     short speed, short mCards, short dFace)
{
    // Top 12 means 13 cards, positions 0 to 12. This holds for journal steps too.
    if (dCell == area::Foundation && GetTop(area::Foundation, dPile) == 12) return false;
    if (!movePossible(picID, dCell, dPile, dPos, mCards)) return false;
    // A move the game cannot keep is not made at all.
    if (tMod != JournalMove && !listener().MayMove(1)) return false;

    // The source is copied now because PlaceCard overwrites the card's own record, while the
    // listener and the loop for the carried cards still need the old place.
    const TablePlace source = CardPlace(picID);
    if (tMod != JournalMove && source.Cell == area::Tableau && source.Pos > 0) {
        const short below = GetPicID(source.Cell, source.Pile, source.Pos - 1);
        if (FaceMode(below) == 0) {
            ChangeFaceMode(below, -1);
            // The changed kind lets the listener record that this move also turned a card up.
            tMod = UncoveredTurned;
        }
    }
    if (tMod == JournalMove && speed <= 0) ShowAtOnce();
    if (tMod != JournalMove)
        listener().Moved({picID, source.Cell, source.Pile, source.Pos, dCell, dPile, dPos, mCards, tMod, 0});

    PlaceCard(picID, dCell, dPile, dPos, speed, dFace, true);
    // Carried cards are found by their old positions, not by the top, since the lowest card has
    // already left. With source position 3, two carried cards and dPos 6, positions 4 and 5 go to
    // 7 and 8.
    for (short i = 1; i <= mCards; ++i) {
        const short carried = GetPicID(source.Cell, source.Pile, source.Pos + i);
        PlaceCard(carried, dCell, dPile, dPos + i, 0, dFace, true);
    }

    // A card sent home here comes back through MoveCard, so a chain of automatic moves runs as
    // nested calls until no card goes. After a redeal step or a journal step no chain starts.
    if (tMod != RedealReturned && tMod != JournalMove) AutoMoveCheck();
    if (listener().GameRunning()) winCheck();
    return true;
}

// Places a card without asking the move rules or telling the listener; the deal uses it directly.
// The record changes before the drawing hears of it, so the drawing can read the new place.
void TableModel::PlaceCard(short picID, short cell, short pile, short pos, short speed, short fMode,
                      bool remove)
{
    if (!validCard(picID) || !pileExists(cell, pile) || pos < 0) return;
    recordPlace(picID, cell, pile, pos, fMode, remove);
    drawing().CardPlaced(picID, speed);
}

void TableModel::recordPlace(short picID, short cell, short pile, short pos, short fMode, bool remove)
{
    Card& c = m_cards[picID];
    // A card not yet dealt has Cell -1, so there is no old place to clear.
    if (remove && pileExists(c.Cell, c.Pile)) {
        m_grid[c.Cell].Set(c.Pile, c.Pos, -1);
        m_tops[c.Cell][c.Pile] -= 1;
    }
    m_grid[cell].Set(pile, pos, picID);
    // The top is counted up, not set to pos, so it stays right only if pos is the old top + 1. In
    // a move of several cards the source top falls by one per card: from 5 to 2 when three leave.
    m_tops[cell][pile] += 1;
    c.Cell = cell;
    c.Pile = pile;
    c.Pos = pos;
    c.FaceMode = fMode;
}

void TableModel::winCheck()
{
    // Nested moves each end with this check; only the first that finds every
    // card home tells, even if the game then goes on running.
    if (m_finishOpened || m_totalCards == 0) return;
    if (CardsHome() != m_totalCards) return;
    // The flag is set before the call, so moves made from within AllHome cannot report the win
    // again. It is cleared only by the next deal.
    m_finishOpened = true;
    listener().AllHome();
}
