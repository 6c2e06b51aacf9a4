// The main window over a real session: its timers, the dispatcher, the
// enabling of menus and toolbar, replay steps, run-time entries, and
// timer ticks and commands that arrive while a move is animating.
#include "appearance/AnimationSpeeds.h"
#include "core/App.h"
#include "game/Game.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "journal/Journal.h"
#include "mainwindow/ReplayControl.h"
#include "mainwindow/ui/MainCommands.h"
#include "mainwindow/ui/TableView.h"
#include "mainwindow/ui/AboutDialog.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/IMenuIcons.h"
#include "settings/OptionSettings.h"
#include "support/GuiTestMain.h"
#include "support/ModalDriver.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>

namespace {

TableModel& play() { return app::table(); }
Journal& journal() { return app::journal(); }

// Builds the button state as Qt reports it: a move has no button of its own but the left one held,
// a press has both, and after a release none is held any more. sendEvent() delivers at once, so
// the handlers have run when this returns.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at)
{
    const bool move = type == QEvent::MouseMove;
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), move ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Deals the stock card by card onto the waste: one journal step each.
void dealStock(int cards)
{
    // Stops early at an empty stock, so fewer steps than asked for may be recorded; a test that
    // needs the exact number reads it from the journal.
    for (int i = 0; i < cards && play().GetTop(area::Stock, 0) >= 0; ++i)
        play().StockDeal();
}

}  // namespace

// The tests run commands by their key through RunCommand() and mostly call the tick methods
// themselves instead of waiting for the timers. Effects are then compared in several places that
// have to agree: the journal's position, the menu item and toolbar button of the same key, the
// stored option, and the sprites on the table. Animation is off after init(); the tests about
// moves in the air switch it on with a frame time of their own.
class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> fixture;
    std::unique_ptr<MainWindow> window;

    // Found by object name; null when the window has no such timer.
    QTimer* timer(const char* name) const { return window->findChild<QTimer*>(name); }
    QAction* item(const char* key) const { return window->Commands()->MenuItem(key); }
    QAction* button(const char* key) const { return window->Commands()->Button(key); }
    void startKlondike(int number)
    {
        // A failed check in a helper leaves only the helper; the calling test goes on, already
        // marked as failed.
        QVERIFY(app::game().PlayNumber(QStringLiteral("Klondike"), number));
    }
    // Waits for commands that arrived during a move to have run.
    void settle() { QTest::qWait(3 * 20 + 10); }

    // Every card's sprite lies at its place (face-down tableau cards lie
    // where the deal put them), and within a pile the higher card is drawn
    // above the lower one.
    void checkViewMatchesTable()
    {
        TableView* view = window->Table();
        const QList<SpriteId> order = view->DrawingOrder();
        const TableLayout& games = app::layout();
        for (short cell = 0; cell < area::Count; ++cell) {
            for (short pile = 0; pile < TableModel::kMaxPiles; ++pile) {
                // Equals what indexOf() gives for a sprite that is not drawn, so a missing card
                // fails the comparison below even when it is the first of its pile.
                int previous = -1;
                for (short pos = 0; pos <= play().GetTop(cell, pile); ++pos) {
                    const short card = play().GetPicID(cell, pile, pos);
                    const SpriteId sprite = TableController::CardSprite(card);
                    // The face-down tableau cards are exempt from the position check only; their
                    // drawing order is still compared.
                    if (cell != area::Tableau || play().FaceMode(card) == -1)
                        QCOMPARE(view->SpritePos(sprite), QPoint(games.GetCordX(cell, pile, pos), app::table().GetCordY(cell, pile, pos)));
                    const int drawn = order.indexOf(sprite);
                    QVERIFY(drawn > previous);
                    previous = drawn;
                }
            }
        }
    }

