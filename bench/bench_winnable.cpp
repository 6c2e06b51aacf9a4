// "Deal only winnable games" as the player meets it: for each standard
// game, GAMES new games through the "New" command's path with the option
// on, the real clock and the real search, each timed as the player waits
// for it. Afterwards every deal dealt is asked again of the search as
// `quorrel-cli solve NAME NUMBER` asks it (the table's own deal, the same
// rules and autoplay setting, 1 s of processor time): the share it wins
// should be 100%. Also prints how many new games fell back to a deal the
// search could not win, and the time per new game (median and slowest).
//
//   build/bin/bench_winnable [games per game, default 200] [autoplay 1 or 0, default 1]
#include "BenchHome.h"
#include "core/App.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "game/Game.h"
#include "mainwindow/WinnableDeals.h"
#include "MemoryBackend.h"
#include "stats/PlayerSettings.h"
#include "settings/OptionSettings.h"
#include "solver/Solver.h"
#include "solver/TablePosition.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The search's answer for a numbered deal, as the command-line tool finds it.
solver::Verdict answerOf(const GameDefinition& def, qint64 number, bool autoplay)
{
    TableLayout layout = app::layout();
    layout.BuildLayout(def, 11550);
    TableModel model(layout);
    model.Init(number);
    solver::Limits limits;
    limits.seconds = 1.0;
    limits.threadTime = true;
    return solver::Solve(solver::RulesOf(def, autoplay), solver::PositionOfTable(model, layout), limits).verdict;
}

void run(const QString& name, int games, bool autoplay)
{
    QStringList notes;
    const QMetaObject::Connection noted =
        QObject::connect(&app::game(), &Game::Note, [&notes](const QString& note) {
            if (note.startsWith(QLatin1String("No deal"))) notes << note;
        });
    app::game().PlayNumber(name, 1);  // the game a new game deals
    std::vector<double> ms;
    std::vector<qint64> numbers;
    for (int i = 0; i < games; ++i) {
        QElapsedTimer timer;
        timer.start();
        WinnableDeals::PlayNewRandom();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        numbers.push_back(app::game().GameNo().toLongLong());
    }
    QObject::disconnect(noted);
    GameDefinition def;
    app::definitions().RulesOf(name, &def);
    int won = 0, lost = 0, unknown = 0;
    QStringList notWon;
    for (qint64 n : numbers) {
        switch (answerOf(def, n, autoplay)) {
        case solver::Verdict::Winnable: ++won; break;
        case solver::Verdict::NotWinnable: ++lost; notWon << QString::number(n); break;
        case solver::Verdict::Unknown: ++unknown; notWon << QString::number(n) + QLatin1Char('?'); break;
        }
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    QStringList distinct;
    for (qint64 n : numbers)
        if (!distinct.contains(QString::number(n))) distinct << QString::number(n);
    std::printf("== %s (autoplay %s): %d new games, %d distinct numbers\n", qPrintable(name),
                autoplay ? "on" : "off", games, int(distinct.size()));
    std::printf("   winnable %d (%.1f%%), not winnable %d, unknown %d; told none was found: %d\n", won,
                100.0 * won / games, lost, unknown, int(notes.size()));
    std::printf("   time per new game: median %.1f ms, slowest %.1f ms\n", sorted[sorted.size() / 2],
                sorted.back());
    if (!notWon.isEmpty()) std::printf("   not won: %s\n", qPrintable(notWon.mid(0, 20).join(QLatin1Char(' '))));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    UseTemporaryHome(home);
    QGuiApplication application(argc, argv);
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const bool autoplay = argc > 2 ? std::atoi(argv[2]) != 0 : true;

    MemoryBackend settings;
    Services services;
    services.settings = &settings;
    app::Create(services);
    OptionSettings::WinnableOnly.Save(1);
    OptionSettings::AutoPlay.Save(autoplay ? 1 : 0);
    OptionSettings::EnableInc.Save(0);
    PlayerSettings::CurPlayer.Save(QStringLiteral("Bench"));
    for (const QString& name : Definitions::StandardGameNames()) run(name, games, autoplay);
    app::Release();
    return 0;
}
