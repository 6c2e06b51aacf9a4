// The search: steps in a good order, positions merged by key, limits.
#include "solver/Solver.h"

#include "solver/AnswerCache.h"
#include "solver/PositionKey.h"
#include "solver/PositionsBefore.h"
#include "solver/StepKeys.h"
#include "solver/VisitedTable.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <ctime>
#include <optional>

namespace solver {

namespace {

// Seconds on the clock the limits name: the wall clock, or the processor
// time of this thread (figures that do not depend on the machine's load).
double clockSeconds(bool threadTime)
{
    if (threadTime) {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct ScoredStep {
    Step step;
    int score;
};

struct Frame {
    std::size_t begin, end, next;  // its steps in the pool
    std::size_t mark;              // the board before the step that led here
    Step taken;
    std::uint64_t key;             // of its position, whatever the step's purpose
    std::uint64_t piles;           // the key of its piles (PilesKey)
};

// What a step that pays off only in the next step is for (see purposeOf).
struct Purpose {
    std::int8_t shields = -1, laid = -1;
    bool none = false;  // the step cannot pay off: left out
};

class Search {
public:
    Search(const Rules& rules, const Position& start, const Limits& limits,
           const SearchOptions& options, int narrow, unsigned seed = 0,
           std::size_t maxPositions = ~std::size_t(0))
        : m_board(rules, start), m_limits(limits), m_options(options),
          m_symmetric(options.mergeSymmetric && rules.PilesInterchangeable()), m_narrow(narrow),
          m_visited(limits.memoryBytes), m_seed(seed), m_maxPositions(maxPositions),
          m_lostAnswers(cacheBits(maxPositions)), m_homeAnswers(cacheBits(maxPositions))
    {
    }

    Result Run(double deadline);
    bool Over() const { return m_over; }

private:
    bool talonFree() const;
    bool helps(const Move& m) const;
    bool leadsNowhere(const Move& m) const;
    bool cardsStayHome() const;
    bool holdsAWaitingRun(CardCode c, int depth) const;
    bool helpsStockCard(CardCode c, int to) const;
    // `stockCard`: the card a step from the stock lays, before the presses
    // that bring it up are made.
    int stepScore(const Move& m, int presses, int stockCard = -1) const;
    void addPressesHome(int k);
    void addStep(const Move* m, int presses, int score, Purpose why = {});
    int stockReach() const;
    bool uncoversCardGoingHome(const Move& m) const;
    void addStepsAtStockStops(const Move& m, int reach, Purpose why);
    Purpose purposeOf(const Move& m, int stockCard = -1) const;
    bool twinTakesItFirst(const Move& m) const;
    bool paidOff(const Step& taken) const;
    bool mightPay(const Move* m, int presses) const;
    std::uint64_t plainKey(std::uint64_t piles) const;
    std::optional<std::uint64_t> key(std::uint64_t plain, const Step& taken) const;
    bool onStack(std::uint64_t plain) const;
    bool worseThanAClosedOne(std::uint64_t piles);
    void generate();
    bool timeUp();
    bool lost(std::uint64_t piles, bool homeChanged);
    bool plainShuffle(std::size_t mark, const Step& step) const;
    void push(std::size_t mark, const Step& taken, std::uint64_t piles, std::uint64_t plain);

    Board m_board;
    Limits m_limits;
    SearchOptions m_options;
    bool m_symmetric;
    int m_narrow;  // 0 every move; 1 helpful moves; 2 also stock cards only where they hold a run
    VisitedTable m_visited;
    double m_deadline = 0;  // on clockSeconds(m_limits.threadTime)
    unsigned m_seed;    // not 0: moves of near scores are tried in an order of its own
    std::size_t m_maxPositions;
    std::vector<ScoredStep> m_pool;
    std::vector<std::optional<StepKeys>> m_ahead;  // for each step of the pool (KeysAfterStep)
    std::vector<Move> m_moves;
    unsigned m_ticks = 0;
    std::vector<Frame> m_stack;
    Position m_settled;           // the start after its automatic moves
    std::vector<Move> m_line;     // the winning line once found
    std::size_t m_arrival = 0;    // the mark before the step to the position expanded (none after presses)
    // The step to the position expanded, whether it has yet to pay off (see
    // paidOff), and the tableau pile the card it laid lies on, if any.
    Step m_taken;
    bool m_mustPay = false;
    int m_laidPile = -1;
    bool m_begun = false;
    const PositionsBefore m_before{m_board.position()};
    std::vector<std::uint64_t> m_earlier;  // keys of the positions before this one
    bool m_over = false;          // ended: m_verdict holds
    // Answers kept for positions met again: a short search (a narrow one)
    // keeps fewer.
    static int cacheBits(std::size_t maxPositions) { return maxPositions < (std::size_t(1) << 16) ? 12 : 15; }
    AnswerCache m_lostAnswers;    // by the piles' key (see lost)
    AnswerCache m_homeAnswers;    // MightComeHomeBefore, by the piles' key and the card
    Verdict m_verdict = Verdict::Unknown;
};

// No card of the stock or waste fits a foundation: pressing the stock then
// moves nothing by itself, so where the stock stands does not matter.
bool Search::talonFree() const
{
    return !m_board.rules().autoplay || (m_board.TalonMask() & m_board.HomeMask()) == 0;
}

// The narrow search's test: a move from the tableau must turn up a card,
// empty its pile onto another or free a card the foundations take; cards
// are not taken back from the foundations.
bool Search::helps(const Move& m) const
{
    if (IsFoundation(m.from)) return false;
    if (m.from == kWaste) return helpsStockCard(m_board.position().pile(kWaste).top(), m.to);
    if (!IsTableau(m.from) || IsFoundation(m.to)) return true;
    const Position& pos = m_board.position();
    const Pile& src = pos.pile(m.from);
    const int start = src.size - m.count;
    if (start == 0) return !pos.pile(m.to).empty();
    if (start == pos.down[m.from]) return true;
    return m_board.GoesHome(src.cards[start - 1]);
}

// Could card c, laid on the tableau, take a run whose move turns a card or
// empties a pile, directly or (depth 1) through another stock card laid on it?
bool Search::holdsAWaitingRun(CardCode c, int depth) const
{
    const Position& pos = m_board.position();
    for (int p = 0; p < m_board.rules().piles; ++p) {
        const Pile& pile = pos.pile(p);
        const int base = pos.down[p];
        if (base < pile.size && m_board.TableauFits(c, pile.cards[base]) && m_board.PickUp(p, base) >= 0)
            return true;
    }
    if (depth == 0) return false;
    for (int t : {kStock, kWaste}) {
        const Pile& pile = pos.pile(t);
        for (int i = 0; i < pile.size; ++i)
            if (pile.cards[i] != c && m_board.TableauFits(c, pile.cards[i])
                && holdsAWaitingRun(pile.cards[i], depth - 1))
                return true;
    }
    return false;
}

bool Search::helpsStockCard(CardCode c, int to) const
{
    if (!IsTableau(to) || m_narrow < 2) return true;
    return m_board.position().pile(to).empty() || holdsAWaitingRun(c, 1);
}

// When autoplay sends cards home up or down in suit, a card taken from a
// foundation goes straight back: the only card that fits there is itself.
bool Search::cardsStayHome() const
{
    const Rules& rules = m_board.rules();
    return rules.autoplay && (rules.foundationOrder == 0 || rules.foundationOrder == 5);
}

// Moves whose position is one already met by another name: a whole pile
// carried onto an empty one when piles may be exchanged, and a card taken
// from a foundation where cards stay home (such moves are not even listed
// when moves that cannot do better are left out).
bool Search::leadsNowhere(const Move& m) const
{
    const Rules& rules = m_board.rules();
    if (IsFoundation(m.from)) return cardsStayHome();
    if (!IsTableau(m.from) || !IsTableau(m.to) || !rules.PilesInterchangeable()) return false;
    const Position& pos = m_board.position();
    return pos.pile(m.to).empty() && pos.pile(m.from).size == m.count;
}

int Search::stepScore(const Move& m, int presses, int stockCard) const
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
    if (m_seed != 0) {
        const Pile& src = pos.pile(m.from);
        const std::uint64_t card = stockCard >= 0 ? std::uint64_t(stockCard)
                                   : src.empty()  ? 0
                                                  : src.cards[src.size - std::min<int>(m.count, src.size)];
        std::uint64_t h = (std::uint64_t(m_seed) << 32) ^ (card << 16) ^ (std::uint64_t(m.to) << 8) ^ m.count;
        h = (h ^ (h >> 31)) * 0x9E3779B97F4A7C15ull;
        score += int((h >> 40) % 1000);
    }
    return m_options.otherOrder ? -score : score;
}

void Search::addStep(const Move* m, int presses, int score, Purpose why)
{
    if (why.none || (m_mustPay && !mightPay(m, presses))) return;
    Step s;
    s.presses = std::uint16_t(presses);
    s.shields = why.shields;
    s.laid = why.laid;
    if (m) {
        s.hasMove = true;
        s.move = *m;
    }
    m_pool.push_back({s, score});
}

// How many places of the stock, counted from where it stands, are reached
// by pressing before a card that fits a foundation shows (and goes home):
// all talon + 1 when none fits.
int Search::stockReach() const
{
    const int talon = m_board.TalonSize();
    if (!m_board.rules().autoplay) return talon + 1;
    const std::uint64_t places = m_board.HomePlaces();
    for (int q = 1; q <= talon; ++q)
        if ((places >> m_board.PlaceAfterPresses(q)) & 1) return q;
    return talon + 1;
}

// Whether the card move m leaves on top of its pile goes home.
bool Search::uncoversCardGoingHome(const Move& m) const
{
    const Pile& src = m_board.position().pile(m.from);
    const int uncovered = src.size - m.count - 1;
    return uncovered >= 0 && m_board.GoesHome(src.cards[uncovered]);
}

// Move m (not from the waste) may be made with the stock at any of the
// `reach` places pressing reaches. Where no stock card fits a foundation
// after it, where the stock stood does not matter; else it does, since a
// card that fits goes home as soon as it shows. A later place that pressing
// reaches from an earlier one without showing such a card can do nothing
// the earlier one cannot, so only the first place, places showing a card
// that fits and those just after one are tried.
void Search::addStepsAtStockStops(const Move& m, int reach, Purpose why)
{
    const Position& pos = m_board.position();
    const int talon = m_board.TalonSize();
    const int here = pos.pile(kWaste).size;
    // Carrying the cards of the last move straight back leads to the
    // position before it, which has been seen.
    if (!m_options.prune || !m_board.Reverses(m, m_arrival)) addStep(&m, 0, stepScore(m, 0), why);
    if (reach <= 1 || !m_board.rules().autoplay) return;
    // The cards that fit after m; when the waste's top card went home with
    // m, they are not known for the other places, and every place is tried.
    // A move between tableau piles that uncovers no card a foundation takes
    // sends none home: they are those that fit now.
    bool wasteKept = true;
    std::uint64_t places = m_board.HomePlaces();
    if (!IsTableau(m.from) || !IsTableau(m.to) || uncoversCardGoingHome(m)) {
        const std::size_t mark = m_board.Mark();
        const CardCode top = pos.pile(kWaste).empty() ? CardCode(0) : pos.pile(kWaste).top();
        m_board.Play(m);
        wasteKept = pos.pile(kWaste).size == here && (here == 0 || pos.pile(kWaste).top() == top);
        const std::uint64_t home = m_board.HomeMask();
        m_board.UndoTo(mark);
        // The stock's cards are the same (unless the waste's top went home,
        // when the places are not looked at).
        if (wasteKept && home != m_board.HomeMask()) places = m_board.CyclePlaces(home);
    }
    const auto fits = [&](int at) { return (places >> at) & 1; };
    for (int q = 1; q < reach; ++q) {
        const int at = m_board.PlaceAfterPresses(q);
        const int before = at == 0 ? talon : at - 1;
        if (!m_options.prune || !wasteKept || fits(at) || fits(before))
            addStep(&m, q, stepScore(m, q) - 200, why);
    }
}

void Search::generate()
{
    const Position& pos = m_board.position();
    const Rules& rules = m_board.rules();
    const bool free = talonFree();
    const int talon = m_board.TalonSize();

    m_moves.clear();
    for (int p = 0; p < rules.piles; ++p) m_board.AppendCardMoves(p, m_moves);
    if (!m_options.prune || !cardsStayHome())
        for (int f = kFirstFoundation; f < kPileCount; ++f) m_board.AppendCardMoves(f, m_moves);
    const std::size_t nonTalon = m_moves.size();
    m_board.AppendCardMoves(kWaste, m_moves);
    const int reach = talon > 0 && !m_narrow ? stockReach() : 1;
    for (std::size_t i = 0; i < m_moves.size(); ++i) {
        const Move m = m_moves[i];
        if (m_narrow && !helps(m)) continue;
        if ((m_options.prune && leadsNowhere(m)) || twinTakesItFirst(m)) continue;
        if (i < nonTalon) addStepsAtStockStops(m, reach, purposeOf(m));
        else addStep(&m, 0, stepScore(m, 0), purposeOf(m));
    }

    // Every stock card, brought to the top of the waste by pressing the stock.
    if (talon > 0 && free) {
        // Pressing moves nothing by itself: the card k presses bring up is
        // known without making them (the stock from its top, then after the
        // redeal the waste from its bottom).
        const Pile& stock = pos.pile(kStock);
        const Pile& waste = pos.pile(kWaste);
        const std::uint64_t wanted = m_board.TableauMask() | m_board.HomeMask();
        for (int k = 1; k <= talon; ++k) {
            CardCode c;
            if (k <= stock.size) c = stock.cards[stock.size - k];
            else if (k == stock.size + 1) continue;  // the redeal itself
            else c = waste.cards[k - stock.size - 2];
            if (!((wanted >> c) & 1)) continue;
            const std::size_t first = m_moves.size();
            for (unsigned to = m_board.PilesTaking(c); to; to &= to - 1)
                m_moves.push_back({Move::Cards, kWaste, std::uint8_t(std::countr_zero(to)), 1});
            for (int f = kFirstFoundation; f < kPileCount; ++f)
                if (m_board.FoundationTakes(f, c)) m_moves.push_back({Move::Cards, kWaste, std::uint8_t(f), 1});
            for (std::size_t i = first; i < m_moves.size(); ++i)
                if ((!m_narrow || helpsStockCard(c, m_moves[i].to)) && !twinTakesItFirst(m_moves[i]))
                    addStep(&m_moves[i], k, stepScore(m_moves[i], k, c), purposeOf(m_moves[i], c));
        }
    } else if (talon > 0) {
        // Pressing moves nothing until the first card that fits a foundation
        // shows (and goes home): the cards before it are known without
        // pressing, and the tableau piles that take them stay the same.
        const int shows = m_narrow ? stockReach() : reach;
        for (int k = 1; k < shows; ++k) {
            const int at = m_board.PlaceAfterPresses(k);
            if (at == 0) continue;  // the redeal shows no card
            const CardCode c = m_board.CycleCard(at);
            for (unsigned to = m_board.PilesTaking(c); to; to &= to - 1) {
                const Move m{Move::Cards, kWaste, std::uint8_t(std::countr_zero(to)), 1};
                if ((!m_narrow || helpsStockCard(c, m.to)) && !twinTakesItFirst(m))
                    addStep(&m, k, stepScore(m, k, c), purposeOf(m, c));
            }
        }
        if (shows <= talon) addPressesHome(shows);
    }
}

// The step of k presses whose last shows a card that fits a foundation.
// Where the step that led here has yet to pay off, the presses are made to
// see whether the cards they send home make it pay.
void Search::addPressesHome(int k)
{
    if (m_mustPay) {
        const std::size_t mark = m_board.Mark();
        m_board.PressQuietly(k - 1);
        m_board.Press();
        const bool pays = paidOff(m_taken) || m_board.position().Won();
        m_board.UndoTo(mark);
        if (!pays) return;
    }
    addStep(nullptr, k, m_options.otherOrder ? -(700 - k) : 700 - k);
}

// Two kinds of step pay off only in the step after them, and are made
// only where the next step might make them pay:
// - Part of a run shifted from the card it lies on to that card's twin
//   helps by what it uncovers or covers: the card uncovered can go home,
//   or (with autoplay) the twin is kept from the foundation. Anything else
//   the shift allows, laying a card on the uncovered one or carrying it
//   off, can be had without the shift, with the runs on the two twins the
//   other way round, which stand in for each other move for move (a shift
//   back where the uncovered card is to go home).
// - A card laid on the tableau from the stock or waste, while no card
//   there fits a foundation, could as well have stayed where pressing
//   reaches it until the step that needs it there: one that lays a card on
//   it, or with autoplay sends it home, keeps the card it covers from the
//   foundation, or leaves a card of the stock or waste that fits one (from
//   then on where the stock stands matters).
// `stockCard` is the card a step from the stock lays, before the presses
// that bring it up are made.
Purpose Search::purposeOf(const Move& m, int stockCard) const
{
    Purpose why;
    if (!m_options.prune || m_narrow) return why;
    const Rules& rules = m_board.rules();
    const Position& pos = m_board.position();
    if (m.from == kWaste && IsTableau(m.to)) {
        if (!talonFree()) return why;
        const CardCode card = stockCard >= 0 ? CardCode(stockCard) : pos.pile(kWaste).top();
        // Without autoplay only a card laid on it makes it pay.
        if (!rules.autoplay && !m_board.MayTakeACardNext(card)) {
            why.none = true;
            return why;
        }
        why.laid = std::int8_t(card);
        const Pile& onto = pos.pile(m.to);
        if (rules.autoplay && !onto.empty() && m_board.MightGoHomeNextStep(onto.top()))
            why.shields = std::int8_t(onto.top());
        return why;
    }
    const int under = m_board.TwinShiftUncovers(m);
    if (under < 0 || m_board.GoesHome(CardCode(under))) return why;
    const CardCode twin = pos.pile(m.to).top();
    if (rules.autoplay && m_board.MightGoHomeNextStep(twin)) why.shields = std::int8_t(twin);
    else why.none = true;
    return why;
}

// Cards laid on a tableau card whose twin (a card that takes the same
// cards) lies free on a pile before it: the two places stand in for each
// other, as for a shift between twins above, so only the first is tried
// (when moves that cannot do better are left out).
bool Search::twinTakesItFirst(const Move& m) const
{
    if (!m_options.prune || !m_board.rules().multi || !IsTableau(m.to)) return false;
    const Position& pos = m_board.position();
    const Pile& onto = pos.pile(m.to);
    if (onto.empty()) return false;
    for (int q = 0; q < m.to; ++q)
        if (q != m.from && !pos.pile(q).empty() && m_board.SameTaker(pos.pile(q).top(), onto.top())) return true;
    return false;
}

// Whether the step after `taken` made it pay (see above).
bool Search::paidOff(const Step& taken) const
{
    if (taken.shields < 0 && taken.laid < 0) return true;
    if (taken.shields >= 0 && m_board.HomeReadyFor(CardCode(taken.shields))) return true;
    if (taken.laid < 0) return false;
    const auto laid = CardCode(taken.laid);
    if (m_board.Covered(laid)) return true;
    return m_board.rules().autoplay && (m_board.IsHome(laid) || !talonFree());
}

// Whether a step from a position whose arrival has yet to pay off might make
// it pay: only by laying cards on the card laid, or by a change of the
// foundations, which a card sent home or taken from there makes. A move
// lays no card that goes home (every such card has gone there), so the
// automatic moves start only with a card it uncovers. The presses before a
// move show no card that fits a foundation (generate stops short of one),
// so they send none home: where cards of the stock fit the foundations, the
// card a move from the waste uncovers is the one beneath it in the stock's
// cycle; where none fits, it uncovers none that goes home. Presses alone
// are tested made (see addPressesHome).
bool Search::mightPay(const Move* m, int presses) const
{
    if (!m) return true;
    if (IsFoundation(m->from) || IsFoundation(m->to) || m->to == m_laidPile) return true;
    if (m->from == kWaste && presses > 0) {
        if (talonFree()) return false;
        // The card beneath the one the presses bring up.
        const int at = m_board.PlaceAfterPresses(presses);
        return at > 1 && m_board.GoesHome(m_board.CycleCard(at - 1));
    }
    return uncoversCardGoingHome(*m);
}

// The key of the position, searched with every step, from the key of its
// piles (PilesKey).
std::uint64_t Search::plainKey(std::uint64_t piles) const
{
    const bool free = m_narrow || talonFree();
    return KeyWithTalon(piles, m_board.TalonMask(), free ? -1 : m_board.position().pile(kWaste).size);
}

// A position reached by a step that must pay off in the next one is
// searched with fewer steps than the same position reached otherwise, so
// it has a key of its own; none when the same position with every step
// has been seen (nothing new can follow).
std::optional<std::uint64_t> Search::key(std::uint64_t k, const Step& taken) const
{
    if (taken.shields < 0 && taken.laid < 0) return k;
    if (m_visited.Contains(k)) return std::nullopt;
    const std::uint64_t purpose = std::uint64_t(taken.shields + 1) | std::uint64_t(taken.laid + 1) << 8;
    return k ^ MixKey(purpose);
}

// Whether the position with this plain key is being searched.
bool Search::onStack(std::uint64_t plain) const
{
    for (const Frame& f : m_stack)
        if (f.key == plain) return true;
    return false;
}

// Whether this position is no better than one whose search has ended
// without a win: one that reaches it by pressing the stock and laying
// cards from it, or by other moves that change nothing else (see
// PositionsBefore). Why that is enough: a position whose search has ended
// has no win, or only wins that pass through a position still being
// searched (on the stack); the stack's positions are searched to the end,
// so those wins are found there. A win from this position would be one
// from that one too, so it also passes through the stack. A position
// still being searched says nothing of the kind: this one may be the way
// to its win.
bool Search::worseThanAClosedOne(std::uint64_t piles)
{
    if (!m_options.prune) return false;
    m_earlier.clear();
    m_before.Collect(m_board, piles, m_narrow || talonFree(), m_symmetric, m_earlier);
    for (const std::uint64_t k : m_earlier) m_visited.Prefetch(k);
    for (const std::uint64_t k : m_earlier)
        if (m_visited.Contains(k) && !onStack(k)) return true;
    return false;
}

// A card that can never go home. The tests look at the tableau and
// foundation piles alone (the stock and waste hold the other cards), so
// their answer is kept by the piles' key for the positions that differ only
// in where the stock stands or in why they were reached. The wider test
// finds every card the cheap one finds, so the cheap one only saves its
// cost, and is asked only where cards have gone home since the position
// before (`homeChanged`): a step that sends none turns cards or lays them on
// face-up ones, which leaves the cheap test fewer cards to look at, each
// lying on the same cards, so it finds none the position before did not.
bool Search::lost(std::uint64_t piles, bool homeChanged)
{
    return m_options.prune && m_lostAnswers.Get(piles, [&] {
               return (homeChanged && m_board.HasStuckCard()) || m_board.HasCardNeverHome();
           });
}

// A step that only carried cards from one tableau pile to another, turning
// no card and sending none home. The lost tests are left out after it: they
// seldom fail after such a step and cost more than they save there (leaving
// a test out never changes an answer, it only cuts less).
bool Search::plainShuffle(std::size_t mark, const Step& step) const
{
    if (step.presses != 0 || !step.hasMove) return false;
    Move back = step.move;
    std::swap(back.from, back.to);
    return m_board.Reverses(back, mark);
}

bool Search::timeUp()
{
    if (m_limits.stop && m_limits.stop->load(std::memory_order_relaxed)) return true;
    if ((++m_ticks & 255) != 0) return false;
    return clockSeconds(m_limits.threadTime) > m_deadline;
}

// Goes on with the search until it ends or the deadline passes; a search
// that stopped at its deadline may be continued with a later one.
Result Search::Run(double deadline)
{
    m_deadline = deadline;
    const auto finish = [&](Verdict v) {
        Result result;
        result.verdict = v;
        if (v == Verdict::Winnable) result.line = m_line;
        result.positions = m_visited.Count();
        result.tableBytes = m_visited.Bytes();
        if (v != Verdict::Unknown || m_over) m_over = true;
        return result;
    };
    if (m_over) return finish(m_verdict);
    if (!m_begun) {
        m_begun = true;
        m_board.Settle();
        m_settled = m_board.position();
        if (m_board.position().Won()) return finish(m_verdict = Verdict::Winnable);
        const std::uint64_t piles = PilesKey(m_board, m_symmetric);
        if (lost(piles, true)) return finish(m_verdict = Verdict::NotWinnable);
        const std::uint64_t plain = plainKey(piles);
        m_visited.Add(plain);
        push(m_board.Mark(), Step{}, piles, plain);
    }

    while (!m_stack.empty()) {
        Frame& top = m_stack.back();
        if (top.next == top.end) {
            m_board.UndoTo(top.mark);
            m_pool.resize(top.begin);
            m_stack.pop_back();
            continue;
        }
        if (timeUp()) return finish(Verdict::Unknown);
        const std::size_t at = top.next++;
        Step step = m_pool[at].step;
        // The memory of the next step's key is fetched now, to be at hand.
        if (at + 1 < top.end && m_ahead[at + 1]) m_visited.Prefetch(m_ahead[at + 1]->plain);
        // A step known to lead to a position seen is left out unmade: made,
        // it would be left out below, whatever it is for.
        const std::optional<StepKeys> ahead = m_ahead[at];
        if (ahead && m_visited.Contains(ahead->plain)) continue;
        const std::size_t mark = m_board.Mark();
        const std::uint64_t homeBefore = m_board.HomeCards();
        // Only the last press of a step with no move may send a card home.
        if (step.hasMove) {
            m_board.PressQuietly(step.presses);
            m_board.Play(step.move);
        } else if (step.presses > 0) {
            m_board.PressQuietly(step.presses - 1);
            m_board.Press();
        }
        if (!paidOff(top.taken) && !m_board.position().Won()) {
            m_board.UndoTo(mark);
            continue;
        }
        if (m_board.position().Won()) {
            std::vector<Step> steps;
            for (std::size_t i = 1; i < m_stack.size(); ++i) steps.push_back(m_stack[i].taken);
            steps.push_back(step);
            m_line = ExpandSteps(m_board.rules(), m_settled, steps);
            return finish(m_verdict = Verdict::Winnable);
        }
        const std::uint64_t piles = ahead ? ahead->piles : PilesKey(m_board, m_symmetric);
        // A card kept from the foundation that cannot be wanted there after
        // the next step: that step cannot make this one pay. (The answer
        // depends on the piles alone, like the lost tests'.)
        if (step.shields >= 0
            && !m_homeAnswers.Get(piles ^ MixKey(std::uint64_t(step.shields) + 1), [&] {
                   return m_board.MightComeHomeBefore(CardCode(step.shields));
               })) {
            if (step.laid < 0) {
                m_board.UndoTo(mark);
                continue;
            }
            step.shields = -1;
        }
        const std::uint64_t plain = ahead ? ahead->plain : plainKey(piles);
        const std::optional<std::uint64_t> stepKey = key(plain, step);
        const VisitedTable::Insert added = stepKey ? m_visited.Add(*stepKey) : VisitedTable::Insert::Known;
        if (added == VisitedTable::Insert::Full || m_visited.Count() > m_maxPositions) {
            m_over = true;
            return finish(m_verdict = Verdict::Unknown);
        }
        const bool homeChanged = m_board.HomeCards() != homeBefore;
        if (added == VisitedTable::Insert::Known || (!plainShuffle(mark, step) && lost(piles, homeChanged))
            || worseThanAClosedOne(piles)) {
            m_board.UndoTo(mark);
            continue;
        }
        push(mark, step, piles, plain);
    }
    return finish(m_verdict = Verdict::NotWinnable);
}

void Search::push(std::size_t mark, const Step& taken, std::uint64_t piles, std::uint64_t plain)
{
    const std::size_t begin = m_pool.size();
    m_arrival = taken.presses == 0 ? mark : ~std::size_t(0);
    m_taken = taken;
    m_mustPay = !paidOff(taken);
    m_laidPile = -1;
    if (m_mustPay && taken.laid >= 0) {
        const Position& pos = m_board.position();
        for (int p = 0; p < m_board.rules().piles; ++p)
            if (!pos.pile(p).empty() && pos.pile(p).top() == CardCode(taken.laid)) m_laidPile = p;
    }
    generate();
    // Best first, steps of equal score in the order they came: an insertion
    // sort, since a position has few steps and a merge sort would allocate.
    for (std::size_t i = begin + 1; i < m_pool.size(); ++i) {
        const ScoredStep s = m_pool[i];
        std::size_t j = i;
        for (; j > begin && m_pool[j - 1].score < s.score; --j) m_pool[j] = m_pool[j - 1];
        m_pool[j] = s;
    }
    m_ahead.resize(m_pool.size());
    for (std::size_t i = begin; i < m_pool.size(); ++i)
        m_ahead[i] = KeysAfterStep(m_board, piles, m_pool[i].step, m_symmetric, m_narrow != 0);
    if (begin < m_pool.size() && m_ahead[begin]) m_visited.Prefetch(m_ahead[begin]->plain);
    m_stack.push_back({begin, m_pool.size(), begin, mark, taken, plain, piles});
}

// 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ...: restarts of this length waste at most
// a small factor over the best fixed length, whatever it is.
std::size_t luby(unsigned i)
{
    for (;;) {
        unsigned k = 1;
        while ((1u << k) - 1 < i) ++k;
        if ((1u << k) - 1 == i) return std::size_t(1) << (k - 1);
        i -= (1u << (k - 1)) - 1;
    }
}

}  // namespace

Result Solve(const Rules& rules, const Position& start, const Limits& limits,
             const SearchOptions& options)
{
    const double started = clockSeconds(limits.threadTime);
    const double deadline = started + limits.seconds;
    const auto now = [&] { return clockSeconds(limits.threadTime); };
    Result result;
    std::size_t quickPositions = 0;
    const auto done = [&](const Result& r) {
        result.verdict = r.verdict;
        result.line = r.line;
        result.positions = quickPositions + r.positions;
        result.tableBytes = std::max(result.tableBytes, r.tableBytes);
        result.seconds = now() - started;
        return result;
    };

    // Two searches share the time in turns. Narrow ones find most lines
    // fast: in turn the narrower and the wider, each is stopped after a
    // number of positions that follows the restart lengths above (mostly
    // short, now and then twice the longest so far), and from the second
    // round on they try moves of near scores in an order of their own, so
    // that a search gone astray early is given up for a fresh one. The
    // full search, continued turn after turn, is the one that can prove a
    // deal lost, and it finds most of the lines the narrow ones miss: its
    // turns are three times the narrow ones' at first and grow faster. The
    // lines the narrow ones find come early (over 2,000 deals of a second
    // each, none after their first 40,000 positions), so once they have
    // seen 50,000 positions the full search goes on alone (of a search of
    // a second it then has 94%). Over deals of Klondike they decide no
    // more deals at 1 s than the full search alone, but in Excel they win
    // some after 20,000 positions.
    Search full(rules, start, limits, options, 0);
    bool exhausted[3] = {false, false, false};
    unsigned round = 0;
    double quickTurn = std::max(0.001, limits.seconds / 100);
    constexpr std::size_t kQuickPositions = 50000;
    for (double turn = quickTurn; now() < deadline; turn *= 1.5, quickTurn *= 1.25) {
        const double quickUntil = std::min(deadline, now() + quickTurn);
        while (options.quickFirst && !(exhausted[1] && exhausted[2]) && quickPositions < kQuickPositions
               && now() < quickUntil) {
            const int narrow = round % 2 == 0 ? 2 : 1;
            const std::size_t positions = 4000 * luby(round / 2 + 1);
            const unsigned seed = round++ / 2;
            if (exhausted[narrow]) continue;
            const Result quick = Search(rules, start, limits, options, narrow, seed, positions).Run(quickUntil);
            quickPositions += quick.positions;
            result.tableBytes = std::max(result.tableBytes, quick.tableBytes);
            if (quick.verdict == Verdict::Winnable) return done(quick);
            // An end with no line says nothing, but a search that saw all its
            // positions would see the same again in another order.
            exhausted[narrow] = quick.verdict == Verdict::NotWinnable;
        }
        const Result last = full.Run(std::min(deadline, now() + 3 * turn));
        if (last.verdict != Verdict::Unknown || full.Over() || now() >= deadline) return done(last);
    }
    return done(full.Run(deadline));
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
