// Replay on the main window's two timers: a finished game replays itself to
// the end, backwards replay reaches the deal, stop, "Replay All", the speed
// setting and ticks that arrive in the middle of a step.
#include "appearance/mAnimation.h"
#include "core/App.h"
#include "core/cGamePlay.h"
#include "journal/cEngine.h"
#include "mainwindow/mReplay.h"
#include "support/JournalGame.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

using mReplay::Direction;

class TestReplay : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    QList<Direction> m_timers;  // what the window's timers were told

    cEngine& journal() { return app::Engine(); }

    // Ticks the running timer until the replay stops; the number of ticks.
    int tickUntilStopped(int limit = 1000)
    {
        int ticks = 0;
        while (!mReplay::Idle() && ticks < limit) {
            if (mReplay::Running() == Direction::Forward) mReplay::ForwardTick();
            else mReplay::BackTick();
            ++ticks;
        }
        return ticks;
    }

private slots:
    void init()
    {
        m_table = std::make_unique<TableFixture>();
        mReplay::StopReplay();
        m_timers.clear();
        mReplay::SetTimerHandler([this](Direction d) { m_timers << d; });
        mAnimation::ReplaySpeed.Save(0);
        QVERIFY(JournalGame::Play());
        QCOMPARE(journal().GetTransTop(), JournalGame::Transactions);
    }
    void cleanup()
    {
        mReplay::StopReplay();
        mReplay::SetTimerHandler({});
        m_table.reset();
    }

    void aFinishedGameReplaysToItsEndAndStops()
    {
        const QStringList end = m_table->table();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("shown.qv1"));
        QVERIFY(journal().SavetoFile(file));
        cGamePlay& session = app::GamePlay();
        SessionWindow window;
        window.startReplay = [] { mReplay::StartForward(); };
        session.SetWindow(window);
        session.ClearArea();
        m_timers.clear();

        QVERIFY(session.PlayFile(file, false));
        QCOMPARE(session.Game_Status(), short(cGamePlay::FinishedShown));
        QCOMPARE(journal().GetTransID(), short(0));
        QCOMPARE(mReplay::Running(), Direction::Forward);
        QVERIFY(!mReplay::StopEnabled());

        // One step per tick; the tick after the last step finds the end.
        mReplay::ForwardTick();
        QVERIFY(mReplay::StopEnabled());
        QCOMPARE(journal().GetTransID(), short(1));
        QCOMPARE(tickUntilStopped(), JournalGame::Steps);
        QCOMPARE(journal().GetTransID(), JournalGame::Transactions);
        QCOMPARE(m_table->table(), end);
        QVERIFY(mReplay::Idle());
        QVERIFY(!mReplay::StopEnabled());
        QCOMPARE(m_timers, (QList<Direction>{Direction::Forward, Direction::None}));
        // Back is possible now; a stray tick of the stopped timer changes nothing.
        QVERIFY(journal().UndoPossible());
        mReplay::ForwardTick();
        mReplay::BackTick();
        QCOMPARE(journal().GetTransID(), JournalGame::Transactions);
        session.SetWindow({});
    }

    void backwardReplayReachesTheDealStepByStep()
    {
        QStringList deal;
        {
            short speed = 0;
            journal().UndoAll(speed);
            deal = m_table->table();
            journal().RedoAll(speed);
        }
        mReplay::StartBack();
        mReplay::BackTick();
        QCOMPARE(journal().GetTransID(), short(JournalGame::Transactions - 1));
        mReplay::BackTick();
        mReplay::BackTick();
        mReplay::BackTick();
        // The redeal went back in one tick.
        QCOMPARE(journal().GetTransID(), JournalGame::FirstDealt);
        QCOMPARE(tickUntilStopped(), JournalGame::FirstDealt + 1);
        QCOMPARE(journal().GetTransID(), short(0));
        QCOMPARE(m_table->table(), deal);
        QVERIFY(mReplay::Idle());
    }

    void stopSwitchesBothTimersOffAndDisablesStop()
    {
        mReplay::StartBack();
        mReplay::BackTick();
        QVERIFY(mReplay::StopEnabled());
        mReplay::StopReplay();
        QVERIFY(mReplay::Idle());
        QVERIFY(!mReplay::StopEnabled());
        const short position = journal().GetTransID();
        mReplay::BackTick();
        mReplay::ForwardTick();
        QCOMPARE(journal().GetTransID(), position);
        QCOMPARE(m_timers.last(), Direction::None);
    }

    void startingOneDirectionSwitchesTheOtherOff()
    {
        mReplay::StartBack();
        mReplay::BackTick();
        mReplay::StartForward();
        QCOMPARE(mReplay::Running(), Direction::Forward);
        const short position = journal().GetTransID();
        mReplay::BackTick();  // the backward timer is off
        QCOMPARE(journal().GetTransID(), position);
        mReplay::ForwardTick();
        QCOMPARE(journal().GetTransID(), short(position + 1));
    }

    void replayAllGoesBackToTheDealAtSpeedOneThenForwards()
    {
        mAnimation::ReplaySpeed.Save(7);
        m_table->surface.animationSteps = 0;
        mReplay::ReplayAll();
        QCOMPARE(journal().GetTransID(), short(0));
        QCOMPARE(mReplay::Running(), Direction::Forward);
        // One animation step per card until the group lowers the speed to 2.
        QCOMPARE(m_table->surface.animationSteps, 4 * 1 + 47 * 2);
        mReplay::ForwardTick();
        QCOMPARE(journal().GetTransID(), short(1));
    }

    void eachTickReadsTheReplaySpeed()
    {
        mReplay::StartBack();
        m_table->surface.animationSteps = 0;
        mAnimation::ReplaySpeed.Save(3);
        mReplay::BackTick();
        QCOMPARE(m_table->surface.animationSteps, 3);
        mAnimation::ReplaySpeed.Save(5);
        mReplay::BackTick();
        QCOMPARE(m_table->surface.animationSteps, 8);
    }

    void ticksArrivingDuringAStepAreSkippedAndAStopStands()
    {
        mAnimation::ReplaySpeed.Save(4);
        int nestedTicks = 0;
        m_table->surface.onAnimationStep = [&] {
            ++nestedTicks;
            mReplay::BackTick();
            mReplay::ForwardTick();
        };
        mReplay::StartBack();
        mReplay::BackTick();
        QVERIFY(nestedTicks > 0);
        QCOMPARE(journal().GetTransID(), short(JournalGame::Transactions - 1));

        // A stop chosen while the cards move ends the replay after the step.
        m_table->surface.onAnimationStep = [] { mReplay::StopReplay(); };
        mReplay::BackTick();
        m_table->surface.onAnimationStep = {};
        QCOMPARE(journal().GetTransID(), short(JournalGame::Transactions - 2));
        QVERIFY(mReplay::Idle());
        QVERIFY(!mReplay::StopEnabled());
    }

    void aTickWhileAnotherStepRunsWaitsForTheNext()
    {
        mReplay::StartForward();
        short speed = 0;
        journal().Undo(speed);  // now there is something to redo
        const short position = journal().GetTransID();
        m_table->surface.onAnimationStep = [] { mReplay::ForwardTick(); };
        speed = 2;
        QVERIFY(journal().Undo(speed));  // a command's step, with a tick inside
        m_table->surface.onAnimationStep = {};
        QCOMPARE(journal().GetTransID(), short(position - 1));
        QCOMPARE(mReplay::Running(), Direction::Forward);
        mReplay::ForwardTick();
        QCOMPARE(journal().GetTransID(), position);
    }

    void withNoGameOnTheTableTheReplayStops()
    {
        app::GamePlay().ClearArea();
        mReplay::StartBack();
        const short position = journal().GetTransID();
        mReplay::BackTick();
        QVERIFY(mReplay::Idle());
        QCOMPARE(journal().GetTransID(), position);

        // A tick left over after the objects are released does nothing.
        mReplay::StartForward();
        m_table.reset();
        mReplay::ForwardTick();
        QVERIFY(mReplay::Idle());
    }
};

QUORREL_TEST_MAIN(TestReplay)
#include "tst_replay.moc"
