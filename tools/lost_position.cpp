// Writes the game file of a winnable "Klondike" deal played by a simple
// greedy player until it is stuck where the solver finds no winning line
// any more, and prints the deal's number. Built and run by
// tools/screenshot_hint.sh against the core and test-support libraries.
//
//   lost_position OUTPUT.qv0
#include "core/App.h"
#include "core/Game.h"
#include "engine/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "solver/DealPosition.h"
#include "solver/Solver.h"
#include "solver/TablePosition.h"
#include "support/GreedyPlayer.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"
#include "support/TestHome.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lost_position OUTPUT.qv0\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    TestHome home;
    QGuiApplication application(argc, argv);
    TableFixture table;
    SetupCatalogue();
    OptionSettings::AutoPlay.Save(1);
    for (int number = 1; number <= 400; ++number) {
        if (!app::game().PlayNumber(QStringLiteral("Klondike"), number)) return 1;
        const solver::Rules rules = solver::RulesOf(app::definitions().Definition(), true);
        if (solver::Solve(rules, solver::DealtPosition(app::definitions().Definition(), number)).verdict
            != solver::Verdict::Winnable)
            continue;
        if (PlayGreedily(3000, [] { return app::table().CardsHome() == 52; })) continue;
        const solver::Position stuck = solver::PositionOfTable(app::table(), app::layout());
        if (solver::Solve(rules, stuck, solver::Limits{5.0}).verdict != solver::Verdict::NotWinnable) continue;
        if (!app::journal().SavetoFile(output)) return 1;
        std::printf("%d\n", number);
        return 0;
    }
    std::fprintf(stderr, "the greedy player lost no winnable deal of the first 400\n");
    return 1;
}
