// The game session: starting games every way, the clock, score and caption,
// pause, ending and the shut-down step.
#include "core/App.h"
#include "mainwindow/TableController.h"
#include "text/TimeText.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "settings/GeneralSettings.h"
#include "core/Definitions.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerSettings.h"
#include "support/FileBytes.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
Game& session() { return app::game(); }
Journal& journal() { return app::journal(); }

// Goes straight to the table, without the controller. Each deal is recorded as one move, so a test
// can expect the number it passed here back from Moves() or the journal: three deals give
// GetTransID() 3. The counts used stay far below the 24 cards of a fresh stock, so no redeal comes
// into it.
void dealFromStock(int times)
{
    for (int i = 0; i < times; ++i) app::table().StockDeal();
}
}  // namespace

// Each test drives the shared session and reads the result back from three places: the session's
// own getters, the table and the journal. What the session announces by signal is gathered in the
// fields below, so a test can check how often and in what order it was told something. QtTest uses
// one object for all tests, so init() has to reset these fields before each test and each data
// row.
class TestSession : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    // Captions in the order they were sent. Tests look at last(), which needs a caption to have
    // arrived since init(); a game start or ClearArea() comes first for that reason.
    QStringList m_captions;
    QList<bool> m_pauseShown;
    // Counts signals, not a state, so a finished game announced twice would show as 2.
    int m_replays = 0;

    // A game of `moves` stock deals put in the pending folder; no game in play.
    QString pendingGame(int moves)
    {
        const QString path = app::catalogue().PendingFolder() + QStringLiteral("/Klondike-4711.qv0");
        // QVERIFY leaves its function with a bare return, which does not compile in one that
        // returns a QString. The lambda returns nothing and so can hold the checks. A failure is
        // still recorded, but it leaves just the lambda: the lines after it run all the same.
        [&] {
            QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
            dealFromStock(moves);
            QVERIFY(app::game().SaveToFile(path));
        }();
        // Clearing comes after the save, as there would be no game left to write otherwise. It
        // also means that whatever the caller finds on the table later came from the file.
        session().ClearArea();
        return path;
    }

