// The moves manager's logic: rows and labels, the slider landing on a
// group's boundary, clicks on rows, and the replay buttons with the
// window's two timers.
#include "appearance/AnimationSpeeds.h"
#include "core/App.h"
#include "game/Game.h"
#include "mainwindow/MovesManagerLogic.h"
#include "journal/Journal.h"
#include "mainwindow/ReplayControl.h"
#include "support/JournalGame.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

// Drives the logic object without a window, by calling the slider, row, button and timer methods
// directly and reading back what a window would display. The logic moves the shared game, so tests
// compare its slider and highlighted row with the journal's position. Each test begins with a
// played game of 51 transactions, in which 25 to 48 are one group, and Load() must follow the play
// because it takes its rows and position from the journal. In replay tests two ticks work
// together: ReplayControl's tick moves the game, then ReplayTick() lets the logic catch up.
class TestQuickMove : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    // A plain member that lives through all the tests, so init() assigns a fresh one to drop the
    // expanded state and timer flags of the test before.
    MovesManagerLogic m_logic;

    Journal& journal() { return app::journal(); }
    // The state outside a replay: the slider and the move timer are on, the stop button and the
    // replay timer are off.
    bool controlsIdle() const
    {
        return m_logic.SliderEnabled() && m_logic.MoveTimerOn() && !m_logic.ReplayStopEnabled()
               && !m_logic.ReplayTimerOn();
    }

