// The solver's answers: small positions whose answer is known, winning
// lines that the table plays to the win, and "not winnable" answers that a
// second search, trying moves in another order, confirms.
#include "core/App.h"
#include "core/TableSetup.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "solver/PositionKey.h"
#include "solver/PositionsBefore.h"
#include "solver/Solver.h"
#include "solver/StepKeys.h"
#include "solver/TablePosition.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <map>
#include <optional>
#include <set>

using namespace solver;

namespace {

// A card from its text: rank letter and suit digit ("K3").
CardCode cardOf(const QString& text)
{
    static const QString ranks = QStringLiteral("A23456789TJQK");
    return CardCode(ranks.indexOf(text.at(0)) + 13 * text.mid(1).toInt());
}

// A position from lines like "tableau 0: #Q0 K0" (bottom first, "#" face
// down); foundation lines may give a range: "foundation 1: 2..Q1" (ranks
// 2 to Q of suit 1, in that order). Card ids equal card values.
Position positionOf(const QStringList& lines)
{
    Position pos;
    for (int c = 0; c < kCards; ++c) pos.picOf[c] = std::int8_t(c);
    static const QString ranks = QStringLiteral("A23456789TJQK");
    static const QRegularExpression form(QStringLiteral("^(\\w+) (\\d+):(.*)$"));
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = form.match(line);
        Q_ASSERT(m.hasMatch());
        const QString area = m.captured(1);
        const int index = m.captured(2).toInt();
        const int p = area == QLatin1String("tableau") ? index
                      : area == QLatin1String("stock") ? kStock
                      : area == QLatin1String("waste") ? kWaste
                                                      : kFirstFoundation + index;
        for (const QString& item : m.captured(3).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (item.contains(QLatin1String(".."))) {  // "2..Q1"
                const int suit = item.right(1).toInt();
                const int from = ranks.indexOf(item.at(0));
                const int to = ranks.indexOf(item.at(3));
                for (int r = from;; r = (r + 1) % 13) {
                    pos.pile(p).push(CardCode(r + 13 * suit));
                    if (r == to) break;
                }
                continue;
            }
            const bool down = item.startsWith(QLatin1Char('#'));
            pos.pile(p).push(cardOf(down ? item.mid(1) : item));
            if (down) pos.down[p] += 1;
        }
    }
    return pos;
}

Rules klondike(bool autoplay)
{
    Rules r;
    r.autoplay = autoplay;
    return r;
}

// The key a search of these rules gives the board's position.
std::uint64_t keyOf(const Board& board, bool symmetric)
{
    return PositionKey(board, (board.TalonMask() & board.HomeMask()) == 0, symmetric);
}

// The keys PositionsBefore names for the board's position.
std::set<std::uint64_t> namedBefore(const PositionsBefore& before, const Board& board, bool symmetric)
{
    std::vector<std::uint64_t> keys;
    const bool talonFree = (board.TalonMask() & board.HomeMask()) == 0;
    before.Collect(board, PilesKey(board, symmetric), talonFree, symmetric, keys);
    return std::set<std::uint64_t>(keys.begin(), keys.end());
}

// The board of a deal of a standard game after its automatic moves;
// nothing, with the reason in `error`, if the deal cannot be made.
std::optional<Board> settledDeal(const QString& game, int deal, bool autoplay, QString& error)
{
    if (!DealByName(game, deal, error)) return std::nullopt;
    std::optional<Board> board(std::in_place, RulesOf(app::definitions().Definition(), autoplay),
                               PositionOfTable(app::table(), app::layout()));
    board->Settle();
    return board;
}

int count(const std::vector<Move>& line, Move::Kind kind)
{
    return int(std::count_if(line.begin(), line.end(), [&](const Move& m) { return m.kind == kind; }));
}

// Every card position the line passes through is legal: each move is among
// the board's legal moves, and the line ends with every card home.
void checkLine(const Rules& rules, const Position& start, const std::vector<Move>& line)
{
    Board board(rules, start);
    board.Settle();
    for (const Move& m : line) {
        // No position of a winning line is judged lost.
        QVERIFY(!board.HasStuckCard() && !board.HasCardNeverHome());
        const std::vector<Move> legal = board.LegalMoves();
        QVERIFY(std::find(legal.begin(), legal.end(), m) != legal.end());
        board.Play(m);
    }
    QVERIFY(board.position().Won());
}

}  // namespace

