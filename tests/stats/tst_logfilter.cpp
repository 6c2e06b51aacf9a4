// The log's filters: by player, by game and by calendar days or months.
#include "core/App.h"
#include "stats/HighScoreLists.h"
#include "stats/LogFilter.h"
#include "stats/ScoreStore.h"
#include "support/ScoreFixture.h"
#include "support/TestMain.h"

// Checks which recorded games the log shows and which ones reach the high score lists. One test
// gives single dates to LogFilter::InRange with a fixed today; the others write score files for
// two players, open them through the shared store and compare the game numbers that come back, in
// order. Each record has a number of its own, so an expected list names exactly the rows kept.
class TestLogFilter : public QObject {
    Q_OBJECT
    ScoreFixture f;

private slots:
    void init() { f.SetUp(); }
    void cleanup() { f.TearDown(); }

    void rangesCountCalendarBoundaries_data()
    {
        QTest::addColumn<QDate>("recorded");
        QTest::addColumn<QString>("range");
        QTest::addColumn<bool>("shown");
        // Seen on 15 May 2006.
        QTest::newRow("today") << QDate(2006, 5, 15) << "t" << true;
        QTest::newRow("yesterday is not today") << QDate(2006, 5, 14) << "t" << false;
        QTest::newRow("yesterday in 3 days") << QDate(2006, 5, 14) << "3d" << true;
        // A range in days takes in today and that many days before it: from 15 May, 3d reaches
        // back to 12 May and leaves out 11 May.
        QTest::newRow("three days before") << QDate(2006, 5, 12) << "3d" << true;
        QTest::newRow("four days before") << QDate(2006, 5, 11) << "3d" << false;
        QTest::newRow("seven days before") << QDate(2006, 5, 8) << "7d" << true;
        // Thirty days before 15 May is 15 April, so 14 April is one day too far.
        QTest::newRow("thirty-one days before") << QDate(2006, 4, 14) << "30d" << false;
        // Months are counted by the calendar, not as blocks of days: 3m reaches from May back to
        // the first of February, though that is 103 days.
        QTest::newRow("first of the month three months ago") << QDate(2006, 2, 1) << "3m" << true;
        QTest::newRow("last of the month four months ago") << QDate(2006, 1, 31) << "3m" << false;
        // Five months before May 2006 is December 2005, so the month count has to carry over the
        // turn of the year.
        QTest::newRow("five months ago, across the year") << QDate(2005, 12, 1) << "5m" << true;
        QTest::newRow("six months ago") << QDate(2005, 11, 30) << "5m" << false;
        // A date after today falls outside both the day and the month ranges; the empty range has
        // no bounds and still shows it.
        QTest::newRow("tomorrow, today") << QDate(2006, 5, 16) << "t" << false;
        QTest::newRow("tomorrow, months") << QDate(2006, 5, 16) << "5m" << false;
        QTest::newRow("tomorrow, show all") << QDate(2006, 5, 16) << "" << true;
        QTest::newRow("long ago, show all") << QDate(1999, 1, 1) << "" << true;
    }
    void rangesCountCalendarBoundaries()
    {
        QFETCH(QDate, recorded);
        QFETCH(QString, range);
        QFETCH(bool, shown);
        // Today is passed in, so the result does not depend on the day the test runs.
        QCOMPARE(LogFilter::InRange(recorded, QDate(2006, 5, 15), range), shown);
    }

