// The search: steps in a good order, positions merged by key, limits.
#include "solver/Solver.h"

#include "solver/PositionKey.h"
#include "solver/VisitedTable.h"

#include <algorithm>
#include <chrono>

namespace solver {

namespace {

struct ScoredStep {
    Step step;
    int score;
};

struct Frame {
    std::size_t begin, end, next;  // its steps in the pool
    std::size_t mark;              // the board before the step that led here
    Step taken;
};

class Search {
public:
    using Clock = std::chrono::steady_clock;
    Search(const Rules& rules, const Position& start, const Limits& limits,
           const SearchOptions& options, bool narrow, Clock::time_point deadline)
        : m_board(rules, start), m_limits(limits), m_options(options),
          m_symmetric(options.mergeSymmetric && rules.PilesInterchangeable()), m_narrow(narrow),
          m_visited(limits.memoryBytes), m_deadline(deadline)
    {
    }

    Result Run();

private:
    bool talonFree() const;
    bool helps(const Move& m) const;
    int stepScore(const Move& m, int presses) const;
    void addStep(const Move* m, int presses, int score);
    void generate();
    bool timeUp();

    Board m_board;
    Limits m_limits;
    SearchOptions m_options;
    bool m_symmetric;
    bool m_narrow;
    VisitedTable m_visited;
    Clock::time_point m_deadline;
    std::vector<ScoredStep> m_pool;
    std::vector<Move> m_moves;
    unsigned m_ticks = 0;
};

// No card of the stock or waste fits a foundation: pressing the stock then
// moves nothing by itself, so where the stock stands does not matter.
bool Search::talonFree() const
{
    if (!m_board.rules().autoplay || m_narrow) return true;
    const Position& pos = m_board.position();
    for (int p : {kStock, kWaste})
        for (int i = 0; i < pos.pile(p).size; ++i)
            if (m_board.GoesHome(pos.pile(p).cards[i])) return false;
    return true;
}

// The narrow search's test: a move from the tableau must turn up a card,
// empty its pile onto another or free a card the foundations take; cards
// are not taken back from the foundations.
bool Search::helps(const Move& m) const
{
    if (IsFoundation(m.from)) return false;
    if (!IsTableau(m.from) || IsFoundation(m.to)) return true;
    const Position& pos = m_board.position();
    const Pile& src = pos.pile(m.from);
    const int start = src.size - m.count;
    if (start == 0) return !pos.pile(m.to).empty();
    if (start == pos.down[m.from]) return true;
    return m_board.GoesHome(src.cards[start - 1]);
}

int Search::stepScore(const Move& m, int presses) const
{
    const Position& pos = m_board.position();
    int score = 0;
    if (IsFoundation(m.to)) {
        score = IsFoundation(m.from) ? 5 : 900;
    } else if (IsTableau(m.from)) {
        const int start = pos.pile(m.from).size - m.count;
        if (start > 0 && start == pos.down[m.from]) score = 1000 + 10 * pos.down[m.from];
        else if (start == 0) score = pos.pile(m.to).empty() ? 1 : 400;
        else score = 100;
    } else if (m.from == kWaste) {
        score = 600;
    } else {
        score = 50;  // back from a foundation
    }
    score -= presses;
    return m_options.otherOrder ? -score : score;
}

void Search::addStep(const Move* m, int presses, int score)
{
    Step s;
    s.presses = std::uint16_t(presses);
    if (m) {
        s.hasMove = true;
        s.move = *m;
    }
    m_pool.push_back({s, score});
}

void Search::generate()
{
    const Position& pos = m_board.position();
    const Rules& rules = m_board.rules();
    const bool free = talonFree();
    const int talon = pos.pile(kStock).size + pos.pile(kWaste).size;

    m_moves.clear();
    for (int p = 0; p < rules.piles; ++p) m_board.AppendCardMoves(p, m_moves);
    for (int f = kFirstFoundation; f < kPileCount; ++f) m_board.AppendCardMoves(f, m_moves);
    const std::size_t nonTalon = m_moves.size();
    m_board.AppendCardMoves(kWaste, m_moves);
    for (std::size_t i = 0; i < m_moves.size(); ++i) {
        const Move m = m_moves[i];
        if (m_narrow && !helps(m)) continue;
        addStep(&m, 0, stepScore(m, 0));
        // With the stock standing anywhere the player could have made this
        // move; when it lets a stock card fit a foundation, where the stock
        // stood matters from then on.
        if (i < nonTalon && rules.autoplay && free && talon > 0) {
            const std::size_t mark = m_board.Mark();
            m_board.Play(m);
            const bool stillFree = talonFree();
            m_board.UndoTo(mark);
            if (!stillFree)
                for (int q = 1; q <= talon; ++q) addStep(&m, q, stepScore(m, q) - 200);
        }
    }

    // Every stock card, brought to the top of the waste by pressing the stock.
    bool dealtAlone = false;
    if (talon > 0) {
        const std::size_t mark = m_board.Mark();
        for (int k = 1; k <= talon; ++k) {
            if (m_board.Press() > 0) {
                addStep(nullptr, k, m_options.otherOrder ? -(700 - k) : 700 - k);
                dealtAlone = k == 1;
                break;
            }
            const std::size_t first = m_moves.size();
            m_board.AppendCardMoves(kWaste, m_moves);
            for (std::size_t i = first; i < m_moves.size(); ++i)
                addStep(&m_moves[i], k, stepScore(m_moves[i], k));
        }
        m_board.UndoTo(mark);
        if (!free && !dealtAlone) addStep(nullptr, 1, m_options.otherOrder ? -2 : 2);
    }
}

bool Search::timeUp()
{
    if (m_limits.stop && m_limits.stop->load(std::memory_order_relaxed)) return true;
    if ((++m_ticks & 255) != 0) return false;
    return Clock::now() > m_deadline;
}

Result Search::Run()
{
    Result result;
    m_board.Settle();
    const Position settled = m_board.position();
    const auto finish = [&](Verdict v) {
        result.verdict = v;
        result.positions = m_visited.Count();
        result.tableBytes = m_visited.Bytes();
        return result;
    };
    if (m_board.position().Won()) return finish(Verdict::Winnable);
    m_visited.Add(PositionKey(m_board, talonFree(), m_symmetric));

    std::vector<Frame> stack;
    const auto push = [&](std::size_t mark, const Step& taken) {
        const std::size_t begin = m_pool.size();
        generate();
        std::stable_sort(m_pool.begin() + long(begin), m_pool.end(),
                         [](const ScoredStep& a, const ScoredStep& b) { return a.score > b.score; });
        stack.push_back({begin, m_pool.size(), begin, mark, taken});
    };
    push(m_board.Mark(), Step{});

    bool limited = false;
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.end) {
            m_board.UndoTo(top.mark);
            m_pool.resize(top.begin);
            stack.pop_back();
            continue;
        }
        if (timeUp()) {
            limited = true;
            break;
        }
        const Step step = m_pool[top.next++].step;
        const std::size_t mark = m_board.Mark();
        for (int i = 0; i < step.presses; ++i) m_board.Press();
        if (step.hasMove) m_board.Play(step.move);
        if (m_board.position().Won()) {
            std::vector<Step> steps;
            for (std::size_t i = 1; i < stack.size(); ++i) steps.push_back(stack[i].taken);
            steps.push_back(step);
            result.line = ExpandSteps(m_board.rules(), settled, steps);
            return finish(Verdict::Winnable);
        }
        const VisitedTable::Insert added = m_visited.Add(PositionKey(m_board, talonFree(), m_symmetric));
        if (added == VisitedTable::Insert::Full) {
            limited = true;
            break;
        }
        if (added == VisitedTable::Insert::Known) {
            m_board.UndoTo(mark);
            continue;
        }
        push(mark, step);
    }
    return finish(limited ? Verdict::Unknown : Verdict::NotWinnable);
}

}  // namespace

