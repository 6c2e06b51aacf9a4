// The players, high-score, statistics, session and log windows over a few
// hand-made score files.
#include "core/App.h"
#include "game/Game.h"
#include "core/GameCatalogue.h"
#include "stats/PlayerList.h"
#include "stats/ScoreStore.h"
#include "stats/ui/GameStatisticsWindow.h"
#include "stats/ui/HighScoresWindow.h"
#include "stats/ui/LogStatisticsWindow.h"
#include "stats/ui/NameInputDialog.h"
#include "stats/ui/PlayersDialog.h"
#include "stats/ui/SessionStatisticsWindow.h"
#include "stats/ui/StatCharts.h"
#include "support/GuiTestMain.h"
#include "support/ModalDriver.h"
#include "support/ScoreFixture.h"
#include "text/DateText.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Reads one column from top to bottom, so a single comparison checks both the cells and the order
// of the rows.
QStringList column(const QTreeWidget* list, int c)
{
    QStringList cells;
    for (int i = 0; i < list->topLevelItemCount(); ++i) cells << list->topLevelItem(i)->text(c);
    return cells;
}

QStringList tabs(const QTabWidget* t)
{
    QStringList captions;
    for (int i = 0; i < t->count(); ++i) captions << t->tabText(i);
    return captions;
}

}  // namespace

// Each test sets up players and, where needed, score files or session games, then builds a window
// and calls Load() on it directly. Choices in the combo boxes are made through their signals, as a
// user's would be, and the lists and charts are read back. The prompts, the save-file question and
// the clock belong to the fixture f, so answers have to be queued and the time set before the call
// that uses them.
class TestStatWindows : public QObject {
    Q_OBJECT
    ScoreFixture f;

    // Ann: two Klondike games (one lost with a positive score) and a Lawn
    // game today; Bob: a won Lawn game, a damaged line, a game last month.
    void writeHistory()
    {
        f.SetPlayers({"Ann", "Bob"});
        // Fixes today for the date filters and the recent periods, so the records of May 15 count
        // as today's and the one of April 30 as last month's.
        f.clock.now = QDateTime(QDate(2006, 5, 15), QTime(20, 0));
        ScoreFixture::WriteFile("Ann", ScoreFixture::Line("Klondike", "11", 300, 120, 400, 1, "5/15/2006 9:00:00 AM")
                                           + ScoreFixture::Line("Klondike", "12", 200, 90, 450, 0, "5/14/2006 9:00:00 AM")
                                           + ScoreFixture::Line("Lawn", "13", 100, 60, -20, 0, "5/15/2006 10:00:00 AM"));
        // The damaged line stands between two good ones, to show that reading goes on after it.
        // The last record's number is quoted in the file and is shown as x-22 without the quotes.
        ScoreFixture::WriteFile("Bob", ScoreFixture::Line("Lawn", "21", 250, 80, 420, 1, "5/15/2006 11:00:00 AM")
                                           + "not a record\r\n"
                                           + ScoreFixture::Line("Lawn", "\"x-22\"", 150, 70, 100, 1, "4/30/2006 11:00:00 AM"));
    }

private slots:
    void init() { f.SetUp(); }
    void cleanup() { f.TearDown(); }

