// The main window follows the game by what the game and the journal
// announce: after a move, an undo, a redo, a new game, a pause, a replay
// started or stopped, an end or a second of play, the items, the buttons,
// the game clock and the caption are right with no timer having fired,
// only the posted events run. An idle window runs no timer at all.
#include "core/App.h"
#include "engine/TableModel.h"
#include "game/Game.h"
#include "journal/Journal.h"
#include "mainwindow/DealStatus.h"
#include "mainwindow/MenuEntries.h"
#include "mainwindow/ReplayControl.h"
#include "mainwindow/ui/MainCommands.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/TableView.h"
#include "support/GuiTestMain.h"
#include "support/TableFixture.h"

#include <QAction>
#include <QTimer>
#include <functional>

namespace {

using Change = std::function<void()>;

// Each stock deal counts as one move in the caption, so two deals followed by one more give
// "Moves:3".
void dealStock(int cards)
{
    for (int i = 0; i < cards; ++i) app::table().StockDeal();
}

// The changes a player or the program makes, made on the game itself
// rather than through the window's commands (which refresh everything
// after themselves and so would hide a missing announcement).
const QHash<QString, Change>& changes()
{
    // The keys must match the "change" column of the data rows. The lambdas capture nothing and
    // look up the game when called, so the table can be static although every test has a new
    // session.
    static const QHash<QString, Change> table = {
        {"move", [] { dealStock(1); }},
        {"undo", [] { short speed = 0; app::game().Undo(speed); }},
        {"undo all", [] { short speed = 0; app::game().UndoAll(speed); }},
        {"redo after undo all", [] {
             // Running the posted events between the two steps lets the window show the undone
             // state first, so the redo must be announced on its own. From two moves this goes to
             // 0 and then to 1, leaving moves on both sides.
             short speed = 0;
             app::game().UndoAll(speed);
             QCoreApplication::sendPostedEvents();
             app::game().Redo(speed);
         }},
        {"new game", [] { app::game().PlayNumber(QStringLiteral("Klondike"), 7); }},
        {"pause", [] { app::game().PauseGame(true); }},
        {"pause and resume", [] {
             // No events run between the two calls, so the window has to end up right from the
             // final state alone.
             app::game().PauseGame(true);
             app::game().PauseGame(false);
         }},
        {"a second of play", [] { app::game().Tick(); }},
        {"replay started", [] {
             // Everything is undone first, so that a forward replay has moves ahead of it.
             short speed = 0;
             app::game().UndoAll(speed);
             ReplayControl::StartForward();
         }},
        {"replay stopped", [] {
             // Started and stopped with no events run in between, so no move is taken back and the
             // caption still says two.
             ReplayControl::StartBack();
             ReplayControl::StopReplay();
         }},
        {"game closed", [] { app::game().EndGame(false, false); }},
    };
    return table;
}

}  // namespace

// Checks the window against the game twice over: against fixed expectations in the data rows, and
// against the enabling rules and title text computed at that moment. The first catches wrong
// rules, the second catches an item the rows do not name that was left stale.
class TestWindowFollowsGame : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> fixture;
    // Declared after the fixture and therefore destroyed before it, the same order cleanup uses:
    // the window looks at the game the fixture's session holds.
    std::unique_ptr<MainWindow> window;

    // The same key names a menu item and a toolbar button. Either lookup can give null for a key
    // that has no such action, so code that walks over all keys has to test for it.
    QAction* item(const QString& key) const { return window->Commands()->MenuItem(key); }
    QAction* button(const QString& key) const { return window->Commands()->Button(key); }