Result Solve(const Rules& rules, const Position& start, const Limits& limits,
             const SearchOptions& options)
{
    const auto started = Search::Clock::now();
    const auto deadline =
        started + std::chrono::duration_cast<Search::Clock::duration>(std::chrono::duration<double>(limits.seconds));
    Result result;
    if (options.quickFirst) {
        result = Search(rules, start, limits, options, true, deadline).Run();
        // Without a line, the narrow search's end says nothing.
        if (result.verdict == Verdict::NotWinnable) result.verdict = Verdict::Unknown;
    }
    if (result.verdict == Verdict::Unknown && Search::Clock::now() < deadline) {
        const Result full = Search(rules, start, limits, options, false, deadline).Run();
        result.verdict = full.verdict;
        result.line = full.line;
        result.positions += full.positions;
        result.tableBytes = std::max(result.tableBytes, full.tableBytes);
    }
    result.seconds = std::chrono::duration<double>(Search::Clock::now() - started).count();
    return result;
}

std::vector<Move> ExpandSteps(const Rules& rules, const Position& start,
                              const std::vector<Step>& steps)
{
    Board board(rules, start);
    board.Settle();
    std::vector<Move> moves;
    for (const Step& s : steps) {
        for (int i = 0; i < s.presses; ++i) {
            const bool stockEmpty = board.position().pile(kStock).empty();
            const Move press = stockEmpty ? Move{Move::Redeal, kWaste, kStock, 0}
                                          : Move{Move::Deal, kStock, kWaste, 1};
            moves.push_back(press);
            board.Play(press);
        }
        if (s.hasMove) {
            moves.push_back(s.move);
            board.Play(s.move);
        }
    }
    return moves;
}

}  // namespace solver