    void highScoresRankEveryTabAndLetGoOfTheTable()
    {
        writeHistory();
        {
            HighScoresWindow window(nullptr);
            window.Load();
            QCOMPARE(window.windowTitle(), QString("High Score"));
            QCOMPARE(tabs(window.Tabs()), QStringList({"Top Score", "Game-wise", "Player-wise", "Finished Games"}));
            // Winning is not needed for a place here: Ann's lost game leads with 450. Her score of
            // -20 is left out, so four of the five records are ranked.
            QCOMPARE(column(window.TopList(), 0), QStringList({"Klondike", "Lawn", "Klondike", "Lawn"}));
            QCOMPARE(column(window.TopList(), 2), QStringList({"450", "420", "400", "100"}));
            QCOMPARE(column(window.TopList(), 5), QStringList({"Lost", "Won", "Won", "Won"}));
            QCOMPARE(column(window.TopList(), 7), QStringList({"12", "21", "11", "x-22"}));
            // The heading of the column the list is ranked by is marked, here the score in column
            // 2.
            QCOMPARE(window.TopList()->headerItem()->foreground(2).color(), QColor(128, 0, 0));
            QVERIFY(window.TopList()->headerItem()->font(2).bold());
            QVERIFY(!window.TopList()->headerItem()->font(0).bold());

            QCOMPARE(window.GameChooser()->currentText(), QString("Klondike"));  // no game in play: the first
            QCOMPARE(column(window.GameList(), 0), QStringList({"1", "2"}));
            // Changing the chooser refills the list through its signal; no second Load() is
            // needed.
            window.GameChooser()->setCurrentText("Lawn");
            QCOMPARE(column(window.GameList(), 1), QStringList({"Bob", "Bob"}));  // -20 is not ranked

            // The player list opens on Ann, the current player.
            QCOMPARE(window.PlayerChooser()->currentText(), QString("Ann"));
            QCOMPARE(column(window.PlayerList(), 2), QStringList({"450", "400"}));

            // Only won games appear, so the 450 of the lost game that led the top list is missing
            // here.
            QCOMPARE(column(window.FinishedList(), 3), QStringList({"420", "400", "100"}));
            // Times rank from the shortest up, the reverse of scores: 150, 250 and 300 seconds.
            // The bold heading moves along from column 3 to column 4.
            window.FinishedChooser()->setCurrentText("Time");
            QCOMPARE(column(window.FinishedList(), 4), QStringList({"0:02:30", "0:04:10", "0:05:00"}));
            QVERIFY(window.FinishedList()->headerItem()->font(4).bold());
            QVERIFY(!window.FinishedList()->headerItem()->font(3).bold());

            // isHidden() tells only whether the label itself was hidden. isVisible() would also
            // need its window to be on screen.
            QVERIFY(!window.findChild<QLabel*>("lblSkipped")->isHidden());
            QCOMPARE(window.findChild<QLabel*>("lblSkipped")->text(), QString("1 damaged line of the score files was skipped."));
            // The table is still loaded while the window is open; without this check, the zero
            // after the block would prove little.
            QVERIFY(app::scores().ScoreTop() > 0);
            window.reject();
        }
        QCOMPARE(app::scores().ScoreTop(), 0);
    }

    void gameStatisticsShowEveryTabWithItsCharts()
    {
        writeHistory();
        GameStatisticsWindow window(nullptr);
        window.Load();
        QCOMPARE(window.windowTitle(), QString("Game Statistics"));
        QCOMPARE(tabs(window.Tabs()), QStringList({"General Summary", "Game-wise", "Date-wise", "Player-wise"}));
        QCOMPARE(window.GeneralList()->count(), 13);
        QCOMPARE(window.GeneralList()->item(0)->text(), QString("Games Played : 5"));
        // 3 won of 5; the damaged line is not counted as a game.
        QCOMPARE(window.GeneralList()->item(12)->text(), QString("Winning Percentage : 60%"));
        QCOMPARE(window.findChild<WonLostChart*>("chGen")->Labels(), QStringList({"Won : 3", "Lost : 2"}));
        // The bars are score, moves and time: 400 + 450 - 20 + 420 + 100 = 1350, then 420 moves
        // and 1000 seconds. Unlike the ranking, the sum includes the negative score.
        QCOMPARE(window.findChild<FigureBarsChart*>("chGen1")->Values(), (QList<double>{1350, 420, 1000}));

        // Every game in the catalogue has a row, played or not, so the row count comes from there
        // and not from the files.
        QCOMPARE(window.GameList()->topLevelItemCount(), int(app::catalogue().TotalGames()));
        QCOMPARE(window.GameList()->topLevelItem(0)->text(0), QString("Klondike"));
        QCOMPARE(window.GameList()->topLevelItem(0)->text(7), QString("50%"));
        window.GameChooser()->setCurrentText("Lawn");
        QCOMPARE(window.findChild<WonLostChart*>("chGames")->Labels(), QStringList({"Won : 2", "Lost : 1"}));
        QCOMPARE(window.findChild<TableChart*>("chGames1")->RowCount(), 3);

        QCOMPARE(window.DateChooser()->currentText(), QString("Last 5 Days"));
        QCOMPARE(column(window.DateList(), 0), QStringList({"May 11", "May 12", "May 13", "May 14", "May 15"}));
        // The five days end on the clock's May 15, with Ann's two games and Bob's one. Days
        // without games keep their row with 0.
        QCOMPARE(column(window.DateList(), 1), QStringList({"0", "0", "0", "1", "3"}));
        window.DateChooser()->setCurrentText("Last 5 Months");
        QCOMPARE(window.DateList()->headerItem()->text(0), QString("Month"));
        // January to May 2006: Bob's game of April 30 falls in the fourth month, the other four
        // games in May.
        QCOMPARE(column(window.DateList(), 1), QStringList({"0", "0", "0", "1", "4"}));
        QCOMPARE(window.findChild<TableChart*>("chDate1")->RowCount(), 5);

        QCOMPARE(column(window.PlayerList(), 0), QStringList({"Ann", "Bob"}));
        // 1 of 3 is rounded to a whole percent here.
        QCOMPARE(column(window.PlayerList(), 7), QStringList({"33%", "100%"}));
        window.PlayerChooser()->setCurrentText("Bob");
        // Bob's two good records give 420 + 100 = 520, 80 + 70 = 150 and 250 + 150 = 400.
        QCOMPARE(window.findChild<FigureBarsChart*>("chPlayer1")->Values(), (QList<double>{520, 150, 400}));
        QCOMPARE(window.findChild<WonLostChart*>("chPlayer")->Labels(), QStringList({"Won : 2", "Lost : 0"}));
    }

