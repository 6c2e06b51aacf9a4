// quorrel-cli solve: can a deal be won, and how.
#include "cli/SolveVerb.h"

#include "cli/CliVerbs.h"
#include "core/App.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "core/TableSetup.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "storage/GameFile.h"
#include "journal/Journal.h"
#include "platform/SafeFile.h"
#include "settings/OptionSettings.h"
#include "solver/SampleStats.h"
#include "solver/Solver.h"
#include "solver/TablePosition.h"

#include <QThread>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

// A sample of many deals gets a shorter limit per deal unless told: most
// deals are decided in a few milliseconds, and the few that are not would
// otherwise take most of the time.
constexpr double kDealLimit = 1.0;
constexpr double kSampleLimit = 0.1;

// The parsed command line. A sample of 0 means one deal, and then number is set; with a sample,
// number and save are empty. A jobs value of 0 lets the machine's thread count decide.
struct Options {
    QString name;
    QString number;
    double limit = 0;  // 0: the default of one deal or of a sample
    QString save;
    long long sample = 0;
    long long from = 1;
    int jobs = 0;
};

int usage()
{
    std::fprintf(stderr,
                 "usage: quorrel-cli solve NAME NUMBER [--limit SECONDS] [--save FILE]\n"
                 "       quorrel-cli solve NAME --sample COUNT [--from NUMBER] [--jobs N] "
                 "[--limit SECONDS]\n");
    return cli::kBadInput;
}

// NAME must come first; the options and NUMBER may follow in any order, and a repeated option
// keeps its last value. On false, o may be partly filled and must not be used.
bool parse(const QStringList& args, Options& o)
{
    if (args.isEmpty()) return false;
    o.name = args.at(0);
    bool ok = true;
    for (int i = 1; i < args.size() && ok; ++i) {
        const QString& a = args.at(i);
        // An option at the very end has no value, so "solve NAME 5 --limit" matches none of the
        // option branches and, as it begins with "--", is not taken for the number either: it is
        // refused.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--limit") && hasValue) {
            o.limit = args.at(++i).toDouble(&ok);
            ok = ok && o.limit > 0 && o.limit <= 86400;
        } else if (a == QLatin1String("--save") && hasValue) {
            o.save = args.at(++i);
        } else if (a == QLatin1String("--sample") && hasValue) {
            o.sample = args.at(++i).toLongLong(&ok);
            ok = ok && o.sample > 0 && o.sample <= 10000000;
        } else if (a == QLatin1String("--from") && hasValue) {
            o.from = args.at(++i).toLongLong(&ok);
            ok = ok && o.from > 0;
        } else if (a == QLatin1String("--jobs") && hasValue) {
            o.jobs = args.at(++i).toInt(&ok);
            ok = ok && o.jobs > 0 && o.jobs <= 256;
        } else if (!a.startsWith(QLatin1String("--")) && o.number.isEmpty()) {
            o.number = a;
        } else {
            ok = false;
        }
    }
    if (!ok) return false;
    // Chosen after the loop because --sample may come after --limit. A given limit must be above
    // 0, so 0 here can only mean that none was given.
    if (o.limit == 0) o.limit = o.sample > 0 ? kSampleLimit : kDealLimit;
    // One deal needs its number; a sample takes none and saves nothing.
    return o.sample > 0 ? o.number.isEmpty() && o.save.isEmpty() : !o.number.isEmpty();
}

// Makes the line on the table as a player would and writes the finished game.
bool saveLine(const Options& o, const solver::Rules& rules, const solver::Position& dealt,
              const std::vector<solver::Move>& line)
{
    Game& session = app::game();
    TableModel& table = app::table();
    session.SetGame_Running(true);
    session.SetGame_Status(1);
    // The file is written from transactions 1 to GetTransID(), so whatever was recorded before
    // this point has to go, or it would be saved as part of the line.
    app::journal().ClearTRANS();
    table.AutoMoveCheck();
    // A second copy of the deal, kept in step with the table: both make their automatic moves
    // before the first move of the line, and each move is then played on both. PlayOnTable() is
    // given the position before the move, so board.Play() must come after it.
    solver::Board board(rules, dealt);
    board.Settle();
    for (const solver::Move& m : line) {
        if (!solver::PlayOnTable(table, board.position(), m)) break;
        board.Play(m);
    }
    // The table decides, not the solver's verdict: a move the table does not take ends the loop
    // early and is caught here, before a file is written.
    if (table.CardsHome() != table.TotalCards()) {
        std::fprintf(stderr, "The winning line did not play to the win on the table.\n");
        return false;
    }
    const Journal& journal = app::journal();
    GameFileHeader header;
    header.GameName = o.name;
    header.GameNo = o.number;
    header.Moves = journal.GetTransID();
    header.Score = session.Score();
    header.Percentage = session.Percentage();
    header.SetDefinition(app::definitions().Definition());
    QList<Transaction> moves;
    for (short i = 1; i <= journal.GetTransID(); ++i) moves << journal.Trans(i);
    QString why;
    if (WriteWholeFile(o.save, GameFileText(header, moves), &why)) return true;
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return false;
}

// The limit counts the processor time of the search, so that a busy
// machine takes longer but gives the same answers.
solver::Limits limitsOf(const Options& o)
{
    solver::Limits limits;
    limits.seconds = o.limit;
    limits.threadTime = true;
    return limits;
}

