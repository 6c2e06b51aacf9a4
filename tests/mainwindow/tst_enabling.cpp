/*
 * Checks the rules that turn the state of a game into enabled commands and check marks. Each test
 * takes the same state of a game in play, changes a few fields, passes it to
 * MenuEntries::Enabling() and asks the returned flags about commands by their keys. The tests
 * share only constant key lists, so they can run in any order.
 */
#include "mainwindow/MenuEntries.h"
#include "support/TestMain.h"

#include <QSet>

namespace {

// These commands work on the recorded moves. They are held back during a replay but remain
// available on a finished game.
const QStringList kJournalKeys = {"Undo", "Redo", "UndoAll", "RedoAll", "Back",
                                  "Forward", "ReplayAll", "MovesMan", "History"};
// These need a game still being played. A replay does not disable them, but a finished game does.
const QStringList kPlayingKeys = {"Restart", "Save", "Pause", "AddPend"};

// A game in play with moves to undo and to redo, no replay.
MenuEntries::CommandState midGame()
{
    MenuEntries::CommandState s;
    // Status 1 is a game in play; the tests below use 2 for a finished game on show and 0 for no
    // game. Fields not set here keep the defaults of CommandState.
    s.gameStatus = 1;
    s.undoPossible = true;
    s.redoPossible = true;
    s.moveStarted = true;
    return s;
}

}  // namespace

class TestEnabling : public QObject {
    Q_OBJECT
private slots:
    void duringReplayTheJournalWaitsAndStopIsOffered()
    {
        MenuEntries::CommandState s = midGame();
        s.replayRunning = true;
        s.stopEnabled = true;
        const MenuEntries::CommandFlags f = MenuEntries::Enabling(s);
        for (const QString& key : kJournalKeys)
            QVERIFY2(!f.isEnabled(key), qPrintable(key));
        QVERIFY(f.isEnabled("Stop"));
        for (const QString& key : kPlayingKeys)
            QVERIFY2(f.isEnabled(key), qPrintable(key));

        // The same state without the replay enables the whole journal again, which shows that the
        // replay alone was holding it back.
        s.replayRunning = false;
        s.stopEnabled = false;
        const MenuEntries::CommandFlags idle = MenuEntries::Enabling(s);
        for (const QString& key : kJournalKeys)
            QVERIFY2(idle.isEnabled(key), qPrintable(key));
        QVERIFY(!idle.isEnabled("Stop"));
    }

    void aFinishedGameOnShowIsNotPlayed()
    {
        MenuEntries::CommandState s = midGame();
        s.gameStatus = 2;
        const MenuEntries::CommandFlags f = MenuEntries::Enabling(s);
        for (const QString& key : kPlayingKeys)
            QVERIFY2(!f.isEnabled(key), qPrintable(key));
        for (const char* key : {"Close", "AddFav", "Undo", "Forward", "MovesMan", "History"})
            QVERIFY2(f.isEnabled(key), key);
    }

    void withoutAGameOnlyTheAlwaysItemsAreEnabled()
    {
        MenuEntries::CommandState s = midGame();
        // The undo, redo and move flags are still set from midGame(), so the missing game has to
        // outweigh them.
        s.gameStatus = 0;
        const MenuEntries::CommandFlags f = MenuEntries::Enabling(s);
        for (const QString& key : kJournalKeys + kPlayingKeys + QStringList{"Close", "AddFav"})
            QVERIFY2(!f.isEnabled(key), qPrintable(key));
        for (const char* key : {"New", "Select", "Open", "OrgFav", "Options", "About", "Exit"})
            QVERIFY2(f.isEnabled(key), key);
    }

    void journalEndsDecideEachDirection_data()
    {
        QTest::addColumn<bool>("undo");
        QTest::addColumn<bool>("redo");
        QTest::addColumn<bool>("started");
        QTest::newRow("fresh deal") << false << false << false;
        QTest::newRow("at the end") << true << false << true;
        // Undoing everything leaves the moves in the journal, so replay, move list and history
        // stay available although nothing is left to undo.
        QTest::newRow("all undone") << false << true << true;
    }
    void journalEndsDecideEachDirection()
    {
        QFETCH(bool, undo);
        QFETCH(bool, redo);
        QFETCH(bool, started);
        MenuEntries::CommandState s = midGame();
        s.undoPossible = undo;
        s.redoPossible = redo;
        s.moveStarted = started;
        const MenuEntries::CommandFlags f = MenuEntries::Enabling(s);
        for (const char* key : {"Undo", "UndoAll", "Back"})
            QCOMPARE(f.isEnabled(key), undo);
        for (const char* key : {"Redo", "RedoAll", "Forward"})
            QCOMPARE(f.isEnabled(key), redo);
        for (const char* key : {"ReplayAll", "MovesMan", "History"})
            QCOMPARE(f.isEnabled(key), started);
    }

    void checkMarksFollowOptionsAndPause_data()
    {
        QTest::addColumn<int>("autoPlay");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("off") << 0 << false << false;
        QTest::newRow("on") << 1 << true << true;
        // A stored value of 2 separates the two marks: any value but 0 checks the menu entry,
        // while only 1 shows the button pressed.
        QTest::newRow("odd value") << 2 << true << false;
    }
    void checkMarksFollowOptionsAndPause()
    {
        QFETCH(int, autoPlay);
        QFETCH(bool, checked);
        QFETCH(bool, pressed);
        MenuEntries::CommandState s = midGame();
        s.autoPlayOption = qint16(autoPlay);
        s.showToolbarOption = 0;
        s.paused = true;
        // Whether AutoPlay can be used is separate from its marks: the command is disabled here in
        // every row, yet both marks still follow the option.
        s.autoPlayAllowed = false;
        const MenuEntries::CommandFlags f = MenuEntries::Enabling(s);
        QCOMPARE(f.autoPlayChecked, checked);
        QCOMPARE(f.autoPlayPressed, pressed);
        QVERIFY(!f.viewToolChecked);
        QVERIFY(f.pauseChecked);
        QVERIFY(!f.isEnabled("AutoPlay"));
    }
};

QUORREL_TEST_MAIN(TestEnabling)
#include "tst_enabling.moc"
