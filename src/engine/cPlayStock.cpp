// The stock: dealing to the waste, the redeal and the stock place marker.
#include "engine/cPlay.h"

#include "core/App.h"
#include "core/cGamePlay.h"
#include "engine/cGames.h"
#include "journal/cEngine.h"

namespace {
constexpr int kNoRedealMarker = 15;
constexpr int kRedealMarker = 16;
constexpr short kRedealPossible = 2;
// Once StockNum holds this value, PressStockPlace refuses further redeals and UpdateStockMarker
// leaves the marker alone.
constexpr short kRedealsUsedUp = 1;
}  // namespace

void cPlay::StockDeal()
{
    if (GetTop(area::Stock, 0) < 0) return;
    MoveCard(GetTopPicID(area::Stock, 0), area::Waste, 0, GetTop(area::Waste, 0) + 1, StockDealt,
             1, 0, -1);
}

void cPlay::PressStockPlace()
{
    const cGamePlay& session = app::GamePlay();
    const cGames& games = app::Games();
    if (!session.Game_Running() || games.StockNum() != kRedealPossible) return;
    // A limit of -1 means no limit; with a limit of 2, presses pass at counts 0 and 1 and are
    // refused at 2.
    if (games.Redeals() == -1 || session.RedealsComp() < games.Redeals()) RedealWS();
}

void cPlay::RedealWS()
{
    cGamePlay& session = app::GamePlay();
    cEngine& journal = app::Engine();
    const short count = GetTop(area::Waste, 0) + 1;
    // The whole redeal is one step: it is made completely or not at all.
    if (!journal.RoomForMoves(count)) return;
    session.SetRedealsComp(session.RedealsComp() + 1);
    journal.StartMulti();
    // Taking cards from the top turns the waste over: A, B, C from the bottom up become C, B, A in
    // the stock, so A is dealt first again.
    for (short i = 0; i < count; ++i) {
        if (GetTop(area::Waste, 0) < 0) break;
        MoveCard(GetTopPicID(area::Waste, 0), area::Stock, 0, GetTop(area::Stock, 0) + 1,
                 RedealReturned, 2, 0, 0);
    }
    journal.EndMulti();
    // The rising count does not meet a limit of -1, so an unlimited game stays open to redeals.
    if (session.RedealsComp() == app::Games().Redeals()) {
        app::Surface().SetPicture(MarkerSprite(area::Stock, 0), {PictureKind::Marker, kNoRedealMarker});
        app::Games().SetStockNum(kRedealsUsedUp);
    }
}

void cPlay::UpdateStockMarker()
{
    if (!app::GamePlay().Game_Running() || app::Games().StockNum() != kRedealPossible) return;
    // With both piles empty there is nothing to turn over, so the no-redeal marker shows even
    // while redeals remain.
    const bool bothEmpty = GetTop(area::Stock, 0) < 0 && GetTop(area::Waste, 0) < 0;
    app::Surface().SetPicture(MarkerSprite(area::Stock, 0),
                              {PictureKind::Marker, bothEmpty ? kNoRedealMarker : kRedealMarker});
}