class TestSolver : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { m_table.reset(); }

    void smallPositions_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("baseRank");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("redeals");

        const QStringList oneMove = {"foundation 0: A..Q0", "foundation 1: A..K1", "foundation 2: A..K2",
                                     "foundation 3: A..K3", "tableau 0: K0"};
        QTest::newRow("won in one move") << oneMove << 0 << false << int(Verdict::Winnable) << 0;
        QTest::newRow("lost with no move")
            << QStringList{"tableau 0: #A0 #20 #30 #40 #50 #60 #70 #80 #90 #T0 #J0 #Q0 #K0 #A1 #21 #31 #41 "
                           "#51 #61 #71 #81 #91 #T1 #J1 #Q1 #K1 #A2 #22 #32 #42 #52 #62 #72 #82 #92 #T2 #J2 "
                           "#Q2 #K2 #A3 #23 #33 #43 #63 #73 #83 #93 #T3 #J3 #Q3 #K3 53"}
            << 0 << false << int(Verdict::NotWinnable) << 0;
        // The queen lies under the king in the waste; nothing takes the
        // king, so only turning the waste over reaches the queen.
        QTest::newRow("needs a redeal")
            << QStringList{"foundation 0: A..J0", "foundation 1: A..K1", "foundation 2: A..K2",
                           "foundation 3: A..K3", "waste 0: Q0 K0"}
            << 0 << false << int(Verdict::Winnable) << 1;
        // The black king must move onto the red ace, which only wrapping allows.
        const QStringList wrapping = {"foundation 0: 2..J0", "foundation 1: 2..Q1", "foundation 2: 2..A2",
                                      "foundation 3: 2..A3", "tableau 0: #Q0 K0", "tableau 1: #K1 A1",
                                      "tableau 2: A0"};
        QTest::newRow("needs ace-king wrapping") << wrapping << 1 << true << int(Verdict::Winnable) << 0;
        QTest::newRow("lost without wrapping") << wrapping << 1 << false << int(Verdict::NotWinnable) << 0;
    }

    void smallPositions()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, baseRank);
        QFETCH(bool, wrap);
        QFETCH(int, verdict);
        QFETCH(int, redeals);
        const Position start = positionOf(lines);
        int cards = 0;
        for (const Pile& p : start.piles) cards += p.size;
        QCOMPARE(cards, kCards);
        for (const bool autoplay : {false, true}) {
            Rules rules = klondike(autoplay);
            rules.piles = 3;
            rules.baseRank = baseRank;
            rules.wrap = wrap;
            if (wrap || baseRank != 0) rules.space = 13;
            if (QTest::currentDataTag() == QLatin1String("needs a redeal")) rules.space = 0;
            const Result r = Solve(rules, start);
            QCOMPARE(int(r.verdict), verdict);
            if (r.verdict != Verdict::Winnable) continue;
            checkLine(rules, start, r.line);
            QCOMPARE(count(r.line, Move::Redeal), redeals);
            if (QTest::currentDataTag() == QLatin1String("won in one move"))
                QCOMPARE(int(r.line.size()), autoplay ? 0 : 1);
        }
    }

    // Positions lost because a card can never reach its foundation: it lies
    // on a card its foundation needs first and has nowhere to go.
    void stuckCards_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("foundationOrder");
        QTest::addColumn<bool>("autoplay");
        QTest::addColumn<bool>("stuck");

        // The 5 of suit 0 lies on its own 3; the red sixes it could go on
        // lie beneath it.
        const QStringList buried = {"tableau 0: #61 #63 #30 #50 K2"};
        QTest::newRow("both places beneath") << buried << 12 << 0 << true << true;
        QTest::newRow("foundations in any suit") << buried << 12 << 4 << true << false;
        QTest::newRow("one place free")
            << QStringList{"tableau 0: #61 #30 #50 K2", "stock 0: 63"} << 12 << 0 << true << false;
        QTest::newRow("first face-up card")
            << QStringList{"tableau 0: #61 #63 #30 50 42"} << 12 << 0 << true << true;
        // The 6 of suit 0 may still leave on the red 7 it lies on.
        QTest::newRow("in a run on a face-up card")
            << QStringList{"tableau 0: #30 #61 #63 71 60"} << 12 << 0 << true << false;
        QTest::newRow("nothing needed beneath")
            << QStringList{"tableau 0: #61 #63 #70 #50 K2"} << 12 << 0 << true << false;
        // Both red sixes are home: with autoplay they stay there.
        const QStringList homeSixes = {"foundation 1: A..61", "foundation 3: A..63", "tableau 0: #30 #50 K2"};
        QTest::newRow("places gone home for good") << homeSixes << 12 << 0 << true << true;
        QTest::newRow("places home, may come back") << homeSixes << 12 << 0 << false << false;
        // A king has no card to go on but may fill an empty pile.
        const QStringList king = {"tableau 0: #Q0 #K0 52"};
        QTest::newRow("king fills a space") << king << 12 << 0 << true << false;
        QTest::newRow("only aces fill spaces") << king << 0 << 0 << true << true;
        QTest::newRow("foundations down in suit") << king << 0 << 5 << true << false;
    }

    void stuckCards()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, space);
        QFETCH(int, foundationOrder);
        QFETCH(bool, autoplay);
        QFETCH(bool, stuck);
        Rules rules = klondike(autoplay);
        rules.space = space;
        rules.foundationOrder = foundationOrder;
        const Board board(rules, positionOf(lines));
        QCOMPARE(board.HasStuckCard(), stuck);
        // The wider test sees every card the narrow one sees.
        if (stuck) QVERIFY(board.HasCardNeverHome());
    }

    // Lost positions whose stuck cards lie in different piles, each
    // waiting for cards beneath the other.
    void cardsNeverHome_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<bool>("autoplay");
        QTest::addColumn<bool>("lost");

        // The 7 of suit 1 lies on its own 3; the black 8s it could go on
        // lie under the 7 of suit 3, which waits for its ace under the first.
        const QString first = QStringLiteral("tableau 0: #A3 #31 71");
        QTest::newRow("each waits for the other") << QStringList{first, "tableau 1: #80 #82 73"} << true << true << true;
        // A black 8 in the stock helps only if it can come to the tableau:
        // here on a red 9 laid on the black 10 there, else nowhere.
        QTest::newRow("an 8 with nowhere to go")
            << QStringList{first, "tableau 1: #80 73", "stock 0: 82"} << true << true << true;
        QTest::newRow("an 8 laid on a 9 from the stock")
            << QStringList{first, "tableau 1: #80 73", "stock 0: 82 91", "tableau 2: T0"} << true << true << false;
        QTest::newRow("a 9 with nowhere to go either")
            << QStringList{first, "tableau 1: #80 73", "stock 0: 82 91 T0"} << true << true << true;
        // The black 8 with the 7 on it moves as one onto the red 9.
        const QStringList run = {first, "tableau 1: #80 82 73", "tableau 2: 91"};
        QTest::newRow("a run moves as one") << run << true << true << false;
        QTest::newRow("single cards only") << run << false << true << true;
        // The same run comes free once the ace on it has gone home.
        const QStringList covered = {first, "tableau 1: #80 82 73 A0", "tableau 2: 91"};
        QTest::newRow("a run beneath an ace") << covered << true << true << false;
        QTest::newRow("single cards beneath an ace") << covered << false << true << true;
        // The black 8 of suit 2 is home: with autoplay it stays there, else it
        // may come back onto the red 9.
        const QStringList home = {first, "tableau 1: #80 73", "tableau 2: 91", "foundation 2: A..82"};
        QTest::newRow("an 8 home for good") << home << true << true << true;
        QTest::newRow("an 8 home, may come back") << home << true << false << false;
    }

    void cardsNeverHome()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, multi);
        QFETCH(bool, autoplay);
        QFETCH(bool, lost);
        Rules rules = klondike(autoplay);
        rules.multi = multi;
        const Position start = positionOf(lines);
        QCOMPARE(Board(rules, start).HasCardNeverHome(), lost);
        rules.foundationOrder = 4;  // any suit: the test does not apply
        QVERIFY(!Board(rules, start).HasCardNeverHome());
    }

    // A move is recognised as carrying the last move's cards straight back
    // (a position seen just before, which the search skips) only when that
    // move changed nothing else: no card turned, no card sent home.
    void reversesOnlyAPlainMove_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("count");  // cards moved from tableau 0 to 1
        QTest::addColumn<int>("backTo");
        QTest::addColumn<int>("backCount");
        QTest::addColumn<bool>("reverses");

        // The black 7 leaves a face-up red 8 for the other red 8.
        const QStringList plain = {"tableau 0: #K1 80 71", "tableau 1: #K3 82", "tableau 2: 83"};
        QTest::newRow("straight back") << plain << 1 << 0 << 1 << true;
        QTest::newRow("on to another pile") << plain << 1 << 2 << 1 << false;
        QTest::newRow("more cards back")
            << QStringList{"tableau 0: #K1 80 71 60", "tableau 1: #K3 82"} << 2 << 0 << 1 << false;
        QTest::newRow("a card turned")
            << QStringList{"tableau 0: #K1 71", "tableau 1: #K3 82"} << 1 << 0 << 1 << false;
        QTest::newRow("a card sent home")
            << QStringList{"tableau 0: #K1 A0 71", "tableau 1: #K3 82"} << 1 << 0 << 1 << false;
    }

    void reversesOnlyAPlainMove()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, count);
        QFETCH(int, backTo);
        QFETCH(int, backCount);
        QFETCH(bool, reverses);
        Board board(klondike(true), positionOf(lines));
        board.Settle();
        const std::size_t mark = board.Mark();
        board.Play({Move::Cards, 0, 1, std::uint8_t(count)});
        QCOMPARE(board.Reverses({Move::Cards, 1, std::uint8_t(backTo), std::uint8_t(backCount)}, mark), reverses);
    }

    // Presses made at once (where no card they show goes home) leave the
    // stock and waste as the same presses made one by one, across redeals,
    // and are taken back whole.
    void quietPressesAsOneByOne()
    {
        const Position start = positionOf({"tableau 0: #K1 Q2", "stock 0: 71 33 80 92", "waste 0: 62 T1"});
        const int places = 7;  // the talon's six cards and the redeal
        for (int presses = 0; presses <= 2 * places + 1; ++presses) {
            Board quiet(klondike(true), start), oneByOne(klondike(true), start);
            const std::size_t mark = quiet.Mark();
            quiet.PressQuietly(presses);
            for (int i = 0; i < presses; ++i) QCOMPARE(oneByOne.Press(), 0);
            QCOMPARE(quiet.position().Text(7), oneByOne.position().Text(7));
            QCOMPARE(quiet.TalonMask(), oneByOne.TalonMask());
            quiet.UndoTo(mark);
            QCOMPARE(quiet.position().Text(7), start.Text(7));
        }
    }

    // Answers the board keeps between calls follow every press, redeal,
    // card laid, turned or sent home and undo: over random play, the places
    // of the stock's cycle whose cards fit a foundation equal those read
    // card by card, and which cards might go home in the next step equals
    // what a new board of the same position says.
    void keptAnswersFollowThePlay()
    {
        m_table = TableFixture::FreshSession();
        QRandomGenerator rng(11);
        int checked = 0;
        for (const bool autoplay : {true, false}) {
            for (int deal = 1; deal <= 10; ++deal) {
                QString error;
                std::optional<Board> dealt = settledDeal(QStringLiteral("Klondike"), deal, autoplay, error);
                QVERIFY2(dealt, qPrintable(error));
                Board& board = *dealt;
                const Rules rules = board.rules();
                const auto check = [&] {
                    std::uint64_t expected = 0;
                    for (int at = 1; at <= board.TalonSize(); ++at)
                        if (board.GoesHome(board.CycleCard(at))) expected |= std::uint64_t(1) << at;
                    QCOMPARE(board.HomePlaces(), expected);
                    const Board fresh(rules, board.position());
                    for (int c = 0; c < kCards; ++c)
                        QCOMPARE(board.MightGoHomeNextStep(CardCode(c)), fresh.MightGoHomeNextStep(CardCode(c)));
                    ++checked;
                };
                for (int played = 0; played < 150 && !board.position().Won(); ++played) {
                    check();
                    const std::vector<Move> legal = board.LegalMoves();
                    if (legal.empty()) break;
                    const std::size_t mark = board.Mark();
                    board.Play(legal[rng.bounded(int(legal.size()))]);
                    check();
                    // Now and then a move is taken back.
                    if (rng.bounded(4) == 0) board.UndoTo(mark);
                }
            }
        }
        QVERIFY(checked > 1000);
    }

    // The keys of a step worked out before it is made equal those of the
    // position it leads to, over random play in games of different rules,
    // with the stock pressed any number of times first; and they are worked
    // out for most steps between piles and from the stock.
    void keysFollowTheStep()
    {
        m_table = TableFixture::FreshSession();
        QRandomGenerator rng(5);
        int foreseen = 0, steps = 0;
        // Every step onto the tableau after the given presses, keyed the
        // given way, from the board's position.
        const auto checkSteps = [&](Board& board, int presses, bool symmetric, bool anyPlace) {
            const std::uint64_t piles = PilesKey(board, symmetric);
            const std::size_t mark = board.Mark();
            board.PressQuietly(presses);
            const std::vector<Move> moves = board.LegalMoves();
            board.UndoTo(mark);
            for (const Move& m : moves) {
                if (m.kind != Move::Cards || !IsTableau(m.to)) continue;
                Step step;
                step.presses = std::uint16_t(presses);
                step.hasMove = true;
                step.move = m;
                const std::optional<StepKeys> keys = KeysAfterStep(board, piles, step, symmetric, anyPlace);
                ++steps;
                if (!keys) continue;
                ++foreseen;
                board.PressQuietly(presses);
                QCOMPARE(board.Play(m), 0);
                const bool placeFree =
                    anyPlace || !board.rules().autoplay || (board.TalonMask() & board.HomeMask()) == 0;
                QCOMPARE(keys->piles, PilesKey(board, symmetric));
                QCOMPARE(keys->plain, PositionKey(board, placeFree, symmetric));
                board.UndoTo(mark);
            }
        };
        for (const char* game : {"Klondike", "Excel", "Lawn"}) {
            for (const bool autoplay : {true, false}) {
                for (int deal = 1; deal <= 6; ++deal) {
                    QString error;
                    std::optional<Board> dealt = settledDeal(QString::fromLatin1(game), deal, autoplay, error);
                    QVERIFY2(dealt, qPrintable(error));
                    Board& board = *dealt;
                    for (int played = 0; played < 80 && !board.position().Won(); ++played) {
                        for (const bool symmetric : {false, board.rules().PilesInterchangeable()})
                            for (const bool anyPlace : {false, true})
                                for (int presses = 0; presses <= board.TalonSize(); presses += 1 + rng.bounded(4)) {
                                    checkSteps(board, presses, symmetric, anyPlace);
                                    if (QTest::currentTestFailed()) return;
                                }
                        const std::vector<Move> legal = board.LegalMoves();
                        if (legal.empty()) break;
                        board.Play(legal[rng.bounded(int(legal.size()))]);
                    }
                }
            }
        }
        QVERIFY(steps > 10000);
        QVERIFY(foreseen * 2 > steps);
    }

    // Part of a run carried from a card onto its twin (the card that takes
    // the same cards) is told apart from the other moves between piles; the
    // search makes such a shift only to send home the card it uncovers or
    // to keep the twin from the foundation for one step.
    void twinShifts_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("count");  // cards moved from tableau 0 to 1
        QTest::addColumn<bool>("multi");
        QTest::addColumn<QString>("uncovers");

        const QStringList twins = {"tableau 0: #K1 81 70 61", "tableau 1: #K0 83"};
        QTest::newRow("run onto the twin") << twins << 2 << true << "81";
        const QStringList sevens = {"tableau 0: #K1 81 70 61", "tableau 1: #K0 72"};
        QTest::newRow("the top card onto its twin") << sevens << 1 << true << "70";
        QTest::newRow("single cards only") << sevens << 1 << false << "";
        QTest::newRow("lies on a face-down card")
            << QStringList{"tableau 0: #K1 70", "tableau 1: #K0 83"} << 1 << true << "";
        QTest::newRow("dealt out of order")
            << QStringList{"tableau 0: #K1 82 70", "tableau 1: #K0 83"} << 1 << true << "";
        QTest::newRow("onto a space") << QStringList{"tableau 0: #K1 81 70", "tableau 1:"} << 1 << true << "";
    }

    void twinShifts()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, count);
        QFETCH(bool, multi);
        QFETCH(QString, uncovers);
        Rules rules = klondike(true);
        rules.multi = multi;
        rules.space = 13;
        const Board board(rules, positionOf(lines));
        const int under = board.TwinShiftUncovers({Move::Cards, 0, 1, std::uint8_t(count)});
        QCOMPARE(under < 0 ? QString() : CardText(CardCode(under)), uncovers);
    }

    // Whether the 8 of suit 3, left uncovered, might go home in the next
    // step: only if its 7 can show by then.
    void mightGoHomeNextStep_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("might");

        const QString seven = QStringLiteral("foundation 3: A..63");
        QTest::newRow("in the stock") << QStringList{seven, "stock 0: 73"} << true;
        QTest::newRow("top face-down card") << QStringList{seven, "tableau 0: #73 K2"} << true;
        // The ace above it may go home and turn it.
        QTest::newRow("under a card that may go home") << QStringList{seven, "tableau 0: #73 #A0 K2"} << true;
        // The 2 above it waits for its ace, beneath the 7.
        QTest::newRow("under a card that waits beneath it")
            << QStringList{seven, "tableau 0: #A0 #73 #20 K2"} << false;
        QTest::newRow("two cards needed, one buried")
            << QStringList{"foundation 3: A..53", "stock 0: 63", "tableau 0: #A0 #73 #20 K2"} << false;
    }

    void mightGoHomeNextStep()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, might);
        const Board board(klondike(true), positionOf(lines));
        QCOMPARE(board.MightGoHomeNextStep(CardCode(7 + 13 * 3)), might);
        QVERIFY(board.MightGoHomeNextStep(CardCode(13 * 2)));  // nothing needed before an ace
    }

    // The closer test, asked of positions reached by random play: every
    // card whose foundation cards some step of the search (presses up to
    // the first that sends a card home, or presses that send none and then
    // a move) brings home is named by it. Both suit orders, where the
    // foundations' next cards differ.
    void comesHomeTestMissesNoStep()
    {
        m_table = TableFixture::FreshSession();
        QRandomGenerator rng(7);
        int named = 0, brought = 0;
        for (const QString& name : {QStringLiteral("Klondike"), QStringLiteral("Klondike Reversed")}) {
            for (int deal = 1; deal <= 30; ++deal) {
                QString error;
                std::optional<Board> dealt = settledDeal(name, deal, true, error);
                QVERIFY2(dealt, qPrintable(error));
                Board& board = *dealt;
                const Rules rules = board.rules();
                for (int played = 0; played < 60 && !board.position().Won(); ++played) {
                    std::uint64_t before = 0;
                    for (int c = 0; c < kCards; ++c)
                        if (board.HomeReadyFor(CardCode(c))) before |= std::uint64_t(1) << c;
                    std::uint64_t ready = 0;
                    const auto look = [&](const Board& b) {
                        for (int c = 0; c < kCards; ++c)
                            if (b.HomeReadyFor(CardCode(c))) ready |= std::uint64_t(1) << c;
                    };
                    const std::size_t start = board.Mark();
                    const Position& pos = board.position();
                    const int talon = pos.pile(kStock).size + pos.pile(kWaste).size;
                    for (int presses = 0; presses <= talon + 1; ++presses) {
                        if (presses > 0 && board.Press() > 0) {
                            look(board);
                            break;
                        }
                        const std::size_t pressed = board.Mark();
                        for (const Move& m : board.LegalMoves()) {
                            if (m.kind != Move::Cards) continue;
                            board.Play(m);
                            look(board);
                            board.UndoTo(pressed);
                        }
                    }
                    board.UndoTo(start);
                    for (std::uint64_t rest = ready & ~before; rest; rest &= rest - 1) {
                        const auto c = CardCode(__builtin_ctzll(rest));
                        ++brought;
                        QVERIFY2(board.MightComeHomeBefore(c),
                                 qPrintable(CardText(c) + QLatin1Char('\n') + pos.Text(rules.piles)));
                    }
                    for (int c = 0; c < kCards; ++c)
                        if (!((before >> c) & 1) && board.MightComeHomeBefore(CardCode(c))) ++named;
                    const std::vector<Move> legal = board.LegalMoves();
                    if (legal.empty()) break;
                    board.Play(legal[rng.bounded(int(legal.size()))]);
                }
            }
        }
        QVERIFY(brought > 100);
        qInfo("%d cards brought home by a step, %d named", brought, named);
    }

    // A card laid from the stock pays off by taking a card: the search lays
    // one only where a card that may lie on it can be brought (the black 7s
    // for the red 8 of suit 1).
    void mayTakeACardNext_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("autoplay");
        QTest::addColumn<bool>("may");

        QTest::newRow("a 7 in the stock") << QStringList{"stock 0: 72"} << true << true;
        QTest::newRow("a 7 face up") << QStringList{"tableau 0: #K1 70"} << true << true;
        QTest::newRow("both 7s face down") << QStringList{"tableau 0: #70 #72 K1"} << true << false;
        const QStringList home = {"foundation 0: A..70", "foundation 2: A..72"};
        QTest::newRow("7s home for good") << home << true << false;
        QTest::newRow("a 7 home, may come back") << home << false << true;
    }

    void mayTakeACardNext()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, autoplay);
        QFETCH(bool, may);
        const Board board(klondike(autoplay), positionOf(lines));
        QCOMPARE(board.MayTakeACardNext(CardCode(7 + 13)), may);
    }

    // The positions from which a position is reached by laying a card from
    // the stock or waste, or by pressing alone, found by trying: with the
    // stock at each place, press until the card shows, lay it on tableau 0,
    // press on, with no card going home on the way; and with the card laid,
    // press. For the card on tableau 0 with the stock at each place,
    // PositionsBefore must name exactly those reached by pressing, and
    // where no card of the stock fits a foundation (so that where it stands
    // does not count) those reached by laying too.
    void positionsBeforeLaying_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("card");

        const QStringList table = {"tableau 0: #K1 91", "tableau 1: #Q3 K2", "foundation 0: A0"};
        QTest::newRow("nothing fits a foundation") << table + QStringList{"waste 0: 62", "stock 0: 33 80 53 T2"} << "80";
        // The two of suit 0 goes home as soon as it shows: it bars the way.
        QTest::newRow("a card that fits, just before it")
            << table + QStringList{"waste 0: 62 J1", "stock 0: 33 80 20 53 T2"} << "80";
        QTest::newRow("a card that fits, before it")
            << table + QStringList{"waste 0: 62 J1", "stock 0: 33 80 43 20 53 T2"} << "80";
        QTest::newRow("a card that fits, after it")
            << table + QStringList{"waste 0: 62 J1", "stock 0: 33 20 53 80 T2"} << "80";
        QTest::newRow("the card in the waste")
            << table + QStringList{"waste 0: 62 80 J1 43", "stock 0: 33 20 T2"} << "80";
        QTest::newRow("cards that fit on either side")
            << table + QStringList{"foundation 1: A1", "waste 0: 62 20", "stock 0: 33 21 T2 80 40 30"} << "80";
    }

    void positionsBeforeLaying()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, card);
        const Rules rules = klondike(true);
        const Position start = positionOf(lines);
        const PositionsBefore before(start);
        const CardCode laid = cardOf(card);
        std::vector<CardCode> cycle;
        for (int i = 0; i < start.pile(kWaste).size; ++i) cycle.push_back(start.pile(kWaste).cards[i]);
        for (int i = start.pile(kStock).size - 1; i >= 0; --i) cycle.push_back(start.pile(kStock).cards[i]);
        // The start with the stock at place `at` of the cycle, the card
        // taken out of it and laid when `laidOut`.
        const auto atPlace = [&](int at, bool laidOut) {
            Position p = start;
            p.pile(kWaste).size = p.pile(kStock).size = 0;
            std::vector<CardCode> rest = cycle;
            if (laidOut) {
                rest.erase(std::find(rest.begin(), rest.end(), laid));
                p.pile(0).push(laid);
            }
            for (int i = 0; i < at; ++i) p.pile(kWaste).push(rest[i]);
            for (int i = int(rest.size()) - 1; i >= at; --i) p.pile(kStock).push(rest[i]);
            return p;
        };
        const int places = int(cycle.size()) + 1;
        for (const bool symmetric : {true, false}) {
            std::map<std::uint64_t, std::set<std::uint64_t>> laying, pressing;
            for (int at = 0; at < places; ++at) {
                Board b(rules, atPlace(at, false));
                if (b.Settle() > 0) continue;  // its top card would have gone home
                const std::uint64_t from = keyOf(b, symmetric);
                for (int presses = 0; presses < places; ++presses) {
                    if (presses > 0 && b.Press() > 0) break;
                    if (b.position().pile(kWaste).empty() || b.position().pile(kWaste).top() != laid) continue;
                    const std::size_t mark = b.Mark();
                    for (int more = 0; more < places; ++more) {
                        if ((more == 0 ? b.Play({Move::Cards, kWaste, 0, 1}) : b.Press()) > 0) break;
                        laying[keyOf(b, symmetric)].insert(from);
                    }
                    b.UndoTo(mark);
                }
            }
            for (int at = 0; at < places - 1; ++at) {
                Board b(rules, atPlace(at, true));
                if (b.Settle() > 0) continue;
                const std::uint64_t from = keyOf(b, symmetric);
                for (int presses = 1; presses < places - 1 && b.Press() == 0; ++presses)
                    if (keyOf(b, symmetric) != from) pressing[keyOf(b, symmetric)].insert(from);
            }
            for (int at = 0; at < places - 1; ++at) {
                Board a(rules, atPlace(at, true));
                if (a.Settle() > 0) continue;
                const std::uint64_t key = keyOf(a, symmetric);
                std::set<std::uint64_t> expected = pressing[key];
                if ((a.TalonMask() & a.HomeMask()) == 0) expected.insert(laying[key].begin(), laying[key].end());
                QCOMPARE(namedBefore(before, a, symmetric), expected);
            }
        }
    }

    // Where the stock cannot matter, a run laid card by card from it.
    void positionsBeforeLayingARun()
    {
        const Rules rules = klondike(true);
        const QStringList table = {"tableau 0: #K1 91", "tableau 1: #Q3 K2", "waste 0: 62"};
        const Position start = positionOf(table + QStringList{"stock 0: 71 33 80"});
        const Board once(rules, positionOf(table + QStringList{"tableau 0: 80", "stock 0: 71 33"}));
        const Board twice(rules, positionOf(table + QStringList{"tableau 0: 80 71", "stock 0: 33"}));
        QCOMPARE(namedBefore(PositionsBefore(start), twice, true),
                 (std::set<std::uint64_t>{keyOf(Board(rules, start), true), keyOf(once, true)}));
    }

    // Runs carried between tableau piles, turning no card and sending none
    // home, found by trying every such move from every position they reach
    // (each can be carried back): PositionsBefore must name exactly the
    // positions each position is reached from.
    void positionsBeforeAMoveBetweenPiles_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("a run between twins, a king between spaces")
            << QStringList{"tableau 0: #K0 90 81 70", "tableau 1: #Q3 92", "tableau 2: K1 Q0"};
        QTest::newRow("the card left would go home")
            << QStringList{"tableau 0: #K0 92 81", "tableau 1: #Q3 90", "foundation 2: A..82"};
        // The nine lies on a face-down ten: from there it went nowhere.
        QTest::newRow("a card on a face-down one")
            << QStringList{"tableau 0: #T0 93", "tableau 1: T2"};
    }

    void positionsBeforeAMoveBetweenPiles()
    {
        QFETCH(QStringList, lines);
        const Rules rules = klondike(true);
        const Position start = positionOf(lines);
        const PositionsBefore before(start);
        for (const bool symmetric : {true, false}) {
            std::map<std::uint64_t, std::set<std::uint64_t>> reachers;
            std::map<std::uint64_t, Position> found{{keyOf(Board(rules, start), symmetric), start}};
            std::vector<Position> waiting{start};
            while (!waiting.empty()) {
                Board b(rules, waiting.back());
                waiting.pop_back();
                const std::uint64_t from = keyOf(b, symmetric);
                for (const Move& m : b.LegalMoves()) {
                    if (!IsTableau(m.from) || !IsTableau(m.to)) continue;
                    const std::size_t mark = b.Mark();
                    const int down = b.position().down[m.from];
                    if (b.Play(m) == 0 && b.position().down[m.from] == down) {
                        const std::uint64_t to = keyOf(b, symmetric);
                        if (to != from) reachers[to].insert(from);
                        if (found.emplace(to, b.position()).second) waiting.push_back(b.position());
                    }
                    b.UndoTo(mark);
                }
            }
            for (const auto& [key, position] : found)
                QCOMPARE(namedBefore(before, Board(rules, position), symmetric), reachers[key]);
        }
    }

    // Deals of every standard game: each winning line, made on the table as
    // a player would make it, ends in the win; each "not winnable" answer
    // holds when the search tries its moves in reverse order, without
    // merging exchangeable piles and without leaving out any move.
    void dealsAnsweredTwiceAndLinesPlayed()
    {
        m_table = TableFixture::FreshSession();
        int won = 0, lost = 0;
        for (const QString& name : Definitions::StandardGameNames()) {
            for (int deal = 1; deal <= 12; ++deal) {
                const bool autoplay = deal % 3 != 0;
                OptionSettings::AutoPlay.Save(autoplay ? 1 : 0);
                QString error;
                QVERIFY2(DealByName(name, deal, error), qPrintable(error));
                const Rules rules = RulesOf(app::definitions().Definition(), autoplay);
                const Position dealt = PositionOfTable(app::table(), app::layout());
                const Result r = Solve(rules, dealt, Limits{2.0});
                if (r.verdict == Verdict::NotWinnable) {
                    ++lost;
                    SearchOptions other;
                    other.mergeSymmetric = false;
                    other.otherOrder = true;
                    other.prune = false;
                    const Result again = Solve(rules, dealt, Limits{20.0}, other);
                    QVERIFY2(again.verdict != Verdict::Winnable, qPrintable(name + QString::number(deal)));
                }
                if (r.verdict != Verdict::Winnable) continue;
                ++won;
                checkLine(rules, dealt, r.line);
                // The same moves on the table, with its own automatic moves.
                app::game().SetGame_Running(true);
                app::game().SetGame_Status(1);
                app::journal().ClearTRANS();
                app::table().AutoMoveCheck();
                Board board(rules, dealt);
                board.Settle();
                for (const Move& m : r.line) {
                    QVERIFY(PlayOnTable(app::table(), board.position(), m));
                    board.Play(m);
                    QVERIFY(board.position().SameTable(PositionOfTable(app::table(), app::layout()), rules.piles));
                }
                QCOMPARE(app::table().CardsHome(), short(52));
                app::game().SetGame_Running(false);
                app::game().SetGame_Status(0);
            }
        }
        QVERIFY(won > 10);
        qInfo("won %d, not winnable %d", won, lost);
    }

    // The moves the search leaves out and the lost positions it cuts never
    // change an answer: deals of a created game of nine piles (most of them
    // lost, decided fast) and of a game built down in suit from the kings
    // get the same answer from the search without them.
    void answersKeptWithoutLeavingMovesOut()
    {
        m_table = TableFixture::FreshSession();
        QString error;
        QVERIFY(DealByName(QStringLiteral("Klondike"), 1, error));
        GameDefinition nine = app::definitions().Definition();
        nine.GameName = QStringLiteral("Nine Piles");
        nine.HPiles = 9;
        QVERIFY(DealByName(QStringLiteral("Klondike Reversed"), 1, error));
        const GameDefinition reversed = app::definitions().Definition();
        int compared = 0;
        for (const GameDefinition& def : {nine, reversed}) {
            app::definitions().SetDefinition(def);
            BuildTableLayout();
            for (int deal = 1; deal <= 16; ++deal) {
                QVERIFY(app::table().Init(deal));
                const Position dealt = PositionOfTable(app::table(), app::layout());
                const bool autoplay = deal % 4 != 0;
                const Rules rules = RulesOf(def, autoplay);
                const Result pruned = Solve(rules, dealt, Limits{2.0});
                SearchOptions every;
                every.prune = false;
                every.quickFirst = deal % 2 == 0;
                const Result full = Solve(rules, dealt, Limits{4.0}, every);
                if (pruned.verdict == Verdict::Unknown || full.verdict == Verdict::Unknown) continue;
                QVERIFY2(pruned.verdict == full.verdict, qPrintable(def.GameName + QString::number(deal)));
                ++compared;
            }
        }
        QVERIFY(compared >= 16);
        qInfo("compared %d answers", compared);
    }

private:
    std::unique_ptr<TableFixture> m_table;
};

QUORREL_TEST_MAIN(TestSolver)
#include "tst_solver.moc"
