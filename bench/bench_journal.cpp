// Prints how long opening a game file of 30,000 moves takes (read, deal and
// redo at speed 0, headless), and how many undo and redo steps run per
// second at speed 0.
#include "BenchHome.h"
#include "core/App.h"
#include "mainwindow/TableController.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "engine/TableModel.h"
#include "storage/GameFile.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Numbers the standard games from 1 in list order, so the name at index 0 becomes game 1.
void setUpCatalogue()
{
    GameCatalogue& data = app::catalogue();
    data.InitCD(QStringLiteral("Quorrel"), QStringLiteral("6.0"), 5, QStringLiteral("quorrel.chm"),
                QStringLiteral("qv"));
    const QStringList names = Definitions::StandardGameNames();
    for (int i = 0; i < names.size(); ++i) data.SetGame(qint16(i + 1), names.at(i), false, 1);
}

// Deals through the stock and redeals until the journal holds `moves`.
void playStockCycles(int moves)
{
    TableModel& play = app::table();
    Journal& journal = app::journal();
    // With single deals and redeal groups of 24, a full cycle adds 48 moves, and 30,000 is exactly
    // 625 cycles. A target inside a redeal group would be overshot, and the equality check in main
    // would then fail.
    while (journal.GetTransID() < moves) {
        if (play.GetTop(area::Stock, 0) >= 0) play.StockDeal();
        else app::tableController().PressStockPlace();
    }
}

// Takes its own copy, so sorting leaves the caller's order alone. Five values give index 2, an
// even count gives the upper of the middle two, and the list must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    UseTemporaryHome(home);
    QGuiApplication application(argc, argv);
    app::Create(Services{});
    setUpCatalogue();
    OptionSettings::AutoPlay.Save(0);

    Game& session = app::game();
    Journal& journal = app::journal();
    session.PlayNumber(QStringLiteral("Klondike"), 1);
    const int moves = 30000;
    playStockCycles(moves);
    const QString file = home.filePath(QStringLiteral("long.qv0"));
    app::game().SaveToFile(file);

    std::vector<double> opens;
    for (int run = 0; run < 5; ++run) {
        // Clearing the previous run's table stays outside the timed part.
        session.ClearArea();
        QElapsedTimer t;
        t.start();
        const bool ok = session.PlayFile(file, false);
        opens.push_back(t.nsecsElapsed() / 1e9);
        // A file that fails or stops partway would give a time that is too short, so no figures
        // are printed for it.
        if (!ok || journal.GetTransID() != moves) {
            std::fprintf(stderr, "the file did not open whole\n");
            return 1;
        }
    }

    {
        QElapsedTimer r;
        r.start();
        GameFile parsed;
        ReadGameFile(file, parsed);
        const double read = r.nsecsElapsed() / 1e9;
        r.restart();
        journal.Load(parsed.moves);
        // Must be the deal number the game was played with, since the loaded moves are replayed on
        // these cards.
        app::table().Init(1);
        app::game().ReplayAll();
        std::printf("of which: read %.3f s, deal and redo %.3f s\n", read, r.nsecsElapsed() / 1e9);
    }

    // Steps back and forth over the whole journal: single deals and
    // redeal groups of 24.
    int steps = 0;
    // One step can cover a whole redeal group, so moves are added per direction instead of counted
    // per call: a cycle is 25 steps but 48 moves, making 62,500 steps and 120,000 moves over both
    // passes.
    int transactions = 0;
    QElapsedTimer t;
    t.start();
    for (int pass = 0; pass < 2; ++pass) {
        short speed = 0;
        while (app::game().Undo(speed)) ++steps;
        transactions += moves;
        while (app::game().Redo(speed)) ++steps;
        transactions += moves;
    }
    const double seconds = t.nsecsElapsed() / 1e9;

    std::printf("open a game file of %d moves (speed 0, headless): median %.3f s, best %.3f s\n", moves,
                median(opens), *std::min_element(opens.begin(), opens.end()));
    std::printf("undo/redo at speed 0: %.0f steps/s (%.0f moves/s)\n", steps / seconds,
                transactions / seconds);
    app::Release();
    return 0;
}
