// Totals, dates, the session list and clearing the statistics.
#include "core/App.h"
#include "text/TimeText.h"
#include "platform/FileSystem.h"
#include "game/Game.h"
#include "stats/ScoreStore.h"
#include "stats/PlayerSettings.h"
#include "support/ScoreFixture.h"
#include "support/TestMain.h"

#include <QFile>

// Checks how the score store adds up the players' files by game, player, day, month and year, how
// it keeps the session list, and what clearing removes. QtTest runs init() and cleanup() around
// each test and each data row, so the fixture f is set up anew every time. fillStore() writes five
// records for two players and loads them into the store behind app::scores(), whose answers are
// compared with sums worked out by hand. The comparison and text conversion for StatTotals let
// QCOMPARE check whole totals at once. TimeText() is tested apart, without the store.
static bool operator==(const StatTotals& a, const StatTotals& b)
{
    return a.Played == b.Played && a.Won == b.Won && a.Lost == b.Lost && a.Score == b.Score && a.Moves == b.Moves
        && a.Time == b.Time;
}

// QCOMPARE finds this through argument-dependent lookup and prints the text when two totals
// differ. QtTest releases the result with delete[], so it has to be allocated with new[], as
// qstrdup() does.
static char* toString(const StatTotals& t)
{
    return qstrdup(QStringLiteral("Played %1 Won %2 Lost %3 Score %4 Moves %5 Time %6")
                       .arg(t.Played).arg(t.Won).arg(t.Lost).arg(t.Score).arg(t.Moves).arg(t.Time)
                       .toUtf8().constData());
}

// The real file system, except that nothing can be deleted.
class UndeletableFiles : public FileSystem {
public:
    // Refuses for every path, so ClearStat() meets a failed delete while the other operations
    // still go to the base class.
    bool DeleteFile(const QString&) override { return false; }
};

class TestScoreTotals : public QObject {
    Q_OBJECT
    ScoreFixture f;

    // Line() takes game, number, time, moves, score, won flag and date. The dates sit on edges:
    // one second before the year ends, a date with no time, and the same calendar day in two
    // different years.
    void fillStore()
    {
        f.SetPlayers({"Ann", "Bob"});
        ScoreFixture::WriteFile("Ann", ScoreFixture::Line("Klondike", "1", 100, 50, 300, 1, "12/14/2005 9:05:46 PM")
                                           + ScoreFixture::Line("Lawn", "2", 200, 60, -20, 0, "12/31/2005 11:59:59 PM")
                                           + ScoreFixture::Line("Klondike", "3", 300, 70, 100, 0, "1/1/2006"));
        ScoreFixture::WriteFile("Bob", ScoreFixture::Line("Klondike", "4", 400, 80, 500, 1, "12/14/2005 8:00:00 AM")
                                           + ScoreFixture::Line("Excel", "5", 500, 90, 50, 1, "12/14/2004 9:00:00 AM"));
        // Reads what was just written, so it has to come after both files; the totals below are
        // taken from this loaded table.
        app::scores().OpenAllScore();
    }

private slots:
    void init() { f.SetUp(); }
    void cleanup() { f.TearDown(); }

    void totalsCountAndSum()
    {
        fillStore();
        const ScoreStore& score = app::scores();
        // Over all five records the score is 300 - 20 + 100 + 500 + 50 = 930.
        QCOMPARE(score.GeneralTotals(), (StatTotals{5, 3, 2, 930, 350, 1500}));
        QCOMPARE(score.GameTotals("Klondike"), (StatTotals{3, 2, 1, 900, 200, 800}));
        // Game names match by exact case, and a name without records gives zero totals.
        QCOMPARE(score.GameTotals("klondike"), StatTotals());
        QCOMPARE(score.PlayerTotals("Bob"), (StatTotals{2, 2, 0, 550, 170, 900}));
        // The index starts at 1 and counts one game's records across players: Klondike has numbers
        // 1, 3 and 4, so the third is Bob's number 4. Past the last one an empty record comes
        // back.
        QCOMPARE(score.GetGameScore("Klondike", 3).GameNo.toInt(), 4);
        QCOMPARE(score.GetGameScore("Klondike", 4).GameName, QString());
    }

