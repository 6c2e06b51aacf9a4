/*
 * Answers a hint question by solving the position on the table and, if that is proved lost, the
 * positions undo would lead to. Each solve gets a time limit cut to one common deadline, and the
 * stop flag is read after it, so a search called off ends as Stopped. Positions are compared after
 * settling, that is, with their automatic moves made, and FirstMove settles too, to find the move
 * the player has to make by hand.
 */
#include "mainwindow/HintSearch.h"

#include "journal/Journal.h"

#include <algorithm>
#include <chrono>

namespace HintSearch {

namespace {

// The position itself gets this share of the time; the rest goes to the
// positions behind it, each at most kStepSeconds.
constexpr double kOwnShare = 0.6;
constexpr double kStepSeconds = 2.0;

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

solver::Position settled(const solver::Rules& rules, const solver::Position& pos)
{
    solver::Board board(rules, pos);
    board.Settle();
    return board.position();
}

}  // namespace

std::vector<Transaction> MadeMoves(const Journal& journal)
{
    std::vector<Transaction> moves;
    // Undone moves lie above GetTransID and are left out.
    for (short i = 1; i <= journal.GetTransID(); ++i) moves.push_back(journal.Trans(i));
    return moves;
}

solver::Move FirstMove(const solver::Rules& rules, const solver::Position& current,
                       const std::vector<solver::Move>& line, bool& found)
{
    found = true;
    const solver::Position after = settled(rules, current);
    // Nothing is waiting to settle, so the line's first move fits the table as it is.
    if (after.SameTable(current, rules.piles)) {
        found = !line.empty();
        return found ? line.front() : solver::Move{};
    }
    // Autoplay has cards to send home that it has not sent yet: sending the
    // first of them home by hand starts it off again.
    const solver::Board board(rules, current);
    for (const solver::Move& m : board.LegalMoves()) {
        if (m.kind != solver::Move::Cards || !solver::IsFoundation(m.to)) continue;
        const solver::CardCode card = current.pile(m.from).top();
        const solver::Pile& home = after.pile(m.to);
        // The card must lie on that foundation after settling; one that may legally go home but
        // that autoplay holds back is passed over.
        if (std::find(home.cards.begin(), home.cards.begin() + home.size, card) != home.cards.begin() + home.size)
            return m;
    }
    found = !line.empty();
    return found ? line.front() : solver::Move{};
}

Answer Find(const Question& q, const solver::SolveFunction& solve, double seconds, const std::atomic<bool>& stop)
{
    Answer answer;
    const double deadline = now() + seconds;
    const auto limits = [&](double most) {
        solver::Limits l;
        // Clamped so that a passed deadline gives 0 and not a negative time. With 8 seconds in
        // all, the first solve gets at most 4.8, a later one at most 2 or what is left.
        l.seconds = std::max(0.0, std::min(most, deadline - now()));
        l.stop = &stop;
        return l;
    };
    if (settled(q.rules, q.current).Won()) {
        answer.kind = Answer::Kind::Won;
        return answer;
    }
    const solver::Result here = solve(q.rules, q.current, limits(seconds * kOwnShare));
    if (stop.load()) {
        answer.kind = Answer::Kind::Stopped;
        return answer;
    }
    if (here.verdict == solver::Verdict::Winnable) {
        bool found = false;
        answer.move = FirstMove(q.rules, q.current, here.line, found);
        // Winnable without a move to make leaves nothing for the player to do, so it counts as
        // Won.
        answer.kind = found ? Answer::Kind::Move : Answer::Kind::Won;
        return answer;
    }
    // Only a proved loss leads on to the earlier positions.
    if (here.verdict == solver::Verdict::Unknown) {
        answer.kind = Answer::Kind::Undecided;
        return answer;
    }
    // Back through the journal, nearest first. Positions that settle to the
    // one just searched (the steps of a chain of automatic moves) share its
    // answer.
    bool allLost = true;
    solver::Position last = settled(q.rules, q.current);
    for (std::size_t i = 0; i < q.earlier.size(); ++i) {
        if (now() >= deadline) break;
        const solver::Position back = settled(q.rules, q.earlier[i]);
        // Counted before the skip below, so positions that share an answer count as looked at.
        answer.searchedBack = int(i) + 1;
        if (back.SameTable(last, q.rules.piles)) continue;
        last = back;
        const solver::Result r = solve(q.rules, q.earlier[i], limits(kStepSeconds));
        if (stop.load()) {
            answer.kind = Answer::Kind::Stopped;
            return answer;
        }
        if (r.verdict == solver::Verdict::Winnable) {
            answer.kind = Answer::Kind::UndoTo;
            answer.undoSteps = int(i) + 1;
            return answer;
        }
        allLost = allLost && r.verdict == solver::Verdict::NotWinnable;
    }
    // LostDeal needs every step back looked at, the last being the deal, and no verdict left open.
    // A loop ended by the deadline leaves searchedBack short and gives NoneFound.
    const bool wholeWay = answer.searchedBack == int(q.earlier.size()) && q.earlierReachesDeal;
    answer.kind = wholeWay && allLost ? Answer::Kind::LostDeal : Answer::Kind::NoneFound;
    return answer;
}

}  // namespace HintSearch
