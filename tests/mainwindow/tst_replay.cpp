// Replay on the main window's two timers: a finished game replays itself to
// the end, backwards replay reaches the deal, stop, "Replay All", the speed
// setting and ticks that arrive in the middle of a step.
#include "appearance/AnimationSpeeds.h"
#include "core/WindowRequests.h"
#include "core/App.h"
#include "game/Game.h"
#include "journal/Journal.h"
#include "mainwindow/ReplayControl.h"
#include "support/JournalGame.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

using ReplayControl::Direction;

// Replays the played game by calling the tick functions by hand, so no test waits for a real
// timer. Starting a direction moves nothing by itself; a tick of the running direction takes one
// step, and the tick that finds no step left stops the replay. The game has 51 transactions but 28
// steps, because 25 to 48 are one group. Tests check the journal position, the table and the
// animation count of the fixture's surface, along with the recorded timer requests.
class TestReplay : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    // Filled by the lambda connected in init(). Direction::None is the request to switch the
    // timers off.
    QList<Direction> m_timers;  // what the window's timers were told

    Journal& journal() { return app::journal(); }

    // Ticks the running timer until the replay stops; the number of ticks.
    int tickUntilStopped(int limit = 1000)
    {
        // The count includes the final tick that moves nothing and only finds the end. The limit
        // keeps a replay that fails to stop from hanging the test run.
        int ticks = 0;
        while (!ReplayControl::Idle() && ticks < limit) {
            if (ReplayControl::Running() == Direction::Forward) ReplayControl::ForwardTick();
            else ReplayControl::BackTick();
            ++ticks;
        }
        return ticks;
    }

