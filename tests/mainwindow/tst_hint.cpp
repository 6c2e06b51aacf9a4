// The hint and the deal's status, headless: real
// searches on small positions, and a scripted solver where the answer must
// be chosen (positions that cannot be won, searches that take their time).
#include "core/App.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "journal/Journal.h"
#include "mainwindow/DealStatus.h"
#include "mainwindow/HintRequest.h"
#include "settings/OptionSettings.h"
#include "solver/DealPosition.h"
#include "solver/TablePosition.h"
#include "support/ScriptedSolves.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QSignalSpy>

using namespace solver;

namespace {

constexpr int kWaitMs = 20000;

Position onTable() { return PositionOfTable(app::table(), app::layout()); }

// Winnable exactly at the given positions (compared after nothing: as given).
SolveFunction winnableAt(const QList<Position>& winnable, std::atomic<int>* calls = nullptr)
{
    return [winnable, calls](const Rules& rules, const Position& pos, const Limits&) {
        if (calls) ++*calls;
        for (const Position& w : winnable)
            if (w.SameTable(pos, rules.piles)) return Solve(rules, pos, Limits{5.0});
        return Answered(Verdict::NotWinnable);
    };
}

bool waitForAnswer(HintRequest& hint)
{
    QSignalSpy answered(&hint, &HintRequest::Answered);
    return answered.wait(kWaitMs);
}

}  // namespace