private slots:
    void init()
    {
        m_table = std::make_unique<TableFixture>();
        // The replay state is not held by the fixture, so a new table alone would not end a replay
        // still running.
        ReplayControl::StopReplay();
        AnimationSpeeds::ReplaySpeed.Save(0);
        QVERIFY(JournalGame::Play());
        m_logic = MovesManagerLogic();
        m_logic.Load();
    }
    void cleanup()
    {
        // Stopped while the table still exists, so that no running replay outlives the game it
        // moves.
        ReplayControl::StopReplay();
        m_table.reset();
    }

    void loadListsStartAndEveryTransaction()
    {
        QCOMPARE(m_logic.SliderMax(), int(JournalGame::Transactions));
        QCOMPARE(m_logic.SliderValue(), int(JournalGame::Transactions));
        const QList<MovesManagerRow>& rows = m_logic.Rows();
        // Row 0 is "Start", which makes a row's index equal to its transaction number: 51
        // transactions give 52 rows.
        QCOMPARE(rows.size(), JournalGame::Transactions + 1);
        QCOMPARE(rows[0].moves, QStringLiteral("Start"));
        QCOMPARE(rows[0].source, QStringLiteral("Name :Klondike"));
        QCOMPARE(rows[0].destination, QStringLiteral("Game No.:4711"));
        QCOMPARE(rows[0].cards, QString());
        // The first stock deal: stock pile 0, top card 23, to the waste.
        QCOMPARE(rows[1].moves, QStringLiteral("1"));
        // Unlike the history export, these rows count piles and cards from 0: the same move reads
        // "Pile 1, Card 24" there.
        QCOMPARE(rows[1].source, QStringLiteral("Stock (Pile 0, Card 23)"));
        QCOMPARE(rows[1].destination, QStringLiteral("Waste (Pile 0, Card 0)"));
        QCOMPARE(rows[1].cards, QStringLiteral("1"));
        // Inner members of the redeal group are grey, its last member is not.
        QVERIFY(!rows[JournalGame::FirstDealt].grey);
        // Rows 25 and 47 are the first and last grey ones. Row 24 is the move before the group and
        // 48 its end, the two positions where the slider can rest.
        QVERIFY(rows[JournalGame::FirstDealt + 1].grey);
        QVERIFY(rows[JournalGame::RedealEnd - 1].grey);
        QVERIFY(!rows[JournalGame::RedealEnd].grey);
        QCOMPARE(m_logic.HighlightedRow(), int(JournalGame::Transactions));
        QVERIFY(!m_logic.Expanded());
        QCOMPARE(m_logic.Height(), MovesManagerLogic::CollapsedHeight);
        QCOMPARE(m_logic.MoreCaption(), QStringLiteral("More >>"));
        m_logic.ToggleMore();
        QCOMPARE(m_logic.Height(), MovesManagerLogic::ExpandedHeight);
        QCOMPARE(m_logic.MoreCaption(), QStringLiteral("<< Less"));
    }

    void labelsNameTheMoveAtAPosition()
    {
        m_logic.ShowLabels(1);
        QCOMPARE(m_logic.Text1(), QStringLiteral("Stock (Pile 0, Card 23) -> Waste (Pile 0, Card 0)"));
        QCOMPARE(m_logic.Text2(), QStringLiteral("Move : 1"));
        QCOMPARE(m_logic.Text3(), QStringLiteral("Cards Moved : 1"));
        QCOMPARE(m_logic.Caption(),
                 QStringLiteral("Move: 1 - Stock (Pile 0, Card 23) -> Waste (Pile 0, Card 0)"));
    }

    // A target inside the group is carried on in the direction of travel. From 51 back to 30 the
    // group is undone whole and lands on 24; from 10 forward to 30 it is redone whole and lands on
    // 48. Targets outside 0 to 51 are clamped.
    void theSliderLandsOnAGroupsBoundary_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("landed");
        QTest::newRow("back into the redeal") << 51 << 30 << 24;
        QTest::newRow("forward into the redeal") << 10 << 30 << 48;
        QTest::newRow("one step back into it") << 48 << 47 << 24;
        QTest::newRow("plain step") << 51 << 50 << 50;
        QTest::newRow("beyond the end") << 20 << 99 << 51;
        QTest::newRow("below the start") << 20 << -5 << 0;
    }
    void theSliderLandsOnAGroupsBoundary()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, landed);
        // The game is placed first and Load() then takes over that position. None of the starting
        // positions lies inside the group, so MoveTo has no boundary to adjust to.
        app::game().MoveTo(short(from));
        m_logic.Load();
        m_logic.Scroll(to);
        QCOMPARE(int(journal().GetTransID()), landed);
        QCOMPARE(m_logic.SliderValue(), landed);
        QCOMPARE(m_logic.HighlightedRow(), landed);
        QCOMPARE(m_logic.Text2(), QStringLiteral("Move : %1").arg(landed));
    }

    void arrowsStepWholeStepsWithinTheRange()
    {
        m_logic.Scroll(JournalGame::RedealEnd);
        // One step back from 48 crosses the whole group to 24, and one step forward returns to 48.
        m_logic.StepBack();
        QCOMPARE(m_logic.SliderValue(), int(JournalGame::FirstDealt));
        m_logic.StepForward();
        QCOMPARE(m_logic.SliderValue(), int(JournalGame::RedealEnd));
        m_logic.Scroll(JournalGame::Transactions);
        m_logic.StepForward();
        QCOMPARE(m_logic.SliderValue(), int(JournalGame::Transactions));
        // The tick comes before the button states are read, which by then have to match the
        // position at the end.
        m_logic.MoveTick();
        QVERIFY(!m_logic.ForwardEnabled());
        QVERIFY(!m_logic.ReplayForwardEnabled());
        QVERIFY(m_logic.BackEnabled());
        m_logic.Scroll(0);
        // Already at 0, so the step must leave the slider there and not go to -1.
        m_logic.StepBack();
        QCOMPARE(m_logic.SliderValue(), 0);
        m_logic.MoveTick();
        QVERIFY(!m_logic.BackEnabled());
        QVERIFY(!m_logic.ReplayBackEnabled());
        QVERIFY(m_logic.ForwardEnabled());
    }

    void clickingStartReturnsToTheDeal()
    {
        // The table as it stands after move 51, kept to show that going to the start and back
        // restores every card.
        const QStringList end = m_table->table();
        m_logic.ClickRow(0);
        QCOMPARE(journal().GetTransID(), short(0));
        QCOMPARE(m_logic.SliderValue(), 0);
        QCOMPARE(m_logic.HighlightedRow(), 0);
        QCOMPARE(m_logic.Text1(), QStringLiteral("Game Name : Klondike - Game No.: 4711"));
        QCOMPARE(m_logic.Text3(), QStringLiteral("Cards Moved : 0"));
        m_logic.ClickRow(JournalGame::Transactions);
        QCOMPARE(m_table->table(), end);
        // A row inside the group goes to the group's far end.
        m_logic.ClickRow(0);
        // Coming forward from 0, a click on row 30 lands on 48, as the slider does.
        m_logic.ClickRow(30);
        QCOMPARE(m_logic.HighlightedRow(), int(JournalGame::RedealEnd));
    }

    void replayButtonsDriveTheMainTimersAndFollowThePosition()
    {
        // Position 24 is just before the group, so a single forward tick has to cover 24
        // transactions.
        m_logic.Scroll(JournalGame::FirstDealt);
        m_logic.ReplayForward();
        QCOMPARE(ReplayControl::Running(), ReplayControl::Direction::Forward);
        QVERIFY(m_logic.ReplayTimerOn());
        // A click while the replay is followed is ignored.
        m_logic.ClickRow(0);
        QCOMPARE(journal().GetTransID(), JournalGame::FirstDealt);

        // The main timer's tick moves the game from 24 to 48. The logic learns of it in its own
        // ReplayTick() after that. Three moves remain, so the replay is still running and the
        // controls stay locked.
        ReplayControl::ForwardTick();
        m_logic.ReplayTick();
        QCOMPARE(m_logic.SliderValue(), int(JournalGame::RedealEnd));
        QCOMPARE(m_logic.HighlightedRow(), int(JournalGame::RedealEnd));
        QVERIFY(!m_logic.SliderEnabled());
        QVERIFY(!m_logic.BackEnabled());
        QVERIFY(!m_logic.ReplayForwardEnabled());
        QVERIFY(!m_logic.MoveTimerOn());
        QVERIFY(m_logic.ReplayStopEnabled());

        m_logic.ReplayStop();
        QVERIFY(ReplayControl::Idle());
        // Stopping ends the replay at once, but the controls are checked for idle after one more
        // tick, in which the logic sees that it has ended.
        m_logic.ReplayTick();
        QVERIFY(controlsIdle());
        QCOMPARE(m_logic.SliderValue(), int(JournalGame::RedealEnd));
    }

    void aBackwardReplayFollowedToTheStartEndsIdle()
    {
        m_logic.ReplayBack();
        // Ticks alternate as the two timers would. There are 28 steps from 51 to 0: three single
        // moves, the group and 24 single moves. One further tick finds nothing left and ends the
        // replay.
        while (!ReplayControl::Idle()) {
            ReplayControl::BackTick();
            m_logic.ReplayTick();
        }
        m_logic.ReplayTick();
        QVERIFY(controlsIdle());
        QCOMPARE(m_logic.SliderValue(), 0);
        QCOMPARE(m_logic.Text2(), QStringLiteral("Move : 0"));
        QVERIFY(!m_logic.BackEnabled());
        QVERIFY(m_logic.ForwardEnabled());
    }
};

QUORREL_TEST_MAIN(TestQuickMove)
#include "tst_quickmove.moc"