    void dateStatCountsOneDayMonthOrYear_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("label");
        // Numbers 1 and 4 fall on this day, 300 + 500 = 800. The Excel game of December 14 a year
        // earlier stays out, and the time of day asked for plays no part.
        QTest::newRow("day") << "12/14/2005 11:00:00 AM" << "d" << 2 << 800 << "Dec 14";
        QTest::newRow("day before midnight") << "12/31/2005" << "d" << 1 << -20 << "Dec 31";
        // 300 - 20 + 500 = 780; the record of 1/1/2006 already belongs to the next month and year.
        QTest::newRow("month") << "12/1/2005" << "m" << 3 << 780 << "Dec 05";
        QTest::newRow("year") << "6/30/2005 1:00:00 PM" << "yyyy" << 3 << 780 << "2005";
        QTest::newRow("next year") << "1/1/2006 12:00:01 AM" << "yyyy" << 1 << 100 << "2006";
        // An interval other than the known ones, like a text that is no date, gives zero counts
        // and no label.
        QTest::newRow("unknown interval") << "12/14/2005" << "w" << 0 << 0 << "";
        QTest::newRow("not a date") << "someday" << "d" << 0 << 0 << "";
    }
    void dateStatCountsOneDayMonthOrYear()
    {
        QFETCH(QString, date);
        QFETCH(QString, interval);
        QFETCH(int, played);
        QFETCH(int, score);
        QFETCH(QString, label);
        fillStore();
        const DateTotals t = app::scores().DateStat(date, interval);
        QCOMPARE(t.Played, played);
        QCOMPARE(t.Score, score);
        QCOMPARE(t.Lost, t.Played - t.Won);
        QCOMPARE(t.Label, label);
    }

    void sessionListKeepsEndedGames()
    {
        f.SetPlayers({"Ann", "Bob"});
        ScoreStore& score = app::scores();
        score.AddSesGame(EndedGame{"Klondike", 12, 100, 40, 250}, 1);
        // A session record takes the player who is current when it is added, so switching here
        // gives the second game to Bob and leaves the first with Ann.
        PlayerSettings::CurPlayer.Save("Bob");
        score.AddSesGame(EndedGame{"Lawn", QVariant("7"), 50, 10, -30}, 0);
        score.AddSesGame(app::game().Ended(), 0);  // the session's own game

        QCOMPARE(score.SesTop(), 3);
        const ScoreRecord first = score.GetSesGame(1);
        QCOMPARE(first.Player, QString("Ann"));
        QCOMPARE(first.DateText, QString());
        QCOMPARE(first.Won, qint16(1));
        QCOMPARE(score.GetSesGame(2).Player, QString("Bob"));
        QCOMPARE(score.GetSesGame(2).GameNo, QVariant("7"));
        QCOMPARE(score.GetSesGame(4).GameName, QString());
        // The third game adds one loss and no figures: score 250 - 30 = 220, moves 40 + 10 = 50,
        // time 100 + 50 = 150.
        QCOMPARE(score.SessionTotals(), (StatTotals{3, 1, 2, 220, 50, 150}));

        score.CloseScore();  // the session list is not part of the loaded table
        QCOMPARE(score.SesTop(), 3);
    }

    void clearStatAsksThenDeletesEveryPlayersFile()
    {
        fillStore();
        ScoreStore& score = app::scores();
        score.AddSesGame(EndedGame{"Klondike", 1, 2, 3, 4}, 1);
        // ClearStat() asks while it runs, so the answer must be queued before the call.
        f.prompts.answers.enqueue(MsgAnswer::No);
        score.ClearStat();
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.first().text,
                 QString("Are you sure you want to clear the Statistics, High Score and Log for all Players and Games ?"));
        QCOMPARE(f.prompts.messages.first().icon, MsgIcon::Question);
        QVERIFY(!ScoreFixture::ReadFile("Ann").isEmpty());

        f.prompts.answers.enqueue(MsgAnswer::Yes);
        score.ClearStat();
        QVERIFY(!QFile::exists(ScoreFixture::MakerFolder() + "/Quorrel 6.0Ann.sre"));
        QVERIFY(!QFile::exists(ScoreFixture::MakerFolder() + "/Quorrel 6.0Bob.sre"));
        QCOMPARE(f.prompts.lastMessage(), QString("Statistics, High Score and Log have been Cleared."));
        QCOMPARE(f.prompts.messages.last().icon, MsgIcon::Information);
        // What is in memory stays.
        QCOMPARE(score.ScoreTop(), 5);
        QCOMPARE(score.SesTop(), 1);
    }

    void clearStatNeverReportsAFileThatStayed()
    {
        // init() has already set the fixture up with its usual files, so that setup is taken down
        // before the one with the refusing file system.
        f.TearDown();
        UndeletableFiles files;
        f.SetUp(&files);
        fillStore();
        // No answer is queued, so this relies on the prompt's reply to an empty queue letting the
        // clearing go ahead; a No would also leave the files but not lead to the warning.
        app::scores().ClearStat();
        QVERIFY(QFile::exists(ScoreFixture::MakerFolder() + "/Quorrel 6.0Ann.sre"));
        QCOMPARE(f.prompts.lastMessage(), QString("The Statistics of Ann, Bob could not be Cleared."));
        QCOMPARE(f.prompts.messages.last().icon, MsgIcon::Warning);
        // Leaves the fixture on its usual files again, because the local file system object is
        // gone once this method returns and cleanup() runs after that.
        f.TearDown();
        f.SetUp();
    }

    void timeTextShowsHoursMinutesSeconds_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // The values are cast to qint64 because a data row must stream exactly the type its column
        // was declared with.
        QTest::newRow("zero") << qint64(0) << "0:00:00";
        QTest::newRow("one hour two minutes five") << qint64(3725) << "1:02:05";
        // Hours are not carried over into days: 86400 / 3600 = 24.
        QTest::newRow("a day") << qint64(86400) << "24:00:00";
        QTest::newRow("hundred hours") << qint64(360000 + 59) << "100:00:59";
        QTest::newRow("negative") << qint64(-5) << "-0:00:05";
    }
    void timeTextShowsHoursMinutesSeconds()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimeText(seconds), text);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here as well, or the meta-object code would be missing at link time.
QUORREL_TEST_MAIN(TestScoreTotals)
#include "tst_scoretotals.moc"
