// The moves manager and the history windows over a game in progress: what
// their lists show, and the slider and rows driving the table.
#include "appearance/AnimationSpeeds.h"
#include "core/App.h"
#include "game/Game.h"
#include "engine/TableAddress.h"
#include "journal/Journal.h"
#include "journal/ui/HistoryWindow.h"
#include "journal/ui/MovesManagerWindow.h"
#include "mainwindow/ReplayControl.h"
#include "support/GuiTestMain.h"
#include "support/JournalGame.h"
#include "support/ModalDriver.h"
#include "support/TableFixture.h"

#include <QLabel>
#include <QScrollBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// These match the RGB values the windows put on their rows. Both lists use dark red for the last
// move made, the moves manager uses grey for a group's inner rows, and the history uses olive for
// undone moves.
const QColor kDarkRed(128, 0, 0);
const QColor kOlive(128, 128, 0);
const QColor kGrey(150, 150, 150);

// Colour and weight are read from column 1, which holds the move's text. The row must exist,
// because topLevelItem() returns null outside the list and the result is used unchecked.
QColor colourOf(QTreeWidget* list, int row) { return list->topLevelItem(row)->foreground(1).color(); }
bool boldAt(QTreeWidget* list, int row) { return list->topLevelItem(row)->font(1).bold(); }

// Rows shown bold in dark red.
QList<int> highlightedRows(QTreeWidget* list)
{
    // A list rather than a single index is returned, so a comparison with one row also fails when
    // an earlier highlight was left behind or none was set.
    QList<int> rows;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (boldAt(list, row) && colourOf(list, row) == kDarkRed) rows << row;
    return rows;
}
}  // namespace

// Qt Test runs the private slots in order, with init() before and cleanup() after each. The
// windows take no journal as an argument: they show the application's own, so a test plays or
// loads moves first and opens the window afterwards. ReplayControl is likewise reached through
// static calls, and that is why both init() and cleanup() stop it.
class TestJournalWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

    Journal& journal() { return app::journal(); }

