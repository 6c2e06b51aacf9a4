/*
 * Stores the measurements and rules of the table areas and computes from them where a card lies.
 * The setters overwrite their own area's record and some game-wide values and leave the rest
 * alone, so values of an earlier game stay until the matching setter runs. localX and localY work
 * in the layout's own coordinates; GetCordX and GetCordY shift the result to the table view and
 * hold it within 16 bits.
 */
#include "engine/TableLayout.h"

#include "engine/Twips.h"

#include <algorithm>
#include <cmath>

namespace {

// Table values are 16-bit; a result that would not fit is held at the limit.
short toInt16(int value) { return static_cast<short>(std::clamp(value, -32768, 32767)); }

// A deep stock or waste steps up and to the left: round(sqrt(pos)) div 2
// steps. The square root of a whole number never ends in exactly one half.
int stackSteps(int pos)
{
    // Positions 0 to 2 take no step, 3 to 12 one step and 13 to 30 two. For 13, the root 3.61
    // rounds to 4, and half of that is 2. A negative position counts as 0.
    return int(std::floor(std::sqrt(double(std::max(pos, 0))) + 0.5)) / 2;
}

}  // namespace

void TableLayout::placePiles(AreaRecord& a, short startX, short startY, short pileWidth,
                        short posWidth, short div, short divWidth, int pileOrder)
{
    a.startX = startX;
    a.startY = startY;
    a.pileWidth = pileWidth;
    a.posWidth = posWidth;
    a.div = div;
    a.divWidth = divWidth;
    a.pileOrder = pileOrder;
}

// The empty-pile value stored here is only the starting one, as SetEmptyNum can replace it later.
// A cMultiOrder of 0 makes MultiOrder() fall back to the tableau order.
void TableLayout::Home(short piles, int order, short cards, short ak, short emptyNum, short multiMove,
                  short startX, short startY, short pileWidth, short posWidth, short div,
                  short divWidth, int pileOrder, int cHomeType, int cMultiOrder, int suitType,
                  short cCardsOpen)
{
    AreaRecord& a = m_areas[area::Tableau];
    a.piles = piles;
    a.order = order;
    a.cards = cards;
    a.ak = ak;
    m_emptyNum = emptyNum;
    m_multiMove = multiMove;
    placePiles(a, startX, startY, pileWidth, posWidth, div, divWidth, pileOrder);
    m_homeType = cHomeType;
    m_multiOrder = cMultiOrder;
    m_suitType = suitType;
    m_cardsOpen = cCardsOpen;
}

void TableLayout::Stock(short piles, int stockMove, short startX, short startY, short posWidth,
                   short stockNum, int stockType)
{
    AreaRecord& a = m_areas[area::Stock];
    a.piles = piles;
    m_stockMove = stockMove;
    a.startX = startX;
    a.startY = startY;
    a.posWidth = posWidth;
    m_stockNum = stockNum;
    m_stockType = stockType;
}

void TableLayout::Waste(short piles, short startX, short startY, short pileWidth, short cards,
                   short posWidth)
{
    AreaRecord& a = m_areas[area::Waste];
    a.piles = piles;
    a.startX = startX;
    a.startY = startY;
    a.pileWidth = pileWidth;
    a.cards = cards;
    a.posWidth = posWidth;
}

void TableLayout::Goal(short piles, int order, short cards, int goalType, short ak, short startX,
                  short startY, short pileWidth, short posWidth, short div, short divWidth,
                  int pileOrder)
{
    AreaRecord& a = m_areas[area::Foundation];
    a.piles = piles;
    a.order = order;
    a.cards = cards;
    m_goalType = goalType;
    a.ak = ak;
    placePiles(a, startX, startY, pileWidth, posWidth, div, divWidth, pileOrder);
}

void TableLayout::Res(short piles, short cards, short startX, short startY, short pileWidth,
                 short posWidth, short div, short divWidth, int pileOrder, short cResNum)
{
    AreaRecord& a = m_areas[area::Reserve];
    a.piles = piles;
    a.cards = cards;
    placePiles(a, startX, startY, pileWidth, posWidth, div, divWidth, pileOrder);
    m_resNum = cResNum;
}

void TableLayout::Ext(short baseX, short baseY, short cards, short cRedeals, const QString& tag,
                 short cDisAutoPlay, short goalDiv)
{
    m_baseX = baseX;
    m_baseY = baseY;
    m_totalCards = cards;
    m_redeals = cRedeals;
    m_tag = tag;
    m_disAutoPlay = cDisAutoPlay;
    m_goalDiv = goalDiv;
}

int TableLayout::localX(int cell, int pile, int pos) const
{
    const AreaRecord& a = record(cell);
    if (cell == area::Stock || cell == area::Waste) return a.startX - stackSteps(pos) * a.posWidth;
    // div is the number of piles in a row: with div 4, pile 5 stands in column 1 of row 1. A div
    // of 0 puts all piles in one row and also avoids dividing by zero.
    const int column = a.div > 0 ? pile % a.div : pile;
    return column * a.pileWidth + a.startX;
}

int TableLayout::localY(int cell, int pile, int pos, int closed) const
{
    const AreaRecord& a = record(cell);
    if (cell == area::Stock || cell == area::Waste) return a.startY - stackSteps(pos) * a.posWidth;
    const int row = a.div > 0 ? pile / a.div : 0;
    if (cell != area::Tableau) closed = 0;
    if (closed <= 0) return pos * a.posWidth + a.startY + row * a.divWidth;
    // Face-down cards take 60 twips each and the others the full step. With 3 closed cards and a
    // step of 300, position 5 lies 2 * 300 + 3 * 60 = 780 below the start of its row. This expects
    // closed to be no greater than pos.
    return (pos - closed) * a.posWidth + a.startY + kClosedCardStep * closed + row * a.divWidth;
}

short TableLayout::GetCordX(int cell, int pile, int pos) const
{
    // The table is centred: (screen - BaseX) / 2 + x, rounded halves to even.
    const int x = toInt16(localX(cell, pile, pos));
    // Doubling x first leaves a single halving, and so a single rounding. With a screen of 11550,
    // a base of 11001 and x = 100, the sum is 749 and the result 374.
    return toInt16(HalfRoundedToEven(m_screenWidth - m_baseX + 2 * x));
}

short TableLayout::GetCordY(int cell, int pile, int pos, int closedCards) const
{
    // The local value is limited before the offsets are added, and the sum, formed as an int, is
    // limited again.
    return toInt16(m_baseY + toInt16(localY(cell, pile, pos, closedCards)) + 360);
}