    void clearingAndExportingFromTheStatisticsWindow()
    {
        writeHistory();
        GameStatisticsWindow window(nullptr);
        window.Load();
        QTemporaryDir dir;
        // Stands in for the user's choice in the save dialog. The target lies in a temporary
        // folder that is removed with its contents when dir goes out of scope.
        f.prompts.saveFiles.enqueue(dir.filePath("Scoreboard.txt"));
        window.ExportStatistics();
        QVERIFY(QFile::exists(dir.filePath("Scoreboard.txt")));
        // Choosing another player after the export shows that exporting leaves the window's data
        // loaded.
        window.PlayerChooser()->setCurrentText("Bob");  // the figures are still there
        QCOMPARE(window.findChild<WonLostChart*>("chPlayer")->Labels(), QStringList({"Won : 2", "Lost : 0"}));

        f.prompts.answers.enqueue(MsgAnswer::No);
        window.ClearStatistics();
        QVERIFY(!ScoreFixture::ReadFile("Ann").isEmpty());
        f.prompts.answers.enqueue(MsgAnswer::Yes);
        window.ClearStatistics();
        // The deleted file reads as empty, while the window goes on showing the figures it loaded
        // before.
        QVERIFY(ScoreFixture::ReadFile("Ann").isEmpty());
        QCOMPARE(f.prompts.lastMessage(), QString("Statistics, High Score and Log have been Cleared."));
        QCOMPARE(window.GeneralList()->item(0)->text(), QString("Games Played : 5"));
    }

    void emptyStatisticsShowZerosAndEmptyLists()
    {
        f.SetPlayers({"Ann"});
        GameStatisticsWindow stats(nullptr);
        stats.Load();
        // No score file is written in this test, so the percentage would divide by zero games; it
        // has to show 0%.
        QCOMPARE(stats.GeneralList()->item(12)->text(), QString("Winning Percentage : 0%"));
        QCOMPARE(stats.GameList()->topLevelItem(0)->text(7), QString("0%"));
        QVERIFY(stats.findChild<QLabel*>("lblSkipped")->isHidden());
        stats.reject();
        HighScoresWindow scores(nullptr);
        scores.Load();
        // All four rankings must cope with having nothing to rank.
        for (QTreeWidget* list : {scores.TopList(), scores.GameList(), scores.PlayerList(), scores.FinishedList()})
            QCOMPARE(list->topLevelItemCount(), 0);
    }