private slots:
    void init()
    {
        m_table = std::make_unique<TableFixture>();
        ReplayControl::StopReplay();
        AnimationSpeeds::ReplaySpeed.Save(0);
        // If the scripted game cannot be played, Qt Test skips the test function, since the row
        // numbers below hold only for that game.
        QVERIFY(JournalGame::Play());
    }
    void cleanup()
    {
        // The replay stops while its table still exists; resetting the fixture first would leave a
        // running replay without one.
        ReplayControl::StopReplay();
        m_table.reset();
    }

    void theMovesManagerShowsTheJournal()
    {
        MovesManagerWindow window;
        QTreeWidget* list = window.List();
        // Row 0 is the "Start" position, so row n stands for the table after n transactions and
        // the list has one row more than the journal.
        QCOMPARE(list->topLevelItemCount(), JournalGame::Transactions + 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Start"));
        QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("Stock (Pile 0, Card 23)"));
        // The row after FirstDealt lies inside the redeal's group and is grey, while the group's
        // closing row, RedealEnd, stays black.
        QCOMPARE(colourOf(list, JournalGame::FirstDealt + 1), kGrey);
        QCOMPARE(colourOf(list, JournalGame::RedealEnd), QColor(Qt::black));
        QCOMPARE(highlightedRows(list), QList<int>{JournalGame::Transactions});
        QCOMPARE(window.Slider()->maximum(), int(JournalGame::Transactions));
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("Move: 51 - Stock (Pile 0, Card 21)")));
        // The two timers take turns: MoveTimer runs while the window is idle, ReplayTimer while a
        // replay is on. The stop button is enabled only in the second state.
        QVERIFY(window.MoveTimer()->isActive());
        QVERIFY(!window.ReplayTimer()->isActive());
        QVERIFY(!window.findChild<QToolButton*>(QStringLiteral("cmdReplayStop"))->isEnabled());

        // Collapsed first; "More >>" opens the list.
        auto* more = window.findChild<QPushButton*>(QStringLiteral("cmdMore"));
        QCOMPARE(more->text(), QStringLiteral("More >>"));
        const int collapsed = window.height();
        more->click();
        QCOMPARE(more->text(), QStringLiteral("<< Less"));
        QVERIFY(window.height() > collapsed);
    }

    void theSliderLandsOnAGroupsBoundaryAndOneRowIsHighlighted()
    {
        MovesManagerWindow window;
        // The slider's signal is handled within setValue(), so the results can be checked at once.
        // Position 30 falls inside the redeal group, and both the journal and the slider go back
        // to FirstDealt, since a group is not left half done.
        window.Slider()->setValue(30);  // as a drag into the redeal would
        QCOMPARE(journal().GetTransID(), JournalGame::FirstDealt);
        QCOMPARE(window.Slider()->value(), int(JournalGame::FirstDealt));
        QTreeWidget* list = window.List();
        QCOMPARE(highlightedRows(list), QList<int>{JournalGame::FirstDealt});
        QCOMPARE(list->currentItem(), list->topLevelItem(JournalGame::FirstDealt));
        // The group's inner rows are grey again once the highlight moved on.
        QCOMPARE(colourOf(list, JournalGame::Transactions), QColor(Qt::black));

        // Emitting the signal by hand reaches the window's handler without a real mouse click. Row
        // 0 is the start, so the journal goes to transaction 0 and no cards count as moved.
        emit list->itemClicked(list->topLevelItem(0), 0);
        QCOMPARE(journal().GetTransID(), short(0));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbText3"))->text(), QStringLiteral("Cards Moved : 0"));
        QCOMPARE(highlightedRows(list), QList<int>{0});
    }

    void theReplayButtonsRunTheMainReplayAndTheWindowFollows()
    {
        MovesManagerWindow window;
        // Opening leaves the journal at its last move, where nothing is left to replay forward, so
        // the test rewinds first.
        window.Slider()->setValue(0);
        window.findChild<QToolButton*>(QStringLiteral("cmdReplayForward"))->click();
        QVERIFY(window.ReplayTimer()->isActive());
        // The ticks are called directly, so the number of steps is known: from 0, two ticks give
        // the slider value 2 expected below.
        ReplayControl::ForwardTick();
        ReplayControl::ForwardTick();
        QTest::qWait(150);  // the window's 50 ms timer follows
        QCOMPARE(window.Slider()->value(), 2);
        QVERIFY(!window.Slider()->isEnabled());
        QVERIFY(window.findChild<QToolButton*>(QStringLiteral("cmdReplayStop"))->isEnabled());
        // Stopping reverses the state checked above, but the window notices only at its next timer
        // tick, hence the second wait.
        window.findChild<QToolButton*>(QStringLiteral("cmdReplayStop"))->click();
        QTest::qWait(150);  // the window's 50 ms timer follows
        QVERIFY(!window.ReplayTimer()->isActive());
        QVERIFY(window.Slider()->isEnabled());
        QVERIFY(window.MoveTimer()->isActive());
    }

    void theHistoryColoursTheLastAndTheUndoneMoves()
    {
        // Three undos bring the journal back to RedealEnd. The loop further down therefore expects
        // every row from there to the end in olive and not bold.
        for (int i = 0; i < 3; ++i) {
            short speed = 0;
            app::game().Undo(speed);
        }
        HistoryWindow window;
        QTreeWidget* list = window.List();
        // This list has no "Start" row, so transaction n sits in row n - 1 and the last move made,
        // RedealEnd, is in row RedealEnd - 1.
        QCOMPARE(list->topLevelItemCount(), int(JournalGame::Transactions));
        QCOMPARE(list->headerItem()->text(0), QString());
        // Piles and cards count from 1 here, whereas the moves manager shows the stored numbers:
        // its "Pile 0, Card 23" is "Pile 1, Card 24" in the history.
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Stock (Pile 1, Card 24)"));
        QCOMPARE(highlightedRows(list), QList<int>{JournalGame::RedealEnd - 1});
        for (int row = JournalGame::RedealEnd; row < JournalGame::Transactions; ++row) {
            QCOMPARE(colourOf(list, row), kOlive);
            QVERIFY(!boldAt(list, row));
        }
        QVERIFY(colourOf(list, 0) != kOlive && !boldAt(list, 0));
    }

    // Each column is as wide as its widest text (the bold last move and the
    // heading included) and the window as wide as its columns.
    void theHistoryColumnsFitTheirTexts()
    {
        QList<Transaction> moves;
        Transaction longest;
        longest.SCell = area::Foundation;
        longest.SPile = 3;
        longest.SPos = 12;
        longest.DCell = area::Foundation;
        longest.DPile = 2;
        longest.DPos = 12;
        longest.mCards = 12;
        // With 1200 moves the list needs its scroll bar. Stepping forward 1000 puts the bold last
        // move in row 999, so the wider bold text takes part in the measurement.
        for (int k = 0; k < 1200; ++k) moves << longest;
        journal().Load(moves);
        journal().StepForward(1000);

        HistoryWindow window;
        window.show();
        // Widths are final only once the window has been laid out on screen, so nothing is
        // measured before it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget* list = window.List();
        QCOMPARE(list->topLevelItem(999)->text(1), QStringLiteral("Foundation (Pile 4, Card 13)"));
        int columns = 0;
        for (int c = 0; c < list->columnCount(); ++c) {
            // What the column needs for its texts, as the list works it out.
            const int shown = list->columnWidth(c);
            // This call overwrites the column's width, so the width the window had chosen is read
            // beforehand. A column that was already wide enough can only shrink or stay equal.
            list->resizeColumnToContents(c);
            QVERIFY2(list->columnWidth(c) <= shown, qPrintable(QString("column %1: %2 > %3").arg(c).arg(list->columnWidth(c)).arg(shown)));
            columns += shown;
        }
        // The space left for columns is the list's width without its frame on both sides and
        // without the vertical scroll bar.
        const int room = list->width() - 2 * list->frameWidth() - list->verticalScrollBar()->sizeHint().width();
        QVERIFY2(columns <= room, qPrintable(QString("%1 > %2").arg(columns).arg(room)));
        // The quotient is 442, the least width the window may have however narrow its columns are.
        QVERIFY(window.width() >= 6630 / 15);
    }

    void theMovesManagerOpensOnlyOverAJournalWithMoves()
    {
        bool opened = false;
        // The handler is set up first because ShowMovesManager() does not return while the window
        // is open; reject() closes it and lets the test go on.
        WhenModal<MovesManagerWindow>([&](MovesManagerWindow* window) {
            opened = true;
            window->reject();
        });
        ShowMovesManager(nullptr);
        QVERIFY(opened);

        journal().ClearTRANS();
        opened = false;
        WhenModal<MovesManagerWindow>([&](MovesManagerWindow* window) {
            opened = true;
            window->reject();
        }, 200);
        ShowMovesManager(nullptr);
        // Waiting 300 ms, longer than the 200 passed to WhenModal, lets a window that opens late
        // still set the flag before it is checked.
        QTest::qWait(300);
        QVERIFY(!opened);
    }
};

// The .moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file gets
// its meta-object code from there.
QUORREL_GUI_TEST_MAIN(TestJournalWindows)
#include "tst_journalwindows.moc"
