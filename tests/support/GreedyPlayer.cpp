/*
 * Tries one kind of action after another in a fixed order and starts again from the first after
 * each one that works. The helpers return whether they changed the table, which lets PlayGreedily
 * chain them with ||. The position itself lives in the app's table; only the count of fruitless
 * redeals is kept here.
 */
#include "support/GreedyPlayer.h"

#include "core/App.h"
#include "mainwindow/TableController.h"
#include "game/Game.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"

namespace {

TableModel& play() { return app::table(); }

constexpr short kPiles = 7;

// Double-clicks a face-up card; true when it went home.
bool sendCardHome(short picID)
{
    if (picID < 0 || play().FaceMode(picID) != -1) return false;
    // The double-click's own outcome is not used, so success is read from the count of cards home
    // before and after.
    const short before = app::table().CardsHome();
    app::tableController().DoubleClick(picID);
    return app::table().CardsHome() > before;
}

bool anyCardHome()
{
    if (play().GetTop(area::Waste, 0) >= 0 && sendCardHome(play().GetTopPicID(area::Waste, 0))) return true;
    for (short p = 0; p < kPiles; ++p)
        if (play().GetTop(area::Tableau, p) >= 0 && sendCardHome(play().GetTopPicID(area::Tableau, p)))
            return true;
    return false;
}

// Lays the waste's top card on the first tableau pile that takes it.
bool wasteToTableau()
{
    if (play().GetTop(area::Waste, 0) < 0) return false;
    const short card = play().GetTopPicID(area::Waste, 0);
    for (short p = 0; p < kPiles; ++p)
        if (play().TableauAccepts(card, p))
            return play().MoveCard(card, area::Tableau, p, play().GetTop(area::Tableau, p) + 1,
                                   TableModel::PlainMove, 0, 0, -1);
    return false;
}

// Moves a pile's face-up run elsewhere when that uncovers a face-down card.
bool uncoverATableauCard()
{
    for (short p = 0; p < kPiles; ++p) {
        const short top = play().GetTop(area::Tableau, p);
        // Walks down to the lowest card of the face-up run. With cards 0 and 1 face down and 2 to
        // 4 face up, base ends at 2. A base of 0 or less means an empty pile or nothing beneath to
        // uncover; skipping those also keeps a run from wandering between empty piles.
        short base = top;
        while (base > 0 && play().FaceMode(play().GetPicID(area::Tableau, p, base - 1)) == -1) --base;
        if (base <= 0) continue;
        const short card = play().GetPicID(area::Tableau, p, base);
        const short carried = play().PickUpCarried(card);
        if (carried < 0) continue;
        for (short q = 0; q < kPiles; ++q)
            if (q != p && play().TableauAccepts(card, q))
                return play().MoveCard(card, area::Tableau, q, play().GetTop(area::Tableau, q) + 1,
                                       TableModel::PlainMove, 0, carried, -1);
    }
    return false;
}

}  // namespace

bool PlayGreedily(int maxActions, const std::function<bool()>& done, bool sendHome)
{
    const Game& session = app::game();
    int redealsWithoutProgress = 0;
    for (int action = 0; action < maxActions; ++action) {
        if (done()) return true;
        if (!session.Game_Running()) return false;
        if ((sendHome && anyCardHome()) || wasteToTableau() || uncoverATableauCard()) {
            redealsWithoutProgress = 0;
        } else if (play().GetTop(area::Stock, 0) >= 0) {
            // Dealing does not reset the count, so only a real move earns further redeals.
            play().StockDeal();
        } else if (play().GetTop(area::Waste, 0) >= 0 && ++redealsWithoutProgress <= 2) {
            // Two redeals without a move between them are allowed; the third attempt ends the game
            // as stuck.
            app::tableController().PressStockPlace();
        } else {
            return false;
        }
    }
    // The last action may have met the goal, so it is asked once more.
    return done();
}
