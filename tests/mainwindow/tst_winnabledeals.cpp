// "Deal only winnable games": numbers are drawn until the search proves a
// deal winnable, within a time budget; the deal searched is the deal then
// dealt; and new games through the "New" command's path are winnable by
// the same search the command-line tool runs, with the same settings.
#include "core/App.h"
#include "core/Definitions.h"
#include "core/TableSetup.h"
#include "engine/GameNumber.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "game/Game.h"
#include "mainwindow/WinnableDeals.h"
#include "settings/OptionSettings.h"
#include "solver/DealPosition.h"
#include "solver/TablePosition.h"
#include "support/CliRun.h"
#include "support/FakeClock.h"
#include "support/ScriptedSolves.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QSet>
#include <QThread>

using namespace solver;

namespace {

const QString kFinding = QStringLiteral("finding a winnable deal...");

struct Asked {
    Rules rules;
    Position position;
};

// The deal of a number as the table deals it, on a table of its own (the
// game in play stays as it is): the position the command-line tool solves.
Position tablesDeal(const GameDefinition& def, const QVariant& number)
{
    TableLayout layout = app::layout();
    layout.BuildLayout(def, 11550);
    TableModel model(layout);
    if (!model.Init(number)) return {};
    return PositionOfTable(model, layout);
}

// The answer of `quorrel-cli solve NAME NUMBER`: its search, its limit of a
// second of processor time.
Verdict answerOfTheTool(const GameDefinition& def, const QVariant& number, bool autoplay)
{
    Limits limits;
    limits.seconds = 1.0;
    limits.threadTime = true;
    return Solve(RulesOf(def, autoplay), tablesDeal(def, number), limits).verdict;
}

GameDefinition definitionOf(const QString& name)
{
    GameDefinition def;
    app::definitions().RulesOf(name, &def);
    return def;
}

}  // namespace

class TestWinnableDeals : public QObject {
    Q_OBJECT
    // Stopped: every number is drawn at one reading of the clock, as when
    // a new game searches many deals within a tick of it.
    FakeClock m_clock;
    std::unique_ptr<TableFixture> m_table;
    QStringList m_notes;

