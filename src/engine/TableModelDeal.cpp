// The deal: shuffle, cards, base cards, stock, tableau.
#include "engine/TableModel.h"

#include "engine/GameNumber.h"
#include "engine/Twips.h"
#include "engine/Shuffle.h"
#include "engine/TableLayout.h"

#include <algorithm>

namespace {
// Animation steps for a card dealt to the tableau; base cards and stock cards are placed at speed
// 0.
constexpr short kDealSpeed = 2;
}  // namespace

bool TableModel::Init(const QVariant& gameNo)
{
    const std::optional<double> number = GameNumberValue(gameNo);
    if (!number) return false;
    if (m_totalCards > 0) ClearAll();

    m_gameNo = gameNo;
    // This comes before resetTable, which sizes the card records and piles by it, and before any
    // placing, since validCard checks against it.
    m_totalCards = std::clamp<short>(m_layout->TotalCards(), 0, kMaxCards);
    resetTable();

    ShuffleDeck(*number, m_totalCards, m_shuffled);
    makeCards(m_shuffled);
    drawing().CardsMade();
    // The order matters: the base cards go first, the stock takes all the rest, and the tableau is
    // then dealt from the stock.
    dealBaseCards();
    fillStock();
    listener().Dealing();
    dealTableau();
    return true;
}

void TableModel::resetTable()
{
    const TableLayout& games = *m_layout;
    const int n = m_totalCards;
    const int homePiles = games.Piles(area::Tableau);
    // For 52 cards on 7 piles, 52 / 7 + 13 is about 20.4, which gives a depth of 20 and 21
    // positions. A longer pile still fits, because Set grows the grid.
    const int homeDepth = homePiles > 0 ? RoundToInt(double(n) / homePiles + 13) : n + 13;
    m_grid[area::Tableau].Reset(homePiles + 1, homeDepth + 1);
    m_grid[area::Stock].Reset(2, n + 1);
    m_grid[area::Waste].Reset(games.Piles(area::Waste) > 0 ? 2 : 0, n + 1);
    m_grid[area::Foundation].Reset(5, 14);
    const int resPiles = games.Piles(area::Reserve);
    m_grid[area::Reserve].Reset(resPiles > 0 ? resPiles + 1 : 0, 14);
    for (auto& cell : m_tops) cell.fill(-1);
    m_cards.assign(n, Card{});
    m_baseCard = 0;
    m_finishOpened = false;
    m_stockMark = games.StockNum();
    m_redealsMade = 0;
}

// Example: value 30 has Num 4 and Suitpile 2. With suit type 2 its Suit is 2 and its Face 31; with
// type 1 they are 1 and 18; otherwise 0 and 5. Suitpile keeps the four sets of 13 apart even when
// suits are merged.
void TableModel::makeCards(const std::vector<short>& shuffled)
{
    const int suitType = m_layout->SuitType();
    for (short b = 0; b < m_totalCards; ++b) {
        const short v = shuffled[b];
        Card& c = m_cards[b];
        c.Num = v % 13;
        c.Suit = suitType == 2 ? (v % 52) / 13 : suitType == 1 ? (v % 52) / 26 : 0;
        c.Suitpile = v / 13;
        c.FaceMode = 0;
        c.Face = c.Num + 13 * c.Suit + 1;
    }
}

void TableModel::dealBaseCards()
{
    const TableLayout& games = *m_layout;
    const short initial = games.Cards(area::Foundation);
    const int base = games.GoalType();
    // A GoalType outside 0 to 12 leaves the base rank at 0 and matches no card below.
    if (base >= 0 && base <= 12) m_baseCard = short(base);
    if (initial > 0) {
        for (short id = 0; id < m_totalCards; ++id) {
            const Card& c = m_cards[id];
            if (c.Num == base && c.Suitpile < initial)
                PlaceCard(id, area::Foundation, c.Suitpile, 0, 0, -1, false);
        }
    }
}

// Cards go in by rising PicID, so the highest one left ends on top and is dealt first.
void TableModel::fillStock()
{
    for (short id = 0; id < m_totalCards; ++id) {
        if (m_cards[id].Cell == area::Foundation) continue;
        PlaceCard(id, area::Stock, 0, GetTop(area::Stock, 0) + 1, 0, 0, false);
    }
}

// Round r lays one card on each pile from r to the right, so pile p gets p + 1 cards: 28 on 7
// piles. The first card of a round is the last for its pile and lies face up.
void TableModel::dealTableau()
{
    const short piles = m_layout->Piles(area::Tableau);
    for (short r = 0; r < piles; ++r) {
        for (short d = 0; d <= piles - 1 - r; ++d) {
            if (GetTop(area::Stock, 0) < 0) break;
            PlaceCard(GetTopPicID(area::Stock, 0), area::Tableau, r + d, r, kDealSpeed,
                      d == 0 ? -1 : 0, true);
        }
    }
    // If the stock ran out early, some piles ended on a face-down card; this turns their tops up.
    for (short p = 0; p < piles; ++p)
        if (GetTop(area::Tableau, p) >= 0) ChangeFaceMode(GetTopPicID(area::Tableau, p), -1);
}