private slots:
    void init()
    {
        // The fixture comes before the connections: session() is first asked for when the new
        // set-up stands, and a test's lists do not begin with signals from building it.
        m_table = TableFixture::FreshSession(false, QStringLiteral("Player1"));
        m_captions.clear();
        m_pauseShown.clear();
        m_replays = 0;
        connect(&session(), &Game::CaptionChanged, this, [this](const QString& c) { m_captions << c; });
        connect(&session(), &Game::PauseShown, this, [this](bool p) { m_pauseShown << p; });
        connect(&session(), &Game::FinishedGameOpened, this, [this] { ++m_replays; });
    }
    void cleanup() { m_table.reset(); }

    void aNewGameIsDealtAndInPlay()
    {
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        // Game_Status() gives a short, so the enumerator is cast to let QCOMPARE compare two
        // values of one type. The same holds for the other short getters in these tests.
        QCOMPARE(session().Game_Status(), short(Game::InPlay));
        QVERIFY(session().Game_Running());
        QVERIFY(session().ClockRunning());
        QCOMPARE(session().GameName(), QStringLiteral("Klondike"));
        QCOMPARE(session().GameNo().toInt(), 4711);
        QCOMPARE(session().Game_LoadingType(), short(Game::NewGame));
        QCOMPARE(Game::LastGName(), QStringLiteral("Klondike"));
        QVERIFY(!session().Game_StartTime().isEmpty());
        // GetTop() gives the position of the top card counted from 0, and -1 for an empty pile.
        // Klondike lays 28 of the 52 cards on the tableau, so 24 stay in the stock and the top one
        // is at 23.
        QCOMPARE(app::table().GetTop(area::Stock, 0), short(23));
        QCOMPARE(session().Moves(), short(0));
    }

    void theScoreIsRoundedHalfToEven_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("score");
        // With no cards home, a third of a point goes for each second and half a point for each
        // move: 300 / 3 + 10 / 2 = 105, hence -105.
        QTest::newRow("300 s, 10 moves") << 300 << 10 << -105;
        QTest::newRow("-0.5 goes to 0") << 0 << 1 << 0;
        // This row and the next tell the rounding apart: -1.5 and -2.5 both give -2, the even
        // neighbour. Rounding halves away from zero would turn -2.5 into -3, and cutting off the
        // fraction would turn -1.5 into -1.
        QTest::newRow("-1.5 goes to -2") << 0 << 3 << -2;
        QTest::newRow("-2.5 goes to -2") << 0 << 5 << -2;
        QTest::newRow("a third") << 1 << 0 << 0;
        QTest::newRow("two thirds") << 2 << 0 << -1;
    }
    void theScoreIsRoundedHalfToEven()
    {
        QFETCH(int, seconds);
        QFETCH(int, moves);
        QFETCH(int, score);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        dealFromStock(moves);
        // The time is set after the deals and without Tick(), so the score depends on the row's
        // numbers alone and not on how long the test takes.
        session().SetTime(seconds);
        QCOMPARE(session().Moves(), short(moves));
        QCOMPARE(session().Score(), short(score));
    }

    void cardsHomeCountInScorePercentageAndCardsLeft()
    {
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        QCOMPARE(session().Percentage(), short(0));
        QCOMPARE(session().CardsLeft(), short(52));
        // Sets three cards on the foundations directly, without moves or time. That leaves 52 - 3
        // = 49 cards, and a score of 3 x 10 = 30 with nothing taken off.
        m_table->arrange({"foundation 0: A0", "foundation 1: A1 21"});
        QCOMPARE(session().CardsLeft(), short(49));
        QCOMPARE(session().Percentage(), short(6));  // 5.77
        QCOMPARE(session().Score(), short(30));
    }

    void timeTextKeepsCountingHours_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << "0:00:00";
        QTest::newRow("an hour and a bit") << qint64(3725) << "1:02:05";
        QTest::newRow("a day less a second") << qint64(86399) << "23:59:59";
        // From here on a clock-of-day format would wrap: 90000 s is 25 hours and would read
        // 1:00:00. The hours have to be worked out by division, not taken from a time of day.
        QTest::newRow("25 hours") << qint64(90000) << "25:00:00";
        QTest::newRow("60 hours") << qint64(216000) << "60:00:00";
        // The sign is put in front of the whole text and the parts are those of the positive
        // value: 65 s is 0:01:05.
        QTest::newRow("negative") << qint64(-65) << "-0:01:05";
    }
    void timeTextKeepsCountingHours()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimeText(seconds), text);
    }

    void theClockCountsOnlyWhileTheGameRunsUnpaused()
    {
        // With no game in play a tick must be ignored, or the next game would start with time on
        // its clock.
        session().Tick();
        QCOMPARE(session().Time(), 0);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        session().Tick();
        session().Tick();
        QCOMPARE(session().Time(), 2);
        session().PauseGame(true);
        session().Tick();
        QCOMPARE(session().Time(), 2);
        QVERIFY(session().PauseStatus());
        QVERIFY(!session().ClockRunning());
        QCOMPARE(m_pauseShown, QList<bool>{true});
        QVERIFY(m_captions.last().endsWith(QStringLiteral(" [Game Paused]")));
        session().PauseGame(false);
        session().Tick();
        QCOMPARE(session().Time(), 3);
        // The extra parentheses are needed because the preprocessor would split the macro's
        // arguments at the comma inside the braces. The one-element list above has no comma and
        // does without.
        QCOMPARE(m_pauseShown, (QList<bool>{true, false}));
        QCOMPARE(session().TimeString(), QStringLiteral("0:00:03"));
    }

    void theCaptionShowsTheChosenItems_data()
    {
        QTest::addColumn<QList<int>>("shown");  // time, score, moves, cards left
        QTest::addColumn<QString>("caption");
        const QString head = QStringLiteral("Quorrel 6.0 [Klondike - 4711] [Player1]");
        // The numbers follow from the two deals and 65 seconds set in the test: 65 / 3 + 2 / 2 is
        // about 22.67, so the score is -23.
        QTest::newRow("all") << QList<int>{1, 1, 1, 1}
                             << head + " [Time:0:01:05 Score:-23 Moves:2 Cards Left:52]";
        QTest::newRow("none") << QList<int>{0, 0, 0, 0} << head;
        QTest::newRow("moves only") << QList<int>{0, 0, 1, 0} << head + " [Moves:2]";
        // An item is shown for the value 1 alone. Testing the setting for non-zero would wrongly
        // bring the time into this caption.
        QTest::newRow("2 is not on") << QList<int>{2, 1, 0, 0} << head + " [Score:-23]";
    }
    void theCaptionShowsTheChosenItems()
    {
        QFETCH(QList<int>, shown);
        QFETCH(QString, caption);
        QCOMPARE(session().TitleText(), QStringLiteral("Quorrel 6.0"));
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        dealFromStock(2);
        session().SetTime(65);
        OptionSettings::ShowTime.Save(qint16(shown[0]));
        OptionSettings::ShowScore.Save(qint16(shown[1]));
        OptionSettings::ShowMoves.Save(qint16(shown[2]));
        OptionSettings::ShowCardsLeft.Save(qint16(shown[3]));
        // Asks for the caption after all four settings are saved, so that the last one received is
        // built from the complete row.
        session().Update_Title();
        QCOMPARE(m_captions.last(), caption);
        session().ClearArea();
        QCOMPARE(m_captions.last(), QStringLiteral("Quorrel 6.0"));
    }

    void playStringSplitsAtTheLastSeparator()
    {
        QVERIFY(session().PlayString(QStringLiteral("Klondike Reversed - 77")));
        QCOMPARE(session().GameName(), QStringLiteral("Klondike Reversed"));
        QCOMPARE(session().GameNo().toString(), QStringLiteral("77"));

        app::definitions().StandardGame(QStringLiteral("Lawn"));
        // A studio game may have the separator in its own name. Split at the first one, \"Lawn -
        // Easy - 12\" would give the game Lawn and the number \"Easy - 12\", which is no number.
        QVERIFY(app::definitions().SaveStudioGame(QStringLiteral("Lawn - Easy"), true, false));
        QVERIFY(session().PlayString(QStringLiteral("Lawn - Easy - 12")));
        QCOMPARE(session().GameName(), QStringLiteral("Lawn - Easy"));
        QCOMPARE(session().GameNo().toString(), QStringLiteral("12"));
        QCOMPARE(app::definitions().HSpace(), qint16(13));
    }

    void refusedStartsChangeNothing_data()
    {
        QTest::addColumn<QString>("dealText");
        QTest::newRow("number with a letter") << "Klondike - 12a";
        QTest::newRow("empty number") << "Klondike - ";
        QTest::newRow("no separator") << "Klondike 12";
        QTest::newRow("unknown game") << "Patience - 12";
    }
    // Each row fails at a different point of reading the text, yet the outcome must be the same:
    // one message, and the earlier game with its three moves untouched. The text therefore has to
    // be checked in full before the running game is given up.
    void refusedStartsChangeNothing()
    {
        QFETCH(QString, dealText);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        dealFromStock(3);
        const QStringList table = m_table->table();
        // Drops whatever was said up to here, so that the count below belongs to the refused start
        // alone.
        m_table->prompts.messages.clear();
        QVERIFY(!session().PlayString(dealText));
        QCOMPARE(m_table->prompts.messages.size(), 1);
        QCOMPARE(session().Game_Status(), short(Game::InPlay));
        QCOMPARE(session().GameNo().toInt(), 4711);
        QCOMPARE(journal().GetTransID(), short(3));
        QCOMPARE(m_table->table(), table);
    }

    void aFirstRandomGameIsKlondikeThenTheLastGame()
    {
        QVERIFY(Game::LastGName().isEmpty());
        QVERIFY(session().PlayRandom());
        QCOMPARE(session().GameName(), QStringLiteral("Klondike"));
        QVERIFY(session().GameNo().toLongLong() >= 1);
        // A game named here becomes the last game, and the call without a name that follows picks
        // it up.
        QVERIFY(session().PlayRandom(QStringLiteral("Lawn")));
        QVERIFY(session().PlayRandom());
        QCOMPARE(session().GameName(), QStringLiteral("Lawn"));
    }

    void restartDealsTheSameTableAfresh()
    {
        OptionSettings::AutoPlay.Save(1);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        const QStringList start = m_table->table();
        // With autoplay on, the deal itself may send cards home, so a fresh game need not stand at
        // 0 moves. The count is noted here instead of assumed.
        const short startMoves = session().Moves();
        dealFromStock(5);
        session().SetTime(100);
        QVERIFY(session().Restart());
        QCOMPARE(m_table->table(), start);
        QCOMPARE(session().Moves(), startMoves);
        // The top of the journal falls back too, not just the current position: the five stock
        // deals are dropped and cannot be redone after a restart.
        QCOMPARE(journal().GetTransTop(), startMoves);
        QCOMPARE(session().Time(), 0);
    }

    void theFirstAutomaticMovesOfANewDealAreMade()
    {
        OptionSettings::AutoPlay.Save(1);
        // Find a deal with an Ace on top of a tableau pile.
        for (int number = 1; number < 200; ++number) {
            QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), number));
            // An empty first foundation has top -1, which means that autoplay found nothing to
            // send there on this deal, so the next number is tried.
            if (app::table().GetTop(area::Foundation, 0) < 0) continue;
            QCOMPARE(app::table().Num(app::table().GetPicID(area::Foundation, 0, 0)), short(0));
            QVERIFY(session().Moves() >= 1);
            // Journal entries count from 1, so this is the first move of the game, and it has to
            // be the one that went to a foundation.
            QCOMPARE(journal().DCell(1), short(area::Foundation));
            return;
        }
        QFAIL("no deal in 200 with an Ace on top");
    }

    void clearAreaEmptiesTheTableAndResets()
    {
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        dealFromStock(2);
        // Time, redeals and pause are all given values other than those of an idle session, so
        // that the checks below show ClearArea() resetting them.
        session().SetTime(50);
        session().SetRedealsComp(1);
        session().PauseGame(true);
        session().ClearArea();
        QCOMPARE(session().Game_Status(), short(Game::NoGame));
        QVERIFY(!session().Game_Running());
        QVERIFY(!session().ClockRunning());
        QVERIFY(!session().PauseStatus());
        QCOMPARE(session().Time(), 0);
        QCOMPARE(session().RedealsComp(), short(0));
        QCOMPARE(app::table().TotalCards(), short(0));
        QCOMPARE(app::table().GetTop(area::Stock, 0), short(-1));
        // The journal outlives the game for the finish step and the history.
        QCOMPARE(journal().GetTransTop(), short(2));
    }

    void unloadKeepsTheGameInPlayForTheNextRun()
    {
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        dealFromStock(4);
        session().SetTime(30);
        const QStringList table = m_table->table();
        session().Unload();
        QCOMPARE(GeneralSettings::UnFin.Get(), qint16(1));
        const QString file = app::catalogue().UnFinFile();
        QVERIFY(QFile::exists(file));

        // Without this the checks below could pass on the game still lying on the table. Now
        // cards, time and moves have to come from the file.
        session().ClearArea();
        QVERIFY(session().PlayFile(file, false));
        QCOMPARE(m_table->table(), table);
        QCOMPARE(session().Time(), 30);
        QCOMPARE(session().Moves(), short(4));
        QVERIFY(session().Game_Running());
        QCOMPARE(session().Game_LoadingType(), short(Game::IncompleteFile));
    }

    void unloadWithoutKeepingOrWithoutAGame()
    {
        // A mark left from an earlier run: with no game in play, Unload() has to take it back to
        // 0, not merely leave it alone.
        GeneralSettings::UnFin.Save(1);
        session().Unload();
        QCOMPARE(GeneralSettings::UnFin.Get(), qint16(0));

        OptionSettings::GameSave.Save(0);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        session().Unload();
        QCOMPARE(GeneralSettings::UnFin.Get(), qint16(0));
        QVERIFY(!QFile::exists(app::catalogue().UnFinFile()));
        // Ended, not cleared: the shut-down closes the window next.
        QCOMPARE(app::table().TotalCards(), short(52));
    }

    void aFinishedGameFileIsShownForItsReplay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("upper case") << "X.QV1";
        QTest::newRow("lower case") << "x.qv1";
    }
    void aFinishedGameFileIsShownForItsReplay()
    {
        QFETCH(QString, name);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        const QStringList dealt = m_table->table();
        // Six stock deals are far from a win, so it is the .qv1 ending, in capitals or not, that
        // has the file opened as a finished game.
        dealFromStock(6);
        session().SetTime(36);
        const short score = session().Score();
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(app::game().SaveToFile(path));
        session().ClearArea();

        QVERIFY(session().PlayFile(path, false));
        QCOMPARE(session().Game_Status(), short(Game::FinishedShown));
        QVERIFY(!session().Game_Running());
        QVERIFY(!session().ClockRunning());
        QCOMPARE(session().Game_LoadingType(), short(Game::FinishedFile));
        QCOMPARE(m_replays, 1);
        QCOMPARE(m_table->table(), dealt);
        // The position is at the start while all six moves wait above it, ready for redo. The
        // score is nevertheless that of the end: 36 s and 6 moves give -(12 + 3) = -15, not the 0
        // of the dealt table.
        QCOMPARE(journal().GetTransID(), short(0));
        QCOMPARE(journal().GetTransTop(), short(6));
        QCOMPARE(session().Score(), score);
        QVERIFY(m_captions.last().endsWith(QStringLiteral(" [Finished Game]")));
        // The stock place does nothing while a finished game is shown.
        app::tableController().PressStockPlace();
        QCOMPARE(journal().GetTransTop(), short(6));
    }

    void aPendingGameStaysOnDiskWhilePlayedAndReturnsUnfinished()
    {
        const QString path = pendingGame(3);

        QVERIFY(session().PlayPendFile(path));
        // Its file stays, so that a crash cannot lose it.
        QVERIFY(QFile::exists(path));
        QVERIFY(session().IsPending());
        QCOMPARE(session().PendingPath(), path);
        QVERIFY(m_captions.last().contains(QStringLiteral(" [Pending List Game]")));
        app::table().StockDeal();

        // Leaving the program writes it back, not as the unfinished game.
        session().Unload();
        QCOMPARE(GeneralSettings::UnFin.Get(), qint16(0));
        QVERIFY(!QFile::exists(app::catalogue().UnFinFile()));
        QVERIFY(QFile::exists(path));
        session().ClearArea();
        // Opened as a plain file this time. Four moves, three from pendingGame() and one made
        // since, show that Unload() wrote the new state over the old file.
        QVERIFY(session().PlayFile(path, false));
        QCOMPARE(session().Moves(), short(4));
    }

    void aPendingFileThatDoesNotFitItsDealStaysInTheList()
    {
        const QString path = pendingGame(2);
        // Card 0 onto the bottom of a pile that holds cards (the header
        // counting it, so that only the move is wrong).
        QByteArray bytes = ReadFileBytes(path);
        // Raises the move count from 2 to 3 to match the line added below. With the old count the
        // file would already be refused for its header, and the bad move would not be reached. In
        // that line the sixth and seventh numbers, 1 and 0, are the destination pile and position.
        bytes.replace("\r\n 2 \r\n", "\r\n 3 \r\n");
        QVERIFY(WriteFileBytes(path, bytes + " 0  0  0  0  0  1  0  0  0  0 \r\n"));

        QVERIFY(!session().PlayPendFile(path));
        QVERIFY(QFile::exists(path));
        QCOMPARE(session().Game_Status(), short(Game::NoGame));
        QVERIFY(session().PendingPath().isEmpty());
        QVERIFY(m_table->prompts.lastMessage().contains(QStringLiteral("does not fit")));
    }

    void aFavouriteStartsItsDealAsANewGame()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Lawn - 321"));
        QVERIFY(WriteFileBytes(path, "\"Lawn\",321,\"Player1\",#2024-05-01 10:30:00#\r\n"));
        QVERIFY(session().PlayFavFile(path));
        QCOMPARE(session().GameName(), QStringLiteral("Lawn"));
        QCOMPARE(session().GameNo().toString(), QStringLiteral("321"));
        QCOMPARE(session().Game_LoadingType(), short(Game::NewGame));

        m_table->prompts.messages.clear();
        // A favourite that cannot be read must fail before the game in play is touched: one
        // message, and Lawn is still there.
        QVERIFY(!session().PlayFavFile(dir.filePath(QStringLiteral("missing"))));
        QCOMPARE(m_table->prompts.messages.size(), 1);
        QCOMPARE(session().GameName(), QStringLiteral("Lawn"));
    }
};

// Must stay below the class, together with the include after it: Q_OBJECT in a .cpp file needs the
// moc output compiled into the same file, or the program does not link.
QUORREL_TEST_MAIN(TestSession)
#include "tst_session.moc"
