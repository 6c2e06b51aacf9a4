// Deals per second of the headless rules engine: each deal is followed by a
// scripted game (stock presses, redeals and the legal moves a simple scan
// finds, with automatic moves to the foundations). Prints the figures, per
// second of processor time on one core.
//
//   build/bin/bench_deal [deals]
#include "core/App.h"
#include "core/TableSetup.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "MemoryBackend.h"

#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <ctime>

namespace {

// Processor time of this thread, so that other programs on the machine do
// not count against the engine.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

constexpr int kMaxRedeals = 2;
constexpr int kMaxMoves = 400;

// What the tableau looks like from above: each pile's top card. A scan of
// the tableau that found nothing need not run again while it stays the same.
std::array<short, 9> tableauTops(const TableModel& play, short piles)
{
    std::array<short, 9> tops;
    tops.fill(-1);
    for (short p = 0; p < piles; ++p)
        if (play.GetTop(area::Tableau, p) >= 0) tops[p] = play.GetTopPicID(area::Tableau, p);
    return tops;
}

// Moves the waste top, or a tableau run that uncovers a card, to a tableau
// pile that takes it. Returns whether a move was made.
bool playOneMove(TableModel& play, short piles, std::array<short, 9>& scanned)
{
    if (play.GetTop(area::Waste, 0) >= 0) {
        const short card = play.GetTopPicID(area::Waste, 0);
        for (short p = 0; p < piles; ++p)
            if (play.TableauAccepts(card, p))
                return play.MoveCard(card, area::Tableau, p, play.GetTop(area::Tableau, p) + 1,
                                     TableModel::PlainMove, 1, 0, -1);
    }
    const std::array<short, 9> now = tableauTops(play, piles);
    if (now == scanned) return false;
    scanned = now;
    for (short from = 0; from < piles; ++from) {
        const short top = play.GetTop(area::Tableau, from);
        if (top < 0) continue;
        short lowest = top;
        while (lowest > 0 && play.FaceMode(play.GetPicID(area::Tableau, from, lowest - 1)) == -1)
            --lowest;
        if (lowest == 0) continue;  // nothing to uncover
        const short card = play.GetPicID(area::Tableau, from, lowest);
        if (play.PickUpCarried(card) < 0) continue;
        for (short p = 0; p < piles; ++p)
            if (p != from && play.TableauAccepts(card, p))
                return play.MoveCard(card, area::Tableau, p, play.GetTop(area::Tableau, p) + 1,
                                     TableModel::PlainMove, 1, short(top - lowest), -1);
    }
    return false;
}

struct GameResult {
    int moves = 0;
    bool won = false;
};

GameResult playGame(TableModel& play, short piles)
{
    Game& session = app::game();
    session.SetRedealsComp(0);
    app::journal().ClearTRANS();
    play.AutoMoveCheck();
    std::array<short, 9> scanned;
    scanned.fill(-2);
    for (int step = 0; step < kMaxMoves; ++step) {
        if (playOneMove(play, piles, scanned)) continue;
        if (play.GetTop(area::Stock, 0) >= 0) play.StockDeal();
        else if (play.GetTop(area::Waste, 0) >= 0 && session.RedealsComp() < kMaxRedeals) play.RedealWS();
        else break;
    }
    return {app::journal().GetTransTop(), app::table().CardsHome() == 52};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int deals = argc > 1 ? std::atoi(argv[1]) : 20000;

    MemoryBackend settings;
    Services services;
    services.settings = &settings;
    app::Create(services);
    app::definitions().Init(QStringLiteral("Klondike"));
    TableModel& play = app::table();
    Game& session = app::game();
    const short piles = 7;

    // Deals alone.
    double start = cpuSeconds();
    for (int n = 1; n <= deals; ++n) {
        BuildTableLayout();
        play.Init(n);
    }
    const double dealSeconds = cpuSeconds() - start;

    // Deals of the model alone: a table of its own, drawn by nobody and
    // telling nobody of its moves.
    TableLayout layout = app::layout();
    TableModel model(layout);
    start = cpuSeconds();
    for (int n = 1; n <= deals; ++n) {
        layout = app::layout();
        model.Init(n);
    }
    const double modelSeconds = cpuSeconds() - start;

    // Deals each followed by a scripted game.
    session.SetGame_Running(true);
    session.SetGame_Status(1);
    long long moves = 0;
    int won = 0;
    start = cpuSeconds();
    for (int n = 1; n <= deals; ++n) {
        BuildTableLayout();
        play.Init(n);
        const GameResult result = playGame(play, piles);
        moves += result.moves;
        won += result.won ? 1 : 0;
        if (result.won) {
            session.SetGame_Running(true);  // nobody closes a finish dialog here
            session.SetGame_Status(1);
        }
    }
    const double gameSeconds = cpuSeconds() - start;
    app::Release();

    std::printf("deals only:            %8.0f deals/s (%d deals, %.3f s)\n", deals / dealSeconds,
                deals, dealSeconds);
    std::printf("deals of the model alone:%8.0f deals/s (%d deals, %.3f s)\n", deals / modelSeconds,
                deals, modelSeconds);
    std::printf("deal + scripted game:  %8.0f deals/s (%.1f moves a game, %d of %d won, %.3f s)\n",
                deals / gameSeconds, double(moves) / deals, won, deals, gameSeconds);
    return 0;
}