    void logFiltersByPlayerGameAndDate()
    {
        writeHistory();
        LogStatisticsWindow window(nullptr);
        window.Load();
        QCOMPARE(window.windowTitle(), QString("Log Statistics"));
        QCOMPARE(window.PlayerChooser()->currentText(), QString("All Players"));
        QCOMPARE(window.GameChooser()->currentText(), QString("All Games"));
        QCOMPARE(window.DateChooser()->currentText(), QString("Show All"));
        // The log shows every good record, the negative score included; only the damaged line is
        // missing.
        QCOMPARE(window.RowCount(), 5);
        QStringList first;
        for (int c = 0; c < 8; ++c) first << window.Cell(0, c);
        // The first row is the first line of Ann's file: 300 seconds become 0:05:00, and the time
        // of day is dropped from the date.
        QCOMPARE(first, QStringList({"5/15/2006", "Ann", "Klondike", "400", "0:05:00", "120", "Won", "11"}));

        // The three filters work together, and each one set stays in force: Lawn leaves 3 rows,
        // today cuts them to 2 and Bob to 1.
        window.GameChooser()->setCurrentText("Lawn");
        QCOMPARE(window.RowCount(), 3);
        window.DateChooser()->setCurrentText("Show Today");
        QCOMPARE(window.RowCount(), 2);
        window.PlayerChooser()->setCurrentText("Bob");
        QCOMPARE(window.RowCount(), 1);
        QCOMPARE(window.Cell(0, 7), QString("21"));
        window.DateChooser()->setCurrentText("Last 3 Months");
        // The wider date range brings back Bob's game of April 30, while the Lawn and Bob filters
        // still apply.
        QCOMPARE(window.RowCount(), 2);
        window.reject();
        // The window object still exists here, so it is reject() that empties the table, not the
        // destructor.
        QCOMPARE(app::scores().ScoreTop(), 0);
    }

    void sessionListsEndedGamesAndTheRunningOne()
    {
        f.SetPlayers({"Ann"});
        // With the fixture's clock at 21:05:46 on that day, this start gives the elapsed 0:05:46
        // expected below.
        app::catalogue().SetSesStartTime("2005-12-14 21:00:00");
        ScoreStore& store = app::scores();
        store.AddSesGame(EndedGame{"Klondike", 1, 100, 50, 300}, 1);
        store.AddSesGame(EndedGame{"Lawn", 2, 200, 60, -10}, 0);
        store.AddSesGame(EndedGame{"Excel", QVariant("abc"), 300, 70, 90}, 0);
        // Must be set before Load(), which then adds a fourth row for the game in play.
        app::game().SetGame_Running(true);

        SessionStatisticsWindow window(nullptr);
        window.Load();
        QCOMPARE(tabs(window.Tabs()), QStringList({"Summary", "Session Details"}));
        QCOMPARE(window.SessionList()->topLevelItemCount(), 4);
        QCOMPARE(column(window.SessionList(), 5), QStringList({"Won", "Lost", "Lost", "Running"}));
        // The running game's number comes from app::game() and is not fixed by this test, so only
        // the three ended games are compared. A number that is plain text, like abc, is shown as
        // it is.
        QCOMPARE(column(window.SessionList(), 1).mid(0, 3), QStringList({"1", "2", "abc"}));
        QCOMPARE(window.SessionList()->topLevelItem(3)->foreground(0).color(), QColor(120, 0, 0));
        QCOMPARE(window.ChartList()->topLevelItemCount(), 4);
        QCOMPARE(window.Chart()->RowCount(), 4);
        // The running game has its own row but is neither won nor lost yet, so the summary counts
        // three games and their score of 300 - 10 + 90 = 380.
        QCOMPARE(window.SummaryChart()->Labels(), QStringList({"Won : 1", "Lost : 2"}));
        QCOMPARE(window.findChild<QLabel*>("lblSesPlayed")->text(), QString("Games Played : 3"));
        QCOMPARE(window.findChild<QLabel*>("lblsesScore")->text(), QString("Total Score : 380"));
        QCOMPARE(window.findChild<QLabel*>("lblSesElapsedTime")->text(), QString("Time Elapsed : 0:05:46"));
        QCOMPARE(window.Timer()->interval(), 500);
        QVERIFY(window.Timer()->isActive());

        f.clock.now = f.clock.now.addSecs(60);
        // Tick() is called by hand so the test needn't wait for the timer. The elapsed time
        // follows the clock, not the number of ticks: one call after 60 seconds adds a full
        // minute.
        window.Tick();
        QCOMPARE(window.findChild<QLabel*>("lblSesElapsedTime")->text(), QString("Time Elapsed : 0:06:46"));
        // A game left marked as running would add a row to the session list, which
        // sessionWithNothingPlayed() expects to be empty.
        app::game().SetGame_Running(false);
    }