    void filtersCombine()
    {
        f.SetPlayers({"Ann", "Bob"});
        // Games 1 and 2 are two minutes apart but on either side of midnight, so a filter that
        // counted hours back from now would treat them alike.
        ScoreFixture::WriteFile("Ann", ScoreFixture::Line("Lawn", "1", 1, 1, 1, 1, "5/14/2006 11:59:00 PM")
                                           + ScoreFixture::Line("Excel", "2", 1, 1, 1, 1, "5/15/2006 12:01:00 AM")
                                           + ScoreFixture::Line("Lawn", "3", 1, 1, 1, 1, "5/15/2006 9:00:00 AM"));
        ScoreFixture::WriteFile("Bob", ScoreFixture::Line("Lawn", "4", 1, 1, 1, 0, "5/15/2006 8:00:00 AM")
                                           + ScoreFixture::Line("Lawn", "5", 1, 1, 1, 0, "6/1/2006 8:00:00 AM"));
        ScoreStore& store = app::scores();
        store.OpenAllScore();
        const QDate today(2006, 5, 15);
        const auto numbers = [&](const LogFilter::Choice& c) {
            QStringList n;
            // Rows gives indexes into Loaded, not records, so they hold only for the list they
            // were made from.
            for (qsizetype i : LogFilter::Rows(store.Loaded(), c, today)) n << store.Loaded().at(i).GameNo.toString();
            return n;
        };
        // An empty choice filters nothing: even game 5, dated after today, is listed.
        QCOMPARE(numbers({}), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(numbers({"Ann", "Lawn", ""}), QStringList({"1", "3"}));
        QCOMPARE(numbers({"Ann", "Lawn", "t"}), QStringList({"3"}));
        QCOMPARE(numbers({"", "Lawn", "t"}), QStringList({"3", "4"}));
        // Only game 5 drops out, because 1 June lies after today; game 1 from the day before
        // stays.
        QCOMPARE(numbers({"", "", "3d"}), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(numbers({"Bob", "Excel", ""}), QStringList());
        QCOMPARE(numbers({"ann", "", ""}), QStringList());  // names are exact
    }

    void highScoreListsKeepTheirOwnGames()
    {
        f.SetPlayers({"Ann", "Bob"});
        // 1 lost with a positive score, 2 won with 0 moves, 3 won with 0 seconds, 4 score 0.
        ScoreFixture::WriteFile("Ann", ScoreFixture::Line("Lawn", "1", 50, 40, 500, 0)
                                           + ScoreFixture::Line("Lawn", "2", 60, 0, 300, 1)
                                           + ScoreFixture::Line("Excel", "3", 0, 30, 200, 1));
        ScoreFixture::WriteFile("Bob", ScoreFixture::Line("Lawn", "4", 70, 20, 0, 1)
                                           + ScoreFixture::Line("Lawn", "5", 80, 25, 100, 1));
        ScoreStore& store = app::scores();
        store.OpenAllScore();
        const auto numbers = [](const QList<ScoreRecord>& rows) {
            QStringList n;
            for (const ScoreRecord& r : rows) n << r.GameNo.toString();
            return n;
        };
        // The highest score comes first: 500, 300, 200, 100. A lost game counts here, but game 4
        // with its score of 0 does not.
        QCOMPARE(numbers(HighScoreLists::TopScores(store)), QStringList({"1", "2", "3", "5"}));
        QCOMPARE(numbers(HighScoreLists::GameScores(store, "Lawn")), QStringList({"1", "2", "5"}));
        QCOMPARE(numbers(HighScoreLists::PlayerScores(store, "Bob")), QStringList({"5"}));
        // Only won games count here, so game 1 is missing although its 500 is the highest score.
        QCOMPARE(numbers(HighScoreLists::FinishedGames(store, "Score")), QStringList({"2", "3", "5"}));
        // Fewest moves come first: 20, 25, 30. Game 2 with 0 moves is left out, while game 4 is
        // back, since its score of 0 matters only to score lists.
        QCOMPARE(numbers(HighScoreLists::FinishedGames(store, "Moves")), QStringList({"4", "5", "3"}));
        // Shortest time comes first: 60, 70, 80. Game 3 with 0 seconds is left out.
        QCOMPARE(numbers(HighScoreLists::FinishedGames(store, "Time")), QStringList({"2", "4", "5"}));
        store.CloseScore();
        // The lists read the store's loaded records, so nothing is left to list once it is closed.
        QCOMPARE(numbers(HighScoreLists::TopScores(store)), QStringList());
    }
};

QUORREL_TEST_MAIN(TestLogFilter)
#include "tst_logfilter.moc"
