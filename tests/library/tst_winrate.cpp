// The game editor's win rate: the figures of a sample of deals and their
// text, and an estimate called off by the next one.
#include "core/App.h"
#include "core/Definitions.h"
#include "library/WinRateSample.h"
#include "support/ScriptedSolves.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QSignalSpy>

using namespace solver;

// A solver handed to the sample through SetSolver answers in place of a real search, so the
// expected figures follow from the script alone.
class TestWinRate : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init() { m_table = std::make_unique<TableFixture>(); }
    void cleanup() { m_table.reset(); }

    void theSampleIsCountedAndTold()
    {
        QVERIFY(app::definitions().Init(QStringLiteral("Klondike")));
        WinRateSample sample;
        QVERIFY(sample.Text().isEmpty());
        int call = 0;
        // Won, won, lost, undecided, over and over.
        sample.SetSolver([&call](const Rules&, const Position&, const Limits&) {
            static const Verdict kinds[] = {Verdict::Winnable, Verdict::Winnable, Verdict::NotWinnable,
                                            Verdict::Unknown};
            return Answered(kinds[call++ % 4]);
        });
        QSignalSpy changed(&sample, &WinRateSample::Changed);
        sample.Start(app::definitions().Definition(), true);
        QCOMPARE(sample.Text(), QStringLiteral("Win rate: working it out from 100 sample deals..."));
        QTRY_VERIFY_WITH_TIMEOUT(!sample.Busy(), 20000);
        // Two signals cover the whole run, so the sample does not announce each of its 100 deals.
        QCOMPARE(changed.count(), 2);
        // 100 deals over a script of four verdicts make 25 rounds: 2 x 25 won, 25 lost and 25
        // undecided.
        QCOMPARE(sample.Found().deals, 100);
        QCOMPARE(sample.Found().won, 50);
        QCOMPARE(sample.Found().lost, 25);
        QCOMPARE(sample.Found().undecided, 25);
        // Undecided deals stay in the base of the percentage: 50 of 100 is 50%, where 50 of the 75
        // decided would read 67%.
        QCOMPARE(sample.Text(), QStringLiteral("Win rate: 50% of 100 sample deals (40-60%); 25 undecided"));
        sample.Cancel();
        QVERIFY(sample.Text().isEmpty());
    }

    void aNewEstimateCallsOffTheOneUnderWay()
    {
        QVERIFY(app::definitions().Init(QStringLiteral("Lawn")));
        WinRateSample sample;
        std::atomic<int> stopped{0};
        std::atomic<int> started{0};
        sample.SetSolver(SearchUntilStopped(&stopped, &started));
        sample.Start(app::definitions().Definition(), false);
        // The second Start has to wait until the first search is running. Called off any earlier,
        // that search might not reach the solver, and the count of stopped searches would stay at
        // 0.
        QTRY_COMPARE_WITH_TIMEOUT(started.load(), 1, 20000);
        sample.Start(app::definitions().Definition(), true);
        QTRY_COMPARE_WITH_TIMEOUT(stopped.load(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(started.load(), 2, 20000);
        QVERIFY(sample.Busy());
        sample.Cancel();
        QTRY_COMPARE_WITH_TIMEOUT(stopped.load(), 2, 20000);
        QVERIFY(!sample.Busy());
        // An estimate that is called off leaves no partial figures behind.
        QVERIFY(sample.Found().deals == 0);
    }
};

QUORREL_TEST_MAIN(TestWinRate)
#include "tst_winrate.moc"
