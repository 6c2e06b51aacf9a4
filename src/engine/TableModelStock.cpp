// The stock: dealing to the waste, the redeal and the stock place marker.
#include "engine/TableModel.h"

#include "core/App.h"
#include "core/Game.h"
#include "engine/TableLayout.h"

namespace {
constexpr int kNoRedealMarker = 15;
constexpr int kRedealMarker = 16;
constexpr short kRedealPossible = 2;
constexpr short kRedealsUsedUp = 1;
}  // namespace

void TableModel::StockDeal()
{
    if (GetTop(area::Stock, 0) < 0) return;
    MoveCard(GetTopPicID(area::Stock, 0), area::Waste, 0, GetTop(area::Waste, 0) + 1, StockDealt,
             1, 0, -1);
}

void TableModel::PressStockPlace()
{
    const Game& session = app::game();
    const TableLayout& games = app::layout();
    if (!session.Game_Running() || games.StockNum() != kRedealPossible) return;
    if (games.Redeals() == -1 || session.RedealsComp() < games.Redeals()) RedealWS();
}

void TableModel::RedealWS()
{
    Game& session = app::game();
    const short count = GetTop(area::Waste, 0) + 1;
    // The whole redeal is one step: it is made completely or not at all.
    if (!m_listener->MayMove(count)) return;
    session.SetRedealsComp(session.RedealsComp() + 1);
    m_listener->GroupStarted();
    for (short i = 0; i < count; ++i) {
        if (GetTop(area::Waste, 0) < 0) break;
        MoveCard(GetTopPicID(area::Waste, 0), area::Stock, 0, GetTop(area::Stock, 0) + 1,
                 RedealReturned, 2, 0, 0);
    }
    m_listener->GroupEnded();
    if (session.RedealsComp() == app::layout().Redeals()) {
        app::surface().SetPicture(MarkerSprite(area::Stock, 0), {PictureKind::Marker, kNoRedealMarker});
        app::layout().SetStockNum(kRedealsUsedUp);
    }
}

void TableModel::UpdateStockMarker()
{
    if (!app::game().Game_Running() || app::layout().StockNum() != kRedealPossible) return;
    const bool bothEmpty = GetTop(area::Stock, 0) < 0 && GetTop(area::Waste, 0) < 0;
    app::surface().SetPicture(MarkerSprite(area::Stock, 0),
                              {PictureKind::Marker, bothEmpty ? kNoRedealMarker : kRedealMarker});
}
