// The deal: shuffle, cards and sprites, base cards, markers, stock, tableau.
#include "engine/TableModel.h"

#include "core/App.h"
#include "engine/GameNumber.h"
#include "appearance/BackgroundSettings.h"
#include "engine/Twips.h"
#include "engine/Shuffle.h"
#include "engine/TableLayout.h"
#include "platform/Pictures.h"

#include <algorithm>

namespace {
constexpr int kAnyCard = 13;          // space-filling code: any card fills an empty pile
constexpr int kAnyPlaceMarker = 14;   // marker of a place that takes any card
constexpr short kDealSpeed = 2;
}  // namespace

bool TableModel::Init(const QVariant& gameNo)
{
    if (!CheckGameNumber(gameNo)) return false;
    const std::optional<double> number = GameNumberValue(gameNo);
    if (m_totalCards > 0) ClearAll();

    m_gameNo = gameNo;
    m_totalCards = std::clamp<short>(app::layout().TotalCards(), 0, kMaxCards);
    m_backPicture = BackgroundSettings::GetDeckIndex();
    resetTable();

    ShuffleDeck(*number, m_totalCards, m_shuffled);
    makeCards(m_shuffled);
    dealBaseCards();
    showMarkers();
    fillStock();
    m_listener->Dealing();
    dealTableau();
    return true;
}

void TableModel::resetTable()
{
    const TableLayout& games = app::layout();
    const int n = m_totalCards;
    const int homePiles = games.Piles(area::Tableau);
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
    m_dragging = false;
    m_multiCount = 0;
}

void TableModel::makeCards(const std::vector<short>& shuffled)
{
    ITableSurface& surface = app::surface();
    const int suitType = app::layout().SuitType();
    for (short b = 0; b < m_totalCards; ++b) {
        const SpriteId sprite = CardSprite(b);
        if (b > 0) surface.CreateSprite(sprite);
        const short v = shuffled[b];
        Card& c = m_cards[b];
        c.Num = v % 13;
        c.Suit = suitType == 2 ? (v % 52) / 13 : suitType == 1 ? (v % 52) / 26 : 0;
        c.Suitpile = v / 13;
        c.FaceMode = 0;
        c.Face = c.Num + 13 * c.Suit + 1;
        surface.SetPicture(sprite, {PictureKind::Back, m_backPicture});
        surface.BringToFront(sprite);
    }
    const TableLayout& games = app::layout();
    m_rightMarkers = games.Piles(area::Foundation);
    m_homeMarkers = games.Piles(area::Tableau);
    m_resMarkers = games.Piles(area::Reserve);
    for (int i = 1; i <= m_rightMarkers; ++i) surface.CreateSprite({SpriteKind::Right, i});
    for (int i = 1; i <= m_homeMarkers; ++i) surface.CreateSprite({SpriteKind::Home, i});
    for (int i = 1; i <= m_resMarkers; ++i) surface.CreateSprite({SpriteKind::Res, i});
    app::pictures().FacesDone();
}

void TableModel::showMarker(SpriteId sprite, short cell, short pile, short pos, int markerId)
{
    const TableLayout& games = app::layout();
    ITableSurface& surface = app::surface();
    surface.SetPicture(sprite, {PictureKind::Marker, markerId});
    surface.MoveSprite(sprite, games.GetCordX(cell, pile, pos), games.GetCordY(cell, pile, pos));
    surface.SetVisible(sprite, true);
}

void TableModel::dealBaseCards()
{
    const TableLayout& games = app::layout();
    const short initial = games.Cards(area::Foundation);
    const int base = games.GoalType();
    if (base >= 0 && base <= 12) m_baseCard = short(base);
    if (initial > 0) {
        for (short id = 0; id < m_totalCards; ++id) {
            const Card& c = m_cards[id];
            if (c.Num == base && c.Suitpile < initial)
                PlaceCard(id, area::Foundation, c.Suitpile, 0, 0, -1, false);
        }
    }
    for (short p = 0; p < games.Piles(area::Foundation); ++p)
        showMarker(MarkerSprite(area::Foundation, p), area::Foundation, p, 0, base);
}

void TableModel::showMarkers()
{
    const TableLayout& games = app::layout();
    const int homeMarker = games.EmptyNum() == kAnyCard ? kAnyPlaceMarker : games.EmptyNum();
    for (short p = 0; p < games.Piles(area::Tableau); ++p)
        showMarker(MarkerSprite(area::Tableau, p), area::Tableau, p, 0, homeMarker);
    if (games.Piles(area::Waste) > 0)
        showMarker(MarkerSprite(area::Waste, 0), area::Waste, 0, 0, kAnyPlaceMarker);
    app::pictures().PlacesDone();
}

void TableModel::fillStock()
{
    showMarker(MarkerSprite(area::Stock, 0), area::Stock, 0, 0, app::layout().StockNum() + 14);
    for (short id = 0; id < m_totalCards; ++id) {
        if (m_cards[id].Cell == area::Foundation) continue;
        PlaceCard(id, area::Stock, 0, GetTop(area::Stock, 0) + 1, 0, 0, false);
    }
}

void TableModel::dealTableau()
{
    const short piles = app::layout().Piles(area::Tableau);
    for (short r = 0; r < piles; ++r) {
        for (short d = 0; d <= piles - 1 - r; ++d) {
            if (GetTop(area::Stock, 0) < 0) break;
            PlaceCard(GetTopPicID(area::Stock, 0), area::Tableau, r + d, r, kDealSpeed,
                      d == 0 ? -1 : 0, true);
        }
    }
    for (short p = 0; p < piles; ++p)
        if (GetTop(area::Tableau, p) >= 0) ChangeFaceMode(GetTopPicID(area::Tableau, p), -1);
}
