// Writes the game file of a "Klondike" deal played by a simple greedy
// player until one card is left out of the foundations, lying alone on a
// tableau pile, and prints "NUMBER PILE" for it. Built and run by
// tools/screenshot_finish.sh against the core and test-support libraries.
//
//   one_move_from_win OUTPUT.qv0
#include "core/App.h"
#include "core/Game.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "support/GreedyPlayer.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"
#include "support/TestHome.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

constexpr short kPiles = 7;

// The tableau pile holding the one card left, or -1.
short lastCardPile()
{
    const TableModel& play = app::table();
    if (app::table().CardsHome() != 51) return -1;
    for (short p = 0; p < kPiles; ++p)
        if (play.GetTop(area::Tableau, p) == 0 && play.FaceMode(play.GetTopPicID(area::Tableau, p)) == -1)
            return p;
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: one_move_from_win OUTPUT.qv0\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    TestHome home;
    QGuiApplication application(argc, argv);
    TableFixture table;
    SetupCatalogue();
    OptionSettings::AutoPlay.Save(0);
    for (int number = 1; number <= 400; ++number) {
        if (!app::game().PlayNumber(QStringLiteral("Klondike"), number)) return 1;
        if (!PlayGreedily(3000, [] { return lastCardPile() >= 0; }, true)) continue;
        const short pile = lastCardPile();
        if (!app::journal().SavetoFile(output)) return 1;
        std::printf("%d %d\n", number, pile);
        return 0;
    }
    std::fprintf(stderr, "no deal of the first 400 came within one card of the win\n");
    return 1;
}