// Works on the deal already lying on app::table(). A failed write takes precedence over the
// verdict: a winnable deal whose --save file cannot be written returns kNotWritten, although
// "winnable" has been printed by then.
int solveOne(const Options& o, const solver::Rules& rules)
{
    const solver::Position dealt = solver::PositionOfTable(app::table(), app::layout());
    const solver::Result r = solver::Solve(rules, dealt, limitsOf(o));
    switch (r.verdict) {
    case solver::Verdict::Winnable:
        if (!cli::PrintLines({QStringLiteral("winnable in %1 moves").arg(r.line.size())})) return cli::kNotWritten;
        if (!o.save.isEmpty() && !saveLine(o, rules, dealt, r.line)) return cli::kNotWritten;
        return cli::kDone;
    case solver::Verdict::NotWinnable:
        if (!cli::PrintLines({QStringLiteral("not winnable")})) return cli::kNotWritten;
        return cli::kNotWinnable;
    case solver::Verdict::Unknown:
        break;
    }
    if (!cli::PrintLines({QStringLiteral("unknown")})) return cli::kNotWritten;
    return cli::kUnknown;
}

// Redraws one line on standard error, as "\r" goes back to its start. With 25 of 100 done, 40 * 25
// / 100 gives 10 hashes and 30 dots. A total of 0 is taken as 1 to avoid dividing by zero, and the
// line is ended when done reaches total.
void progress(long long done, long long total)
{
    constexpr int kWidth = 40;
    const int filled = int(kWidth * done / std::max(total, 1LL));
    std::fprintf(stderr, "\r[%s%s] %lld/%lld", std::string(filled, '#').c_str(),
                 std::string(kWidth - filled, '.').c_str(), done, total);
    if (done == total) std::fprintf(stderr, "\n");
    std::fflush(stderr);
}

// Searches the deals numbered from o.from up to o.from + o.sample - 1 and prints a summary. The
// status tells only whether that was printed, not how the deals came out.
int solveSample(const Options& o, const solver::Rules& rules)
{
    // Each worker deals on a table of its own (a deal touches nothing
    // shared) and searches; the layout is read by all and changed by none.
    const TableLayout& layout = app::layout();
    const std::size_t count = std::size_t(o.sample);
    const int jobs = o.jobs > 0 ? o.jobs : std::max(1, QThread::idealThreadCount());
    // Given its full size before the threads start and not resized while they run, so each worker
    // can write its own element without a lock.
    std::vector<solver::SampleEntry> entries(count);
    std::atomic<std::size_t> next{0};
    std::atomic<long long> done{0};
    std::mutex printing;
    const auto work = [&] {
        TableModel table(layout);
        // fetch_add() hands each index to one worker only, so no deal is searched twice; with
        // --from 101, index 0 is deal 101. A worker that draws an index past the end stops, which
        // also covers more jobs than deals.
        for (std::size_t i; (i = next.fetch_add(1)) < count;) {
            table.Init(QString::number(o.from + static_cast<long long>(i)));
            const solver::Position dealt = solver::PositionOfTable(table, layout);
            const solver::Result r = solver::Solve(rules, dealt, limitsOf(o));
            entries[i] = {r.verdict, r.seconds};
            const long long finished = ++done;
            std::lock_guard<std::mutex> lock(printing);
            // The lock covers only the drawing of the bar, so the searches run side by side. A
            // sample of 25 draws it at 10, 20 and 25.
            if (finished % 10 == 0 || finished == o.sample) progress(finished, o.sample);
        }
    };
    const auto began = std::chrono::steady_clock::now();
    const std::clock_t cpuBegan = std::clock();
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j) workers.emplace_back(work);
    // The report reads entries without a lock, so every worker must have ended first. Destroying a
    // thread that was not joined would also end the program.
    for (std::thread& t : workers) t.join();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    QStringList lines = solver::SampleReport(entries, o.limit);
    lines << QStringLiteral("%1 deals in %2 s on %3 jobs").arg(o.sample).arg(elapsed, 0, 'f', 1).arg(jobs)
          << QStringLiteral("processor time %1 s").arg(double(std::clock() - cpuBegan) / CLOCKS_PER_SEC, 0, 'f', 1);
    return cli::PrintLines(lines) ? cli::kDone : cli::kNotWritten;
}

}  // namespace

// Arguments are parsed before anything is created, so a usage error returns with nothing to
// release. After StartHeadless() both branches meet at the shared end, which releases the objects.
int RunSolveVerb(const QStringList& args)
{
    Options o;
    if (!parse(args, o)) return usage();
    cli::StartHeadless();
    int status = cli::kDone;
    QString error;
    // A sample deals its first number here too, so a game that cannot be dealt is refused before a
    // worker starts, and the definition and layout used below are in place.
    const QString first = o.sample > 0 ? QString::number(o.from) : o.number;
    if (!DealByName(o.name, first, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        status = cli::kBadInput;
    } else {
        // Read after the deal, when the named game's definition is loaded. The AutoPlay setting is
        // part of the rules, so the settings in use can affect the search.
        const solver::Rules rules =
            solver::RulesOf(app::definitions().Definition(), OptionSettings::AutoPlay.Get() != 0);
        status = o.sample > 0 ? solveSample(o, rules) : solveOne(o, rules);
    }
    cli::TellSettingsSetAside();
    app::Release();
    return status;
}
