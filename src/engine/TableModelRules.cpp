// The move rules: card order, runs, where a card may be put and picked up.
#include "engine/TableModel.h"

#include "engine/TableLayout.h"

namespace {

constexpr int kAnyCardOrder = 10;
constexpr int kAnyCardSpace = 13;

struct OrderRule {
    int iNum;       // 1 up, -1 down, 0 either
    int colorSuit;  // 1 same suit, 2 other colour, 3 any, 4 different suit, 5 same colour
};

// Order codes 0..15 (10, any card, is handled before the table is read).
constexpr OrderRule kOrderRules[16] = {
    {1, 1},  {1, 2},  {1, 5},  {1, 4},  {1, 3},   // up
    {-1, 1}, {-1, 2}, {-1, 5}, {-1, 4}, {-1, 3},  // down
    {0, 0},                                      // any card
    {0, 1},  {0, 2},  {0, 5},  {0, 4},  {0, 3},   // up or down
};

}  // namespace

// The rank step and the suit condition of two card records.
inline bool TableModel::fits(const Card& lo, const Card& up, int iNum, int colorSuit, bool wrap)
{
    const int l = lo.Num;
    const int u = up.Num;
    bool stepFits = false;
    switch (iNum) {
    case -1: stepFits = u == l - 1 || (wrap && l == 0 && u == 12); break;
    case 1: stepFits = u == l + 1 || (wrap && l == 12 && u == 0); break;
    case 0:
        stepFits = u == l + 1 || l == u + 1 || (wrap && ((l == 12 && u == 0) || (l == 0 && u == 12)));
        break;
    default: return false;
    }
    if (!stepFits) return false;
    switch (colorSuit) {
    case 1: return up.Suit == lo.Suit;
    case 2: return ((up.Suit ^ lo.Suit) & 1) != 0;  // the colour is the suit's low bit
    case 4: return up.Suit != lo.Suit;
    case 5: return ((up.Suit ^ lo.Suit) & 1) == 0;
    default: return true;
    }
}

bool TableModel::OrderFits(short lower, short upper, int order, bool wrap) const
{
    if (order == kAnyCardOrder) return true;
    if (order < 0 || order > 15) return false;
    const OrderRule& rule = kOrderRules[order];
    return fits(card(lower), card(upper), rule.iNum, rule.colorSuit, wrap);
}

bool TableModel::CheckNum(short lower, short upper, int iNum, int colorSuit, bool wrap) const
{
    return fits(card(lower), card(upper), iNum, colorSuit, wrap);
}

bool TableModel::IsRun(short picID, short n) const
{
    const TableLayout& games = *m_layout;
    const int order = games.MultiOrder();
    const bool wrap = games.AK(area::Tableau) != 0;
    const short pile = Pile(picID);
    const short from = Pos(picID);
    for (short q = from; q <= from + n - 1; ++q) {
        if (!OrderFits(GetPicID(area::Tableau, pile, q), GetPicID(area::Tableau, pile, q + 1),
                       order, wrap))
            return false;
    }
    return true;
}

bool TableModel::TableauAccepts(short picID, short pile) const
{
    const TableLayout& games = *m_layout;
    const short top = GetTop(area::Tableau, pile);
    if (top < 0) return Num(picID) == games.EmptyNum() || games.EmptyNum() == kAnyCardSpace;
    if (Cell(picID) == area::Tableau && Pile(picID) == pile) return false;
    return OrderFits(GetPicID(area::Tableau, pile, top), picID, games.Order(area::Tableau),
                     games.AK(area::Tableau) != 0);
}

bool TableModel::FoundationAccepts(short picID, short pile) const
{
    return foundationTakes(picID, pile, m_layout->Order(area::Foundation));
}

bool TableModel::foundationTakes(short picID, short pile, int order) const
{
    const short top = GetTop(area::Foundation, pile);
    if (top < 0) return Num(picID) == m_baseCard;
    if (top >= 12) return false;
    return OrderFits(GetPicID(area::Foundation, pile, top), picID, order, true);
}

short TableModel::PickUpCarried(short picID) const
{
    if (!validCard(picID) || FaceMode(picID) == 0) return -1;
    const TablePlace place = CardPlace(picID);
    const short top = GetTop(place.Cell, place.Pile);
    switch (place.Cell) {
    case area::Tableau: {
        if (place.Pos == top) return 0;
        const short n = top - place.Pos;
        return m_layout->MultiMove() && IsRun(picID, n) ? n : -1;
    }
    case area::Waste:
    case area::Foundation:
        // Foundation cards lie exactly on each other: only the top one can be touched.
        return place.Pos == top ? 0 : -1;
    default:
        return -1;
    }
}