    // The session's start is shown in the date form of every other window
    // and read back for the elapsed time.
    void sessionStartInTheProgramsDateForm()
    {
        f.SetPlayers({"Ann"});
        // 346 seconds are 5 minutes and 46 seconds. The other session test gives the start in
        // year-first form, so between them both forms are read.
        const QString started = GeneralDateText(f.clock.now.addSecs(-346));
        app::catalogue().SetSesStartTime(started);
        SessionStatisticsWindow window(nullptr);
        window.Load();
        QCOMPARE(window.findChild<QLabel*>("lblSesStarted")->text(), "Started : " + started);
        QCOMPARE(window.findChild<QLabel*>("lblSesElapsedTime")->text(), QString("Time Elapsed : 0:05:46"));
    }

    void sessionWithNothingPlayed()
    {
        f.SetPlayers({"Ann"});
        SessionStatisticsWindow window(nullptr);
        window.Load();
        QCOMPARE(window.SessionList()->topLevelItemCount(), 0);
        QCOMPARE(window.ChartList()->topLevelItemCount(), 0);
        // With no games at all the chart still has one row, although both lists are empty.
        QCOMPARE(window.Chart()->RowCount(), 1);
        QCOMPARE(window.findChild<QLabel*>("lblSesWon")->text(), QString("Games Won : 0"));
    }

    void playersWindowAddsThroughTheNameDialogAndGuardsTheCurrentPlayer()
    {
        f.SetPlayers({"Ann", "Bob"});
        PlayersDialog dialog(nullptr);
        dialog.Load();
        QCOMPARE(dialog.windowTitle(), QString("Players"));
        QListWidget* list = dialog.List();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentItem()->text(), QString("Ann"));
        auto* remove = dialog.findChild<QPushButton*>("cmdDelete");
        // Ann is the current player and can't be deleted, so the button is off on her row and
        // comes on when Bob's is chosen.
        QVERIFY(!remove->isEnabled());
        list->setCurrentRow(1);
        QVERIFY(remove->isEnabled());

        // Add() blocks until the name dialog closes, so what to do inside it has to be registered
        // before the call.
        WhenModal<NameInputDialog>([](NameInputDialog* input) {
            QCOMPARE(input->findChild<QLabel*>("Label1")->text(), QString("Add Player"));
            QCOMPARE(input->NameBox()->maxLength(), 25);
            // A name already in the list is refused with a message and the dialog stays open, so
            // the same run can go on to enter a new one.
            input->NameBox()->setText("Bob");
            input->Confirm();  // refused: the dialog stays
            QVERIFY(input->isVisible());
            input->NameBox()->setText("Cy");
            input->Confirm();
        });
        dialog.Add();
        // The message is left from the refused Bob; accepting Cy brings up no other.
        QCOMPARE(f.prompts.lastMessage(), QString("Player Exists !"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QString("Cy"));

        WhenModal<NameInputDialog>([](NameInputDialog* input) {
            // The old name is filled in and fully selected, so typing replaces it.
            QCOMPARE(input->NameBox()->selectedText(), QString("Ann"));
            input->NameBox()->setText("Anna");
            input->Confirm();
        });
        // Edit() works on the row chosen in the list, so the row has to be set first; Cy was the
        // last one added.
        list->setCurrentRow(0);
        dialog.Edit();
        QCOMPARE(list->item(0)->text(), QString("Anna"));
        QCOMPARE(list->currentItem()->text(), QString("Anna"));  // still the current player

        list->setCurrentRow(2);
        // Only Select() makes the chosen row the current player; moving through the list earlier
        // did not.
        dialog.Select();
        QCOMPARE(PlayerSettings::CurrentPlayer(), QString("Cy"));
    }
};

// As the test class is defined in this source file, the moc include that follows is needed to link
// its meta-object code.
QUORREL_GUI_TEST_MAIN(TestStatWindows)
#include "tst_statwindows.moc"