private slots:
    void init()
    {
        m_table = std::make_unique<TableFixture>();
        // Done before the recorder is connected and the list cleared, so this stop does not depend
        // on what an earlier test left running.
        ReplayControl::StopReplay();
        m_timers.clear();
        QObject::connect(&app::windowRequests(), &WindowRequests::ReplayTimersWanted,
                         [this](Direction d) { m_timers << d; });
        AnimationSpeeds::ReplaySpeed.Save(0);
        QVERIFY(JournalGame::Play());
        QCOMPARE(journal().GetTransTop(), JournalGame::Transactions);
    }
    void cleanup()
    {
        ReplayControl::StopReplay();
        m_table.reset();
    }

    void aFinishedGameReplaysToItsEndAndStops()
    {
        const QStringList end = m_table->table();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("shown.qv1"));
        QVERIFY(app::game().SaveToFile(file));
        Game& session = app::game();
        // Here the test itself starts the replay when a finished game is opened. The connection is
        // kept so that it can be removed at the end and does not start replays later.
        const QMetaObject::Connection replay =
            QObject::connect(&session, &Game::FinishedGameOpened, [] { ReplayControl::StartForward(); });
        session.ClearArea();
        // Cleared just before opening, so the list compared below holds this replay's requests:
        // one start and one stop.
        m_timers.clear();

        QVERIFY(session.PlayFile(file, false));
        QCOMPARE(session.Game_Status(), short(Game::FinishedShown));
        // PlayFile has returned with the replay running but at position 0, because no tick has
        // come yet. Stop becomes available with the first tick.
        QCOMPARE(journal().GetTransID(), short(0));
        QCOMPARE(ReplayControl::Running(), Direction::Forward);
        QVERIFY(!ReplayControl::StopEnabled());

        // One step per tick; the tick after the last step finds the end.
        ReplayControl::ForwardTick();
        QVERIFY(ReplayControl::StopEnabled());
        QCOMPARE(journal().GetTransID(), short(1));
        // One step of 28 is already done. The other 27 and the tick that finds the end make 28
        // again, which is why the count equals Steps.
        QCOMPARE(tickUntilStopped(), JournalGame::Steps);
        QCOMPARE(journal().GetTransID(), JournalGame::Transactions);
        QCOMPARE(m_table->table(), end);
        QVERIFY(ReplayControl::Idle());
        QVERIFY(!ReplayControl::StopEnabled());
        QCOMPARE(m_timers, (QList<Direction>{Direction::Forward, Direction::None}));
        // Back is possible now; a stray tick of the stopped timer changes nothing.
        QVERIFY(journal().UndoPossible());
        // With undo possible, a backward tick would have a move to take, so an unchanged position
        // shows that stopped timers are ignored.
        ReplayControl::ForwardTick();
        ReplayControl::BackTick();
        QCOMPARE(journal().GetTransID(), JournalGame::Transactions);
        QObject::disconnect(replay);
    }

    void backwardReplayReachesTheDealStepByStep()
    {
        QStringList deal;
        {
            // Undoing everything gives the table as dealt for the comparison at the end. RedoAll
            // then returns to 51, where the backward replay has to begin.
            short speed = 0;
            app::game().UndoAll(speed);
            deal = m_table->table();
            app::game().RedoAll(speed);
        }
        ReplayControl::StartBack();
        ReplayControl::BackTick();
        QCOMPARE(journal().GetTransID(), short(JournalGame::Transactions - 1));
        // These three ticks go from 50 to 49, to 48 and then across the whole group to 24.
        ReplayControl::BackTick();
        ReplayControl::BackTick();
        ReplayControl::BackTick();
        // The redeal went back in one tick.
        QCOMPARE(journal().GetTransID(), JournalGame::FirstDealt);
        // The 24 single moves left take 24 ticks, and one more finds the start.
        QCOMPARE(tickUntilStopped(), JournalGame::FirstDealt + 1);
        QCOMPARE(journal().GetTransID(), short(0));
        QCOMPARE(m_table->table(), deal);
        QVERIFY(ReplayControl::Idle());
    }

    void stopSwitchesBothTimersOffAndDisablesStop()
    {
        ReplayControl::StartBack();
        ReplayControl::BackTick();
        QVERIFY(ReplayControl::StopEnabled());
        ReplayControl::StopReplay();
        QVERIFY(ReplayControl::Idle());
        QVERIFY(!ReplayControl::StopEnabled());
        // The position is 50, with a move on either side, so both ticks below would change it if a
        // timer were still on.
        const short position = journal().GetTransID();
        ReplayControl::BackTick();
        ReplayControl::ForwardTick();
        QCOMPARE(journal().GetTransID(), position);
        QCOMPARE(m_timers.last(), Direction::None);
    }

    void startingOneDirectionSwitchesTheOtherOff()
    {
        ReplayControl::StartBack();
        // One step back to 50 leaves a move for the forward replay to take at the end of the test.
        ReplayControl::BackTick();
        ReplayControl::StartForward();
        QCOMPARE(ReplayControl::Running(), Direction::Forward);
        const short position = journal().GetTransID();
        ReplayControl::BackTick();  // the backward timer is off
        QCOMPARE(journal().GetTransID(), position);
        ReplayControl::ForwardTick();
        QCOMPARE(journal().GetTransID(), short(position + 1));
    }

    void replayAllGoesBackToTheDealAtSpeedOneThenForwards()
    {
        AnimationSpeeds::ReplaySpeed.Save(7);
        // Playing the game may have counted steps already, so the counter starts again from 0 for
        // the way back.
        m_table->surface.animationSteps = 0;
        ReplayControl::ReplayAll();
        QCOMPARE(journal().GetTransID(), short(0));
        QCOMPARE(ReplayControl::Running(), Direction::Forward);
        // One animation step per card until the group lowers the speed to 2.
        QCOMPARE(m_table->surface.animationSteps, 4 * 1 + 47 * 2);
        ReplayControl::ForwardTick();
        QCOMPARE(journal().GetTransID(), short(1));
    }

    void eachTickReadsTheReplaySpeed()
    {
        ReplayControl::StartBack();
        m_table->surface.animationSteps = 0;
        AnimationSpeeds::ReplaySpeed.Save(3);
        ReplayControl::BackTick();
        // Move 51 is one card at speed 3. The next tick adds 5 for move 50 without the replay
        // being restarted, giving 8.
        QCOMPARE(m_table->surface.animationSteps, 3);
        AnimationSpeeds::ReplaySpeed.Save(5);
        ReplayControl::BackTick();
        QCOMPARE(m_table->surface.animationSteps, 8);
    }

    void withNoGameOnTheTableTheReplayStops()
    {
        app::game().ClearArea();
        // The replay can be started with an empty table; it is the first tick that notices and
        // stops it.
        ReplayControl::StartBack();
        const short position = journal().GetTransID();
        ReplayControl::BackTick();
        QVERIFY(ReplayControl::Idle());
        QCOMPARE(journal().GetTransID(), position);

        // A tick left over after the objects are released does nothing.
        ReplayControl::StartForward();
        // Released while the forward replay is still running. From here on the test asks
        // ReplayControl alone, since the journal and game belong to the released objects.
        // cleanup() later resets an already empty pointer, which does nothing.
        m_table.reset();
        ReplayControl::ForwardTick();
        QVERIFY(ReplayControl::Idle());
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated moc code must be included after it,
// as the next line does.
QUORREL_TEST_MAIN(TestReplay)
#include "tst_replay.moc"
