// Writes the game file of a "Klondike" deal played by a simple greedy
// player until one card is left out of the foundations, lying alone on a
// tableau pile, and prints "NUMBER PILE" for it. Built and run by
// tools/screenshot_finish.sh against the core and test-support libraries.
//
//   one_move_from_win OUTPUT.qv0
#include "DealSearch.h"
#include "game/Game.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "support/GreedyPlayer.h"

namespace {

constexpr short kPiles = 7;

// The tableau pile holding the one card left, or -1.
short lastCardPile()
{
    const TableModel& play = app::table();
    if (play.CardsHome() != 51) return -1;
    for (short p = 0; p < kPiles; ++p)
        if (play.GetTop(area::Tableau, p) == 0 && play.FaceMode(play.GetTopPicID(area::Tableau, p)) == -1)
            return p;
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    return SearchDeals(argc, argv, "one_move_from_win OUTPUT.qv0", false,
                       "no deal of the first 400 came within one card of the win",
                       [](int number, const QString& output) {
        if (!PlayGreedily(3000, [] { return lastCardPile() >= 0; }, true)) return -1;
        const short pile = lastCardPile();
        if (!app::game().SaveToFile(output)) return 1;
        std::printf("%d %d\n", number, pile);
        return 0;
    });
}