private slots:
    void init()
    {
        fixture = TableFixture::FreshSession();
        window = std::make_unique<MainWindow>();
        window->Table()->SetFrameMs(0);
        window->Deal()->SetSeconds(0.01);  // every deal is searched; not for long here
    }
    void cleanup()
    {
        // The "replay started" row leaves a replay running, which must end while its window and
        // session are still there.
        ReplayControl::StopReplay();
        window.reset();
        fixture.reset();
    }

    void anIdleWindowRunsNoTimer()
    {
        // No game has been started here. Timers may exist as long as none is active; the name of a
        // running one is given in the failure message.
        for (const QTimer* timer : window->findChildren<QTimer*>())
            QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
        // These two may not exist at all, not even stopped.
        QVERIFY(!window->findChild<QTimer*>("tmrMain"));
        QVERIFY(!window->findChild<QTimer*>("tmrTime"));
    }

    void everyChangeIsShownAtOnce_data()
    {
        // The values in each row below are streamed in exactly this column order.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<QString>("captionHas");
        QTest::addColumn<bool>("clock");

        const QStringList undoKeys = {"Undo", "UndoAll", "Back"};
        const QStringList redoKeys = {"Redo", "RedoAll", "Forward"};
        QTest::newRow("move") << "move" << undoKeys + QStringList{"MovesMan", "History"}
                              << redoKeys + QStringList{"Stop"} << "Moves:3" << true;
        // One of two moves is undone, so there is one left to undo and one to redo, and both
        // groups are enabled.
        QTest::newRow("undo") << "undo" << undoKeys + redoKeys << QStringList{"Stop"} << "Moves:1" << true;
        QTest::newRow("undo all") << "undo all" << redoKeys + QStringList{"MovesMan"} << undoKeys << "Moves:0"
                                  << true;
        QTest::newRow("redo") << "redo after undo all" << undoKeys + redoKeys << QStringList{} << "Moves:1"
                              << true;
        // A new deal has an empty journal, so neither direction has a move, and the deal number 7
        // appears in the caption in place of the 3 played before.
        QTest::newRow("new game") << "new game" << QStringList{"Restart", "Save", "Pause", "AddPend"}
                                  << undoKeys + redoKeys + QStringList{"MovesMan", "History"}
                                  << "[Klondike - 7]" << true;
        // Pause has to stay enabled, because the same item resumes the game.
        QTest::newRow("pause") << "pause" << QStringList{"Pause"} << QStringList{} << "[Game Paused]" << false;
        QTest::newRow("resume") << "pause and resume" << QStringList{"Pause"} << QStringList{} << "Moves:2"
                                << true;
        // Tick is called directly, so the caption must reach one second without the clock timer
        // having fired.
        QTest::newRow("second") << "a second of play" << undoKeys << redoKeys << "Time:0:00:01" << true;
        // Undo and redo are both off while the replay runs. The count is still 0 because posted
        // events alone do not make the replay take its first step.
        QTest::newRow("replay started")
            << "replay started" << QStringList{"New"}
            << undoKeys + redoKeys + QStringList{"ReplayAll", "MovesMan", "History"} << "Moves:0" << true;
        QTest::newRow("replay stopped") << "replay stopped" << undoKeys + QStringList{"MovesMan"}
                                        << redoKeys + QStringList{"Stop"} << "Moves:2" << true;
        // The empty text is contained in every caption, so for this row only the comparison with
        // TitleText tests the title.
        QTest::newRow("game closed")
            << "game closed" << QStringList{"New", "Open"}
            << undoKeys + QStringList{"Restart", "Save", "Pause", "Close", "AddFav", "AddPend"} << "" << false;
    }

    void everyChangeIsShownAtOnce()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        QFETCH(QString, captionHas);
        QFETCH(bool, clock);

        // The common starting point is deal 3 with two moves made and none undone; the move counts
        // in the rows are worked out from it.
        QVERIFY(app::game().PlayNumber(QStringLiteral("Klondike"), 3));
        dealStock(2);
        // Brings the window up to date before the change, so that what is checked later comes from
        // the change and not from the deals.
        QCoreApplication::sendPostedEvents();
        QVERIFY(item("Undo")->isEnabled() && !item("Redo")->isEnabled());

        // A name missing from the table gives an empty function, and calling that throws, so a
        // misspelt row cannot pass unnoticed.
        changes().value(change)();
        // What was posted runs; no timer fires here.
        QCoreApplication::sendPostedEvents();

        // The keys named in a row must all have menu items, since the result of the lookup is used
        // without a null test.
        for (const QString& key : enabled)
            QVERIFY2(item(key)->isEnabled(), qPrintable(key));
        for (const QString& key : disabled)
            QVERIFY2(!item(key)->isEnabled(), qPrintable(key));
        // Every item and button as the rules find the program now.
        const MenuEntries::CommandFlags flags = MenuEntries::Enabling(MenuEntries::CurrentState());
        // Covers every key the rules know, including those that the row leaves out. A key may have
        // only an item or only a button, hence the two null tests.
        for (const QString& key : flags.enabled.keys()) {
            if (QAction* action = item(key))
                QVERIFY2(action->isEnabled() == flags.isEnabled(key), qPrintable(key));
            if (QAction* action = button(key))
                QVERIFY2(action->isEnabled() == flags.isEnabled(key), qPrintable(key));
        }
        QCOMPARE(item("Pause")->isChecked(), app::game().PauseStatus());

        // Equality shows that the caption is current; the text from the row also shows that
        // TitleText itself reports the change.
        QCOMPARE(window->windowTitle(), app::game().TitleText());
        QVERIFY2(window->windowTitle().contains(captionHas), qPrintable(window->windowTitle()));
        // The game clock is the one timer expected to run, and only while a game is open and not
        // paused.
        QCOMPARE(window->findChild<QTimer*>("tmrGame")->isActive(), clock);
    }
};

QUORREL_GUI_TEST_MAIN(TestWindowFollowsGame)
#include "tst_windowfollowsgame.moc"