private slots:
    void init()
    {
        fixture = TableFixture::FreshSession();
        window = std::make_unique<MainWindow>();
        window->Table()->SetFrameMs(0);
    }
    void cleanup()
    {
        window.reset();
        fixture.reset();
        // The replay is stopped through the class and not the window, so none carries over into
        // the next test.
        ReplayControl::StopReplay();
    }

    void timersStartAsTheWindowNeedsThem()
    {
        const QList<std::tuple<const char*, int, bool>> timers = {
            {"tmrGame", 1000, false}, {"tmrForward", 500, false}, {"tmrBackward", 500, false},
            {"tmrWallPaper", 0, false},
        };
        // Each name is looked up first with its own message, so that a missing timer is reported
        // by name before its interval is read.
        for (const auto& [name, interval, active] : timers) {
            QVERIFY2(timer(name), name);
            QCOMPARE(timer(name)->interval(), interval);
            QCOMPARE(timer(name)->isActive(), active);
        }
        // Building the window has made its table the surface the session draws on. The cast gives
        // both pointers the same type for the comparison.
        QCOMPARE(&app::surface(), static_cast<ITableSurface*>(window->Table()));
    }

    void withoutAGameOnlyGameFreeCommandsAreEnabled()
    {
        for (const char* key : {"Undo", "Redo", "Restart", "Save", "Pause", "Close", "Stop", "MovesMan"})
            QVERIFY2(!item(key)->isEnabled(), key);
        for (const char* key : {"Undo", "Back", "Stop", "AddFav"})
            QVERIFY2(!button(key)->isEnabled(), key);
        QVERIFY(item("New")->isEnabled() && button("Open")->isEnabled());
    }

    void aGameInPlayRunsTheClockAndOffersUndo()
    {
        startKlondike(3);
        QVERIFY(timer("tmrGame")->isActive());
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Quorrel 6.0 [Klondike - 3] [")));
        // The deal itself is not a step that can be undone.
        QVERIFY(!item("Undo")->isEnabled());
        dealStock(2);
        QVERIFY(item("Undo")->isEnabled() && button("Undo")->isEnabled() && item("MovesMan")->isEnabled());
        window->RunCommand("Undo");
        // Two cards dealt and one taken back leave the journal at 1, with one step to redo.
        QCOMPARE(journal().GetTransID(), short(1));
        QVERIFY(item("Redo")->isEnabled() && button("RedoAll")->isEnabled());
        const qint32 before = app::game().Time();
        // Called directly, so the test sees exactly one second added without waiting for the
        // timer.
        window->GameTick();
        QCOMPARE(app::game().Time(), before + 1);
    }

    void pauseIsShownAndAPressOnACardResumes()
    {
        startKlondike(3);
        window->RunCommand("Pause");
        QVERIFY(app::game().PauseStatus());
        QVERIFY(item("Pause")->isChecked() && button("Pause")->isChecked());
        QVERIFY(!timer("tmrGame")->isActive());
        QVERIFY(window->windowTitle().endsWith(QStringLiteral(" [Game Paused]")));

        window->resize(900, 600);
        window->show();
        // The window has to be laid out and on screen before a card's pixel position means
        // anything.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The last of Klondike's seven piles; its top card lies face up.
        const short top = play().GetTopPicID(area::Tableau, 6);
        const QPoint at = window->Table()->PixelRect(TableController::CardSprite(top)).center();
        sendMouse(window->Table(), QEvent::MouseButtonPress, at);
        sendMouse(window->Table(), QEvent::MouseButtonRelease, at);
        QVERIFY(!app::game().PauseStatus());
        QVERIFY(timer("tmrGame")->isActive());
        QVERIFY(!item("Pause")->isChecked() && !button("Pause")->isChecked());
    }

    // The cards grow and shrink with the window, every card of the deal
    // in sight; switched off, the table keeps its fixed size.
    void theTableFollowsTheWindowUntilSwitchedToItsFixedSize()
    {
        startKlondike(3);
        // Without a settling delay the pictures follow a resize without an extra wait.
        window->Table()->SetSettleMs(0);
        window->show();
        const auto cardWidth = [this] { return window->Table()->Scale().CardPixels().width(); };
        // Compares every drawn card with the part of the table widget that is visible, so a card
        // cut off at any edge counts as out of sight.
        const auto allInSight = [this] {
            const QRect shown = window->Table()->visibleRegion().boundingRect();
            for (const SpriteId& id : window->Table()->DrawingOrder())
                if (!shown.contains(window->Table()->PixelRect(id)))
                    return false;
            return true;
        };
        window->resize(1600, 1000);
        // The new size reaches the table through the event loop, so it is waited for before the
        // card width is read.
        QTRY_VERIFY(window->Table()->width() > 1400);
        const int large = cardWidth();
        QVERIFY(large > 100);
        QVERIFY(allInSight());
        window->resize(900, 600);
        QTRY_VERIFY(window->Table()->width() < 1000);
        QVERIFY(cardWidth() < large);
        QVERIFY(allInSight());
        QTRY_VERIFY(window->Table()->PicturesSettled());

        QVERIFY(item("FitTable")->isChecked());
        window->RunCommand("FitTable");
        QCOMPARE(OptionSettings::FitTable.Get(), qint16(0));
        QVERIFY(!item("FitTable")->isChecked());
        // The fixed width holds whatever the window's size; it also shows that the width above 100
        // before came from scaling.
        QCOMPARE(cardWidth(), 71);
        window->RunCommand("FitTable");
        // Switched back on, the cards fit the window of 900 by 600 again without another resize.
        QVERIFY(item("FitTable")->isChecked() && cardWidth() < large);
    }

    void viewToolbarTwiceReturnsToTheStart()
    {
        QToolBar* toolbar = window->Commands()->Toolbar();
        // The window is never shown in this test, so isVisible() would be false throughout;
        // isVisibleTo() asks whether the toolbar would appear with it.
        QVERIFY(toolbar->isVisibleTo(window.get()) && item("ViewTool")->isChecked());
        window->RunCommand("ViewTool");
        QCOMPARE(OptionSettings::ShowToolbar.Get(), qint16(0));
        QVERIFY(!toolbar->isVisibleTo(window.get()) && !item("ViewTool")->isChecked());
        window->RunCommand("ViewTool");
        QCOMPARE(OptionSettings::ShowToolbar.Get(), qint16(1));
        QVERIFY(toolbar->isVisibleTo(window.get()) && item("ViewTool")->isChecked());
    }

    void autoplaySwitchedOnMovesCardsAtOnceAndOffUndoesNothing()
    {
        startKlondike(3);
        // The two can go home only after the ace of its suit, so both piles being empty shows that
        // autoplay goes on until nothing more fits.
        fixture->arrange({"tableau 0: A0", "tableau 1: 20"});
        window->RunCommand("AutoPlay");
        QCOMPARE(OptionSettings::AutoPlay.Get(), qint16(1));
        QCOMPARE(fixture->line("tableau 0"), QStringLiteral("tableau 0:"));
        QCOMPARE(fixture->line("tableau 1"), QStringLiteral("tableau 1:"));
        QVERIFY(item("AutoPlay")->isChecked() && button("AutoPlay")->isChecked());
        // Taken after the cards have gone home, to show that switching off leaves them there.
        const QStringList home = fixture->table();
        window->RunCommand("AutoPlay");
        QCOMPARE(OptionSettings::AutoPlay.Get(), qint16(0));
        QCOMPARE(fixture->table(), home);
        QVERIFY(!item("AutoPlay")->isChecked());
    }

    void replayStepsForwardAndStopsAtTheEnd()
    {
        startKlondike(3);
        dealStock(3);
        short speed = 0;
        // Back to the start with three steps left to redo, which are what the replay plays.
        app::game().UndoAll(speed);
        window->RunCommand("Forward");
        QVERIFY(timer("tmrForward")->isActive());
        for (int step = 1; step <= 3; ++step) {
            // Ticked by hand: one step for each tick, without waiting half a second for the timer.
            window->ForwardTick();
            QCOMPARE(journal().GetTransID(), short(step));
            QVERIFY(item("Stop")->isEnabled() && button("Stop")->isEnabled());
            QVERIFY(!item("Undo")->isEnabled() && !button("Forward")->isEnabled());  // replay running
        }
        // The fourth tick finds no step left and ends the replay, which stops the timer and frees
        // the other commands again.
        window->ForwardTick();  // the end of the journal
        QVERIFY(!timer("tmrForward")->isActive());
        QVERIFY(!item("Stop")->isEnabled());
        QVERIFY(item("Back")->isEnabled() && !item("Forward")->isEnabled());

        // Any command stops a replay first.
        window->RunCommand("Back");
        QVERIFY(timer("tmrBackward")->isActive());
        window->BackwardTick();
        window->RunCommand("ViewTool");
        QVERIFY(!timer("tmrBackward")->isActive() && !item("Stop")->isEnabled());
        // One backward tick took the journal from 3 to 2, and the toolbar command did not move it
        // further.
        QCOMPARE(journal().GetTransID(), short(2));
    }

    void aRecentDealEntryStartsItsDeal()
    {
        IMenuIcons& menu = app::menuIcons();
        const int parent = menu.MenuId("SavedGameFiles(14)");
        QVERIFY(parent > 0);
        // The first text names the deal to start, "played1" is the key by which the entry is found
        // below, and the last text is its caption.
        menu.AddEntry(parent, -1, kEntryRecentPlayed, "Klondike Reversed - 77", "played1", "Klondike Reversed - 77");
        menu.AddEntry(parent, -1, kEntryNone, "", "none", "None", false, false);
        window->MenuIcons().EntryAction("played1")->trigger();
        QCOMPARE(app::game().GameName(), QStringLiteral("Klondike Reversed"));
        QCOMPARE(app::game().GameNo().toString(), QStringLiteral("77"));
        QCOMPARE(app::game().Game_Status(), short(1));
    }

    void theAboutBoxOpensOwnedByTheWindow()
    {
        window->show();
        QString name;
        bool owned = false;
        // Set up before the command, because RunCommand() returns only after the dialog has
        // closed. What is to be checked is copied out while the dialog is open, and the click on
        // OK ends it.
        WhenModal<AboutDialog>([&](AboutDialog* about) {
            name = about->findChild<QLabel*>("lblName")->text();
            owned = about->parentWidget() == window.get();
            about->findChild<QPushButton*>("cmdOK")->click();
        });
        window->RunCommand("About");
        QCOMPARE(name, QStringLiteral("Quorrel 6.0"));
        QVERIFY(owned);
    }

    // The model moves at once and the view shows it on its timer. Ticks of
    // every timer, commands and presses arrive while a long animated redo
    // is shown: each command finishes the animation first, then runs; the
    // journal and the drawn table match at every command and at the end.
    void ticksAndCommandsDuringALongRedo()
    {
        startKlondike(3);
        dealStock(20);
        const QStringList end = fixture->table();
        // Read from the journal instead of assuming 20; every later comparison is made against
        // this number.
        const short steps = journal().GetTransID();
        short speed = 0;
        app::game().UndoAll(speed);
        // The stored speed is what makes the whole redo below travel visibly; the undo before it
        // ran with speed 0.
        AnimationSpeeds::UndoallSpeed.Save(5);
        window->Table()->SetFrameMs(3);
        window->resize(900, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        window->RunCommand("RedoAll");
        QCOMPARE(journal().GetTransID(), steps);  // the model is there already
        QCOMPARE(fixture->table(), end);
        QVERIFY(window->Table()->Animating());

        int fired = 0;
        int animatingSeen = 0;
        // Declared after the counters that its handler captures by reference, so that when a
        // failed check leaves the test early the timer is destroyed before them.
        QTimer noise;
        noise.setInterval(4);
        connect(&noise, &QTimer::timeout, this, [&] {
            ++fired;
            if (window->Table()->Animating()) ++animatingSeen;
            // No replay is running, so the forward and backward ticks must leave the journal
            // alone; the counts checked after the commands would show it otherwise.
            window->GameTick();
            window->ForwardTick();
            window->BackwardTick();
            // The numbers place each event at its own tick: undo at 3, redo at 6, a click and
            // double click at 9, pause at 12. Undo takes the journal to steps - 1 and Redo brings
            // it back.
            if (fired == 3) {
                window->RunCommand("Undo");
                QCOMPARE(journal().GetTransID(), short(steps - 1));
            }
            if (fired == 6) {
                window->RunCommand("Redo");
                QCOMPARE(journal().GetTransID(), steps);
            }
            if (fired == 9) {
                // The position is worked out at the moment of the press, as the card may have
                // moved or been scaled since the start. The checks at the end require that no card
                // moves from it.
                const QPoint at = window->Table()->PixelRect(TableController::CardSprite(play().GetTopPicID(area::Tableau, 0))).center();
                sendMouse(window->Table(), QEvent::MouseButtonPress, at);
                sendMouse(window->Table(), QEvent::MouseButtonRelease, at);
                sendMouse(window->Table(), QEvent::MouseButtonDblClick, at);
            }
            if (fired == 12) window->RunCommand("Pause");  // a press would resume the game
        });
        noise.start();
        // Fifteen ticks are past the last event at 12, so all of them have happened.
        QTRY_VERIFY(fired >= 15);
        // An undo and a redo cancel out, so the journal has to be back at steps while the last
        // card may still be travelling.
        window->RunCommand("Undo");
        window->RunCommand("Redo");
        QVERIFY(!window->Table()->Animating() || journal().GetTransID() == steps);
        QTRY_VERIFY_WITH_TIMEOUT(!window->Table()->Animating(), 10000);
        // Stopped before the final comparison, so that no further tick comes between the checks.
        noise.stop();
        // Guards the test itself: without a tick during an animation it would have shown nothing.
        QVERIFY(animatingSeen >= 1);
        QCOMPARE(journal().GetTransID(), steps);
        // The top is checked as well as the position: a new move made along the way would have
        // changed the recorded steps.
        QCOMPARE(journal().GetTransTop(), steps);
        // The undo and redo that came after the pause have not resumed the game.
        QVERIFY(app::game().PauseStatus());
        QCOMPARE(fixture->table(), end);
        checkViewMatchesTable();
    }

    // A command given while cards are still on their way finds them arrived.
    void aCommandFinishesTheAnimationFirst()
    {
        startKlondike(3);
        dealStock(6);
        window->Table()->SetFrameMs(1000);  // nothing would arrive by itself
        window->show();
        short speed = 5;
        // Takes the journal from 6 to 5 with the card still in the air.
        app::game().Undo(speed);
        QVERIFY(window->Table()->Animating());
        window->RunCommand("Undo");
        // The command was neither dropped nor held back: its undo went from 5 to 4 although the
        // first card had not arrived by itself.
        QCOMPARE(journal().GetTransID(), short(4));
        // The second undo may be travelling too, and the sprites match the table only once they
        // have arrived.
        window->Table()->FinishAnimations();
        checkViewMatchesTable();
        app::game().Redo(speed);
        QVERIFY(window->Table()->Animating());
        // A key on the table finishes the animation just as a command does.
        QTest::keyClick(window->Table(), Qt::Key_Right);
        QVERIFY(!window->Table()->Animating());
        checkViewMatchesTable();
    }

    void closingDuringAnAnimationShutsDown()
    {
        startKlondike(3);
        dealStock(10);
        short speed = 0;
        app::game().UndoAll(speed);
        AnimationSpeeds::UndoallSpeed.Save(5);
        window->Table()->SetFrameMs(3);
        window->show();
        window->RunCommand("RedoAll");
        // The model has finished the redo while the cards are still being shown.
        QCOMPARE(journal().GetTransID(), journal().GetTransTop());
        QVERIFY(window->Table()->Animating());
        // Fires from the event loop that the wait below keeps running, so the close arrives
        // between two frames. With the window as context it cannot fire on a window already
        // destroyed.
        QTimer::singleShot(15, window.get(), [this] { window->close(); });
        QTRY_VERIFY(!app::IsCreated());  // the shut-down ran with the cards in the air
        // Closing hides the window but does not destroy it; the test still owns it and cleanup()
        // releases it.
        QVERIFY(!window->isVisible());
    }
};

QUORREL_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
