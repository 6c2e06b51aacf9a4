// The solver's figures: for each standard game (Klondike with autoplay on
// and off) and a created game of nine piles, deals 1..N solved one after
// another at a 1 s limit: the share of each answer, the median and slowest
// time, the largest visited table and the peak memory of the process. Times
// and the limit are processor time of the searching thread, so that other
// programs on the machine do not count against the solver.
//
//   build/bin/bench_solver [deals, default 200] [limit seconds, default 1] [title filter] [first deal, default 1] [full]
//
// A third argument keeps the cases whose title (with "autoplay on/off")
// contains it, e.g. "Klondike (autoplay on"; a fourth starts the deals at
// another number. The numbers of the deals left unknown are listed, to look
// at them with `quorrel-cli solve`. Different numbers may deal the same
// cards (the generator folds the number into 16 bits), so the count of
// distinct deals is printed too. A fifth argument "full" runs the full
// search alone, without the narrow ones first: the positions it sees and
// the work it does then do not depend on the machine's speed, so that two
// versions can be compared by the instructions they take (valgrind's
// callgrind) on deals it decides within the limit.
#include "BenchHome.h"
#include "core/App.h"
#include "core/TableSetup.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "solver/SampleStats.h"
#include "solver/Solver.h"
#include "solver/TablePosition.h"

#include <QCoreApplication>
#include <QSet>
#include <cstdio>
#include <cstdlib>

namespace {

struct Case {
    const char* title;
    GameDefinition def;
    bool autoplay;
};

GameDefinition standard(const char* name)
{
    app::definitions().Init(QString::fromLatin1(name));
    return app::definitions().Definition();
}

void run(const Case& c, int first, int deals, double limit, bool fullOnly)
{
    app::definitions().SetDefinition(c.def);
    BuildTableLayout();
    const solver::Rules rules = solver::RulesOf(c.def, c.autoplay);
    std::vector<solver::SampleEntry> entries;
    QStringList unknown;
    std::size_t largestTable = 0;
    double positions = 0, seconds = 0;
    QSet<QString> layouts;
    for (int n = first; n < first + deals; ++n) {
        app::table().Init(n);
        const solver::Position dealt = solver::PositionOfTable(app::table(), app::layout());
        layouts.insert(dealt.Text(rules.piles));
        solver::Limits limits;
        limits.seconds = limit;
        limits.threadTime = true;
        solver::SearchOptions options;
        options.quickFirst = !fullOnly;
        const solver::Result r = solver::Solve(rules, dealt, limits, options);
        entries.push_back({r.verdict, r.seconds});
        if (r.verdict == solver::Verdict::Unknown) unknown << QString::number(n);
        largestTable = std::max(largestTable, r.tableBytes);
        positions += double(r.positions);
        seconds += r.seconds;
    }
    std::printf("== %s (autoplay %s), deals %d-%d (%d distinct)\n", c.title, c.autoplay ? "on" : "off", first,
                first + deals - 1, int(layouts.size()));
    for (const QString& line : solver::SampleReport(entries, limit))
        std::printf("   %s\n", qPrintable(line));
    if (!unknown.isEmpty()) std::printf("   unknown: %s\n", qPrintable(unknown.join(QLatin1Char(' '))));
    std::printf("   largest visited table %.1f MB, %.0f positions, %.0f a second\n",
                double(largestTable) / (1 << 20), positions, seconds > 0 ? positions / seconds : 0.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    UseTemporaryHome(home);
    QCoreApplication application(argc, argv);
    const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const double limit = argc > 2 ? std::max(0.01, std::atof(argv[2])) : 1.0;
    app::Create(Services{});

    GameDefinition nine = standard("Klondike");
    nine.GameName = QStringLiteral("Nine Piles");
    nine.HPiles = 9;
    const std::vector<Case> cases = {
        {"Klondike", standard("Klondike"), true},
        {"Klondike", standard("Klondike"), false},
        {"Klondike Reversed", standard("Klondike Reversed"), true},
        {"Lawn", standard("Lawn"), true},
        {"Excel", standard("Excel"), true},
        {"Impact", standard("Impact"), true},
        {"created: 9 piles, Klondike's rules", nine, true},
    };
    const QString filter = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const int first = argc > 4 ? std::max(1, std::atoi(argv[4])) : 1;
    const bool fullOnly = argc > 5 && QLatin1String(argv[5]) == QLatin1String("full");
    for (const Case& c : cases) {
        const QString title = QStringLiteral("%1 (autoplay %2)")
                                  .arg(QLatin1String(c.title), QLatin1String(c.autoplay ? "on" : "off"));
        if (title.contains(filter)) run(c, first, deals, limit, fullOnly);
    }
    app::Release();
    return 0;
}