class TestHint : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init() { m_table = TableFixture::FreshSession(); }
    void cleanup() { m_table.reset(); }

    // One move from the win, found by the real search: the card and the
    // place it goes are named, in the marks and in words.
    void aPositionOneMoveFromTheWinGetsThatMove_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("from");  // solver pile
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("moving");
        QTest::addColumn<QString>("target");  // a card code, or "marker"
        QTest::addColumn<QString>("text");
        const QStringList homes = {"foundation 1: A1 21 31 41 51 61 71 81 91 T1 J1 Q1 K1",
                                   "foundation 2: A2 22 32 42 52 62 72 82 92 T2 J2 Q2 K2",
                                   "foundation 3: A3 23 33 43 53 63 73 83 93 T3 J3 Q3 K3"};
        QTest::newRow("king from the tableau")
            << homes + QStringList{"foundation 0: A0 20 30 40 50 60 70 80 90 T0 J0 Q0", "tableau 2: K0",
                                   "waste 0:", "stock 0:"}
            << 2 << kFirstFoundation << "K0" << "Q0" << "Hint: move the King of Spades to foundation 1.";
        QTest::newRow("king from the waste")
            << homes + QStringList{"foundation 0: A0 20 30 40 50 60 70 80 90 T0 J0 Q0", "waste 0: K0", "stock 0:"}
            << int(kWaste) << kFirstFoundation << "K0" << "Q0" << "Hint: move the King of Spades to foundation 1.";
        QTest::newRow("a deal from the stock")
            << homes + QStringList{"foundation 0: A0 20 30 40 50 60 70 80 90 T0 J0 Q0", "waste 0:", "stock 0: #K0"}
            << int(kStock) << int(kWaste) << "K0" << "marker" << "Hint: deal a card from the stock.";
    }
    void aPositionOneMoveFromTheWinGetsThatMove()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, moving);
        QFETCH(QString, target);
        QFETCH(QString, text);
        QVERIFY(m_table->dealInPlay(QStringLiteral("Klondike"), 1, false));
        m_table->arrange(lines);
        HintRequest hint;
        QVERIFY(hint.Start());
        QVERIFY(hint.Busy());
        QVERIFY(waitForAnswer(hint));
        QVERIFY(!hint.Busy());
        QVERIFY(hint.Found());
        QCOMPARE(int(hint.Found()->kind), int(HintSearch::Answer::Kind::Move));
        if (hint.Found()->move.kind == Move::Cards) {
            QCOMPARE(int(hint.Found()->move.from), from);
            QCOMPARE(int(hint.Found()->move.to), to);
        } else {
            QCOMPARE(int(hint.Found()->move.kind), int(Move::Deal));
        }
        QCOMPARE(hint.MovingSprites(), QList<SpriteId>{TableController::CardSprite(m_table->card(moving))});
        const TablePile place = TablePileOf(to);
        const SpriteId expected = target == QLatin1String("marker") ? TableController::MarkerSprite(place.cell, place.pile)
                                                                   : TableController::CardSprite(m_table->card(target));
        QCOMPARE(hint.TargetSprite(), std::optional<SpriteId>(expected));
        QCOMPARE(hint.Text(), text);
        QVERIFY(!hint.Outdated());
    }

    // Moves that leave the deal's only winning position behind: the hint
    // counts the presses of Undo back to it (each automatic move is one),
    // and that many presses get there. With no winnable position at all,
    // it says the deal is lost.
    void aPositionMadeUnwinnableCountsTheUndoStepsBack_data()
    {
        QTest::addColumn<bool>("autoplay");
        QTest::addColumn<int>("winnableBack");  // deals from the stock back; -1: none
        QTest::newRow("back to the deal") << false << 4;
        QTest::newRow("one deal back") << false << 1;
        QTest::newRow("with autoplay") << true << 4;
        QTest::newRow("lost from the deal") << false << -1;
    }
    void aPositionMadeUnwinnableCountsTheUndoStepsBack()
    {
        QFETCH(bool, autoplay);
        QFETCH(int, winnableBack);
        // A deal whose first four cards of the stock hold an ace, so that
        // autoplay adds a step of its own.
        QVERIFY(app::definitions().Init(QStringLiteral("Klondike")));
        int number = 1;
        for (; number < 1000; ++number) {
            const Position deal = DealtPosition(app::definitions().Definition(), number);
            const Pile& stock = deal.pile(kStock);
            if (std::any_of(stock.cards.begin() + stock.size - 4, stock.cards.begin() + stock.size,
                            [](CardCode c) { return Rank(c) == 0; }))
                break;
        }
        QVERIFY(m_table->dealInPlay(QStringLiteral("Klondike"), number, autoplay));
        const auto undoSteps = [] {
            int steps = 0;
            for (short i = 1; i <= app::journal().GetTransID(); ++i) steps += app::journal().Multi(i) == 1 ? 0 : 1;
            return steps;
        };
        QList<Position> seen{onTable()};
        QList<int> stepsAt{0};
        for (int i = 0; i < 4; ++i) {
            app::table().StockDeal();
            seen.prepend(onTable());
            stepsAt.prepend(undoSteps());
        }
        HintRequest hint;
        QList<Position> winnable;
        if (winnableBack >= 0) winnable << seen.at(winnableBack);
        hint.SetSolver(winnableAt(winnable));
        QVERIFY(hint.Start());
        QVERIFY(waitForAnswer(hint));
        QVERIFY(hint.MovingSprites().isEmpty());
        if (winnableBack < 0) {
            QCOMPARE(hint.Text(), QStringLiteral("No winning line from here: this deal cannot be won from its start either."));
            return;
        }
        const int back = stepsAt.first() - stepsAt.at(winnableBack);
        if (autoplay) QVERIFY(back > winnableBack);  // an automatic move among them
        QCOMPARE(hint.Found()->undoSteps, back);
        QCOMPARE(hint.Text(), back == 1 ? QStringLiteral("No winning line from here: undo to where you were one move ago.")
                                        : QStringLiteral("No winning line from here: undo to where you were %1 moves ago.")
                                              .arg(back));
        for (int i = 0; i < back; ++i) {
            short speed = 0;
            QVERIFY(app::game().Undo(speed));
        }
        QVERIFY(onTable().SameTable(winnable.first(), kMaxTableau));
        QVERIFY(hint.Outdated());
    }

    // A search under way is called off by a move on the table, by asking
    // again and by clearing; its answer never arrives.
    void aSearchIsCalledOffWhenTheTableChanges()
    {
        QVERIFY(m_table->dealInPlay(QStringLiteral("Klondike"), 5, false));
        std::atomic<int> stopped{0};
        HintRequest hint;
        hint.SetSolver(SearchUntilStopped(&stopped));
        QSignalSpy answered(&hint, &HintRequest::Answered);
        QVERIFY(hint.Start());
        QVERIFY(!hint.Outdated());
        app::table().StockDeal();
        QVERIFY(hint.Outdated());
        QVERIFY(hint.Start());  // asked again: the first search stops
        QTRY_COMPARE_WITH_TIMEOUT(stopped.load(), 1, kWaitMs);
        hint.Clear();
        QVERIFY(!hint.Busy());
        QTRY_COMPARE_WITH_TIMEOUT(stopped.load(), 2, kWaitMs);
        QTest::qWait(50);
        QCOMPARE(answered.count(), 0);
        QVERIFY(!hint.Found());
        // No game in play: nothing to search.
        app::game().SetGame_Status(0);
        QVERIFY(!hint.Start());
    }

    // The deal's status: "checking..." at once for every new deal, the
    // answer once found, nothing once the game has ended; a search still
    // running when the deal changes or the game ends is called off.
    void theDealStatusFollowsTheDealInPlay()
    {
        OptionSettings::AutoPlay.Save(1);
        Game& session = app::game();
        DealStatus status;
        std::atomic<int> calls{0};
        std::atomic<int> stopped{0};
        const SolveFunction counting = [&calls](const Rules&, const Position&, const Limits&) {
            ++calls;
            return Answered(Verdict::Winnable);
        };
        status.SetSolver(counting);
        QCOMPARE(status.Current(), DealStatus::State::None);
        QVERIFY(status.Text().isEmpty());
        QVERIFY(session.PlayNumber(QStringLiteral("Klondike"), 1));
        status.Follow();
        QCOMPARE(status.Text(), QStringLiteral("checking..."));
        QTRY_VERIFY_WITH_TIMEOUT(status.Current() != DealStatus::State::Checking, kWaitMs);
        QCOMPARE(status.Current(), DealStatus::State::Winnable);
        status.Follow();  // the same deal: not searched again
        QCOMPARE(calls.load(), 1);
        QCOMPARE(status.Text(), QStringLiteral("winnable"));

        status.SetSolver(SearchUntilStopped(&stopped));
        QVERIFY(session.PlayNumber(QStringLiteral("Klondike"), 2));
        status.Follow();
        QCOMPARE(status.Current(), DealStatus::State::Checking);
        QVERIFY(session.PlayNumber(QStringLiteral("Klondike Reversed"), 2));
        status.Follow();
        QCOMPARE(status.Current(), DealStatus::State::Checking);
        QTRY_COMPARE_WITH_TIMEOUT(stopped.load(), 1, kWaitMs);
        session.EndGame(false, false);
        status.Follow();
        QCOMPARE(status.Current(), DealStatus::State::None);
        QVERIFY(status.Text().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(stopped.load(), 2, kWaitMs);
    }
};

QUORREL_TEST_MAIN(TestHint)
#include "tst_hint.moc"