    // The game the "New" command deals next, with the option and autoplay set.
    void lastPlayed(const QString& name, bool autoplay)
    {
        OptionSettings::AutoPlay.Save(autoplay ? 1 : 0);
        QVERIFY(app::game().PlayNumber(name, 1));
        OptionSettings::WinnableOnly.Save(1);
        m_notes.clear();
    }

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession(true, QStringLiteral("Player1"), &m_clock);
        m_notes.clear();
        connect(&app::game(), &Game::Note, this, [this](const QString& note) { m_notes << note; });
    }
    void cleanup() { m_table.reset(); }

    // Numbers are drawn until the search wins a deal; a deal it proves lost
    // or leaves undecided does not count, and a number drawn again is not
    // searched again. When the time is up, the last number drawn is played.
    void numbersAreDrawnUntilADealIsWon_data()
    {
        QTest::addColumn<QList<qint64>>("draws");  // then on from the last + 1
        QTest::addColumn<QString>("answers");      // per deal searched: W, L or U; then L
        QTest::addColumn<int>("tries");            // -1: as many as the time allows
        QTest::addColumn<bool>("winnable");
        QTest::addColumn<qint64>("number");        // -1: the last drawn
        QTest::newRow("won at once") << QList<qint64>{100} << "W" << 1 << true << qint64(100);
        QTest::newRow("lost ones drawn again") << QList<qint64>{100, 101, 102} << "LLW" << 3 << true << qint64(102);
        QTest::newRow("undecided is not won") << QList<qint64>{100, 101} << "UW" << 2 << true << qint64(101);
        QTest::newRow("a number drawn again is not searched again")
            << QList<qint64>{100, 100, 100, 101} << "LW" << 2 << true << qint64(101);
        QTest::newRow("never won: the last is played") << QList<qint64>{100} << "" << -1 << false << qint64(-1);
    }
    void numbersAreDrawnUntilADealIsWon()
    {
        QFETCH(QList<qint64>, draws);
        QFETCH(QString, answers);
        QFETCH(int, tries);
        QFETCH(bool, winnable);
        QFETCH(qint64, number);
        const GameDefinition def = definitionOf(QStringLiteral("Lawn"));
        int drawn = 0;
        qint64 last = 0;
        const auto draw = [&] {
            last = drawn < draws.size() ? draws[drawn] : last + 1;
            ++drawn;
            return last;
        };
        QList<Asked> asked;
        const SolveFunction solve = [&](const Rules& rules, const Position& position, const Limits&) {
            const QChar answer = asked.size() < answers.size() ? answers[asked.size()] : QLatin1Char('L');
            asked << Asked{rules, position};
            return Answered(answer == 'W' ? Verdict::Winnable : answer == 'U' ? Verdict::Unknown : Verdict::NotWinnable);
        };
        const WinnableDeals::Choice choice = WinnableDeals::Choose(def, false, draw, solve, {0.2, 0.05});
        QCOMPARE(choice.winnable, winnable);
        QCOMPARE(choice.number, number < 0 ? last : number);
        QCOMPARE(choice.tries, int(asked.size()));
        if (tries < 0)
            QVERIFY(choice.tries > 10);
        else
            QCOMPARE(choice.tries, tries);
        for (const Asked& a : asked) {
            QCOMPARE(a.rules.piles, 7);
            QCOMPARE(a.rules.space, 13);  // Lawn: any card fills a space
            QVERIFY(!a.rules.autoplay);
        }
        QCOMPARE(asked.last().position.Text(7), DealtPosition(def, double(choice.number)).Text(7));
    }

    // The budget is shared out: no deal gets more than its share or more
    // than is left, so that searches taking all they are given cannot hold
    // the new game up past the budget.
    void theTimeIsSharedOutAmongTheDeals_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("perDeal");
        QTest::newRow("four deals' time") << 0.4 << 0.1;
        QTest::newRow("less than one deal's share") << 0.05 << 0.25;
    }
    void theTimeIsSharedOutAmongTheDeals()
    {
        QFETCH(double, seconds);
        QFETCH(double, perDeal);
        const GameDefinition def = definitionOf(QStringLiteral("Klondike"));
        qint64 next = 1;
        QList<double> given;
        const SolveFunction undecided = [&given](const Rules&, const Position&, const Limits& limits) {
            given << limits.seconds;
            QThread::usleep(static_cast<unsigned long>(limits.seconds * 1e6));
            return Answered(Verdict::Unknown);
        };
        const WinnableDeals::Choice choice = WinnableDeals::Choose(def, true, [&next] { return next++; }, undecided,
                                                                   {seconds, perDeal});
        QVERIFY(!choice.winnable);
        QVERIFY(!given.isEmpty());
        double total = 0;
        for (double g : given) {
            QVERIFY2(g <= perDeal && g <= seconds, qPrintable(QString::number(g)));
            total += g;
        }
        QVERIFY2(total <= seconds + 1e-6, qPrintable(QString::number(total)));
        if (seconds >= 2 * perDeal) QVERIFY(given.size() >= 2);
    }

    // The "New" command asks the search only with the option on; the status
    // line says it is searching, and afterwards says nothing more unless no
    // winnable deal came up.
    void theNewCommandAsksTheSearchOnlyWithTheOption_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("solverWins");
        QTest::newRow("off") << 0 << false;
        QTest::newRow("on, won at once") << 1 << true;
        QTest::newRow("on, never won") << 1 << false;
    }
    void theNewCommandAsksTheSearchOnlyWithTheOption()
    {
        QFETCH(int, option);
        QFETCH(bool, solverWins);
        OptionSettings::WinnableOnly.Save(qint16(option));
        std::atomic<int> asked{0};
        const SolveFunction solve = [&asked, solverWins](const Rules&, const Position&, const Limits&) {
            ++asked;
            return Answered(solverWins ? Verdict::Winnable : Verdict::NotWinnable);
        };
        QVERIFY(WinnableDeals::PlayNewRandom(solve));
        QCOMPARE(app::game().Game_Status(), short(Game::InPlay));
        QCOMPARE(app::game().GameName(), QStringLiteral("Klondike"));
        QCOMPARE(app::definitions().Definition().GameName, QStringLiteral("Klondike"));
        if (option == 0) {
            QCOMPARE(asked.load(), 0);
            QVERIFY(m_notes.isEmpty());
        } else if (solverWins) {
            QCOMPARE(asked.load(), 1);
            QCOMPARE(m_notes, (QStringList{kFinding, QString()}));
        } else {
            QVERIFY(asked.load() > 1);  // as many as a second allows
            QCOMPARE(m_notes, (QStringList{kFinding, QStringLiteral("No deal the solver could win came up in %1 tries: "
                                                                    "this one may not be winnable.")
                                                         .arg(asked.load())}));
        }
    }

    // The deal searched is the one then dealt: the same game, the same
    // number as the table deals it, the autoplay setting in play.
    void theDealSearchedIsTheDealDealt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("autoplay");
        for (const QString& name : Definitions::StandardGameNames())
            for (bool autoplay : {true, false})
                QTest::newRow(qPrintable(name + (autoplay ? ", autoplay" : ""))) << name << autoplay;
    }
    void theDealSearchedIsTheDealDealt()
    {
        QFETCH(QString, name);
        QFETCH(bool, autoplay);
        lastPlayed(name, autoplay);
        for (int game = 0; game < 3; ++game) {
            QList<Asked> asked;
            // Lost twice, then won: the third deal searched is dealt.
            const SolveFunction solve = [&asked](const Rules& rules, const Position& position, const Limits&) {
                asked << Asked{rules, position};
                return Answered(asked.size() == 3 ? Verdict::Winnable : Verdict::NotWinnable);
            };
            QVERIFY(WinnableDeals::PlayNewRandom(solve));
            QCOMPARE(asked.size(), 3);
            QCOMPARE(app::game().GameName(), name);
            const GameDefinition& def = app::definitions().Definition();
            QCOMPARE(def.GameName, name);
            const Rules expected = RulesOf(def, autoplay);
            const Rules& rules = asked.last().rules;
            QCOMPARE(rules.piles, expected.piles);
            QCOMPARE(rules.tableauOrder, expected.tableauOrder);
            QCOMPARE(rules.space, expected.space);
            QCOMPARE(rules.foundationOrder, expected.foundationOrder);
            QCOMPARE(rules.baseRank, expected.baseRank);
            QCOMPARE(rules.autoplay, autoplay);
            const Position dealt = tablesDeal(def, app::game().GameNo());
            QCOMPARE(asked.last().position.Text(7), dealt.Text(7));
            QVERIFY(asked.last().position.picOf == dealt.picOf);
            // Three different deals were searched.
            QVERIFY(!asked[0].position.SameTable(asked[1].position, 7));
            QVERIFY(!asked[1].position.SameTable(asked[2].position, 7));
        }
    }

    // A deal worked out from the rules alone (what the search is asked
    // about) lays every card where the table deals it, in every game: the
    // base cards some games start with, more or fewer piles, any number.
    void aDealFromTheRulesIsTheTablesDeal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("piles");  // a created game like Klondike but for these; -1: as named
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("baseCards");
        for (const QString& name : Definitions::StandardGameNames())
            QTest::newRow(qPrintable(name)) << name << -1 << -1 << -1;
        QTest::newRow("9 piles") << "Klondike" << 9 << 0 << 0;
        QTest::newRow("4 piles") << "Klondike" << 4 << 0 << 0;
        QTest::newRow("two Sixes on the foundations") << "Klondike" << 7 << 5 << 2;
        QTest::newRow("a random base rank") << "Klondike" << 7 << 13 << 4;
    }
    void aDealFromTheRulesIsTheTablesDeal()
    {
        QFETCH(QString, name);
        QFETCH(int, piles);
        QFETCH(int, base);
        QFETCH(int, baseCards);
        GameDefinition def = definitionOf(name);
        if (piles >= 0) {
            def.GameName = QStringLiteral("Created");
            def.HPiles = qint16(piles);
            def.GBase = qint16(base);
            def.GCards = qint16(baseCards);
        }
        const QList<QVariant> numbers{1, 2, 17, 4711, 368711, 585997, 999999, qint64(123456789012345),
                                      QStringLiteral("92131")};
        for (const QVariant& number : numbers) {
            const Position fromRules = DealtPosition(def, *GameNumberValue(number));
            const Position dealt = tablesDeal(def, number);
            QVERIFY2(fromRules.Text(def.HPiles) == dealt.Text(def.HPiles), qPrintable(number.toString()));
            QVERIFY2(fromRules.picOf == dealt.picOf, qPrintable(number.toString()));
        }
    }

    // New games through the "New" command's path with the option on, the
    // real search and the real clock are all winnable by the search the
    // command-line tool runs with the same settings, and none was given up
    // on. (bench_winnable runs 200 of each game.)
    void newGamesAreWinnable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("autoplay");
        for (const QString& name : Definitions::StandardGameNames())
            for (bool autoplay : {true, false})
                QTest::newRow(qPrintable(name + (autoplay ? ", autoplay" : ""))) << name << autoplay;
    }
    void newGamesAreWinnable()
    {
        QFETCH(QString, name);
        QFETCH(bool, autoplay);
        constexpr int kGames = 20;
        lastPlayed(name, autoplay);
        const GameDefinition def = definitionOf(name);
        QSet<qint64> numbers;
        for (int game = 0; game < kGames; ++game) {
            QVERIFY(WinnableDeals::PlayNewRandom());
            QCOMPARE(app::game().GameName(), name);
            const QVariant number = app::game().GameNo();
            numbers.insert(number.toLongLong());
            QVERIFY2(answerOfTheTool(def, number, autoplay) == Verdict::Winnable, qPrintable(number.toString()));
        }
        QVERIFY2(m_notes.filter(QStringLiteral("No deal")).isEmpty(), qPrintable(m_notes.join('\n')));
        // New games, not one deal over and over.
        QVERIFY2(numbers.size() >= kGames - 1, qPrintable(QString::number(numbers.size())));
    }

    // The same through the built command-line tool (autoplay on, its default).
    void newGamesAreWinnableByTheCommandLineTool()
    {
        for (const QString& name : Definitions::StandardGameNames()) {
            lastPlayed(name, true);
            for (int game = 0; game < 2; ++game) {
                QVERIFY(WinnableDeals::PlayNewRandom());
                const QString number = app::game().GameNo().toString();
                const CliRun run = RunCli({"solve", name, number});
                QVERIFY2(run.status == 0 && run.out.value(0).startsWith(QLatin1String("winnable in")),
                         qPrintable(name + ' ' + number + ": " + run.out.join(' ') + run.err));
            }
        }
    }
};

QUORREL_TEST_MAIN(TestWinnableDeals)
#include "tst_winnabledeals.moc"
