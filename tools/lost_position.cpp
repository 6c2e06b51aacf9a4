// Writes the game file of a winnable "Klondike" deal played by a simple
// greedy player until it is stuck where the solver finds no winning line
// any more, and prints the deal's number. Built and run by
// tools/screenshot_hint.sh against the core and test-support libraries.
//
//   lost_position OUTPUT.qv0
#include "DealSearch.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "solver/DealPosition.h"
#include "solver/Solver.h"
#include "solver/TablePosition.h"
#include "support/GreedyPlayer.h"

int main(int argc, char** argv)
{
    return SearchDeals(argc, argv, "lost_position OUTPUT.qv0", true,
                       "the greedy player lost no winnable deal of the first 400",
                       [](int number, const QString& output) {
        const solver::Rules rules = solver::RulesOf(app::definitions().Definition(), true);
        if (solver::Solve(rules, solver::DealtPosition(app::definitions().Definition(), number)).verdict
            != solver::Verdict::Winnable)
            return -1;
        if (PlayGreedily(3000, [] { return app::table().CardsHome() == 52; })) return -1;
        const solver::Position stuck = solver::PositionOfTable(app::table(), app::layout());
        if (solver::Solve(rules, stuck, solver::Limits{5.0}).verdict != solver::Verdict::NotWinnable) return -1;
        if (!app::game().SaveToFile(output)) return 1;
        std::printf("%d\n", number);
        return 0;
    });
}
