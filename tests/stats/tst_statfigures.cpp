// The game-statistics figures: the summary's derived rates, the winning
// percentages, the recent periods and what the per-game chart takes.
#include "core/App.h"
#include "stats/ScoreStore.h"
#include "stats/StatFigures.h"
#include "support/ScoreFixture.h"
#include "support/TestMain.h"

using namespace StatFigures;

// Lets QtTest keep StatTotals as a column type in summaryLines_data(). The macro has to stand at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(StatTotals)

namespace {

// Builds the month/day/year text used in the score files from year-first arguments: wall(2005, 9,
// 15) gives "9/15/2005 10:00:00 AM". Tests that don't care about the hour take the default.
QString wall(int y, int m, int d, const char* time = "10:00:00 AM")
{
    return QString("%1/%2/%3 %4").arg(m).arg(d).arg(y).arg(time);
}

}  // namespace

// Two kinds of test share this class. The summary and percentage tests pass hand-made totals
// straight to the StatFigures functions, while the period and chart tests write score files, load
// them with OpenAllScore() and then pass the store. The reference date is passed in, so the
// results don't depend on the day the tests run.
class TestStatFigures : public QObject {
    Q_OBJECT
    ScoreFixture f;

private slots:
    void init() { f.SetUp(); }
    void cleanup() { f.TearDown(); }

    void summaryLines_data()
    {
        QTest::addColumn<StatTotals>("totals");
        QTest::addColumn<QStringList>("expected");
        // With no games and no time, every rate has a zero divisor; each must come out as 0.
        QTest::newRow("nothing played")
            << StatTotals{}
            << QStringList{"Games Played : 0",   "Games Won : 0",        "Games Lost : 0",
                           "Total Moves : 0",    "Total Score : 0",      "Total Time : 0:00:00",
                           "Moves Per Game : 0", "Score Per Game : 0",   "Time Per Game : 0:00:00",
                           "Games Per Hour : 0", "Moves Per Hour : 0",   "Score Per Hour : 0",
                           "Winning Percentage : 0%"};
        // 1 won of 3, a negative total score, 7201 seconds: per game and per
        // hour truncate toward zero; the time per game rounds halves to even.
        QTest::newRow("one of three won")
            << StatTotals{3, 1, 2, -40, 301, 7201}
            << QStringList{"Games Played : 3",     "Games Won : 1",          "Games Lost : 2",
                           "Total Moves : 301",    "Total Score : -40",      "Total Time : 2:00:01",
                           "Moves Per Game : 100", "Score Per Game : -13",   "Time Per Game : 0:40:00",
                           "Games Per Hour : 1",   "Moves Per Hour : 150",   "Score Per Hour : -19",
                           "Winning Percentage : 33.33%"};
        // One game in 7200 seconds is 0.5 games per hour, which truncates to 0.
        QTest::newRow("one game in two hours") << StatTotals{1, 1, 0, 10, 5, 7200}
                                               << QStringList{"Games Per Hour : 0", "Winning Percentage : 100%"};
        // 5 seconds over 2 games is 2.5, and the half goes to the even 2.
        QTest::newRow("half a second, halves to even") << StatTotals{2, 1, 1, 0, 0, 5}
                                                       << QStringList{"Time Per Game : 0:00:02",
                                                                      "Winning Percentage : 50%"};
    }
    void summaryLines()
    {
        QFETCH(StatTotals, totals);
        QFETCH(QStringList, expected);
        const QStringList lines = GeneralLines(totals);
        // The number of lines is checked for every row, but the expected ones only for being
        // present, so a row may list just the lines it is about. Their order is not tested here.
        QCOMPARE(lines.size(), 13);
        for (const QString& line : expected) QVERIFY2(lines.contains(line), qPrintable(line + " in " + lines.join(" | ")));
    }

    void percentagesOfGameAndPlayer()
    {
        // The same totals give two decimals for a game but a whole number for a player: 2 of 3 is
        // 66.67% in one and 67% in the other. Fields left out of the braces don't matter, as only
        // the counts enter.
        QCOMPARE(GamePercent(StatTotals{3, 1, 2}), QString("33.33%"));
        QCOMPARE(PlayerPercent(StatTotals{3, 1, 2}), QString("33%"));
        QCOMPARE(GamePercent(StatTotals{3, 2, 1}), QString("66.67%"));
        QCOMPARE(PlayerPercent(StatTotals{3, 2, 1}), QString("67%"));
        QCOMPARE(GamePercent(StatTotals{}), QString("0%"));
        QCOMPARE(PlayerPercent(StatTotals{}), QString("0%"));
        // The locale's decimal separator, no grouping.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(GamePercent(StatTotals{3, 1, 2}), QString("33,33%"));
        // 12345.5 would read 12.345,5 with German grouping; the figure leaves the grouping out.
        QCOMPARE(Number(12345.5), QString("12345,5"));
        // The default locale belongs to the whole process, so it is put back for the tests that
        // run later and expect a decimal point.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void lastFiveMonthsOnTheLastDayOfMarch()
    {
        const Period months = Periods().at(3);
        QCOMPARE(months.text, QString("Last 5 Months"));
        // Each date is counted back from March 31 itself and cut to the length of its month.
        // Stepping on from February 28 would give January 28, and letting February 31 run over
        // would land in March again.
        const QList<QDateTime> dates = ReferenceDates(months, QDateTime(QDate(2006, 3, 31), QTime(12, 0)));
        QList<QDate> days;
        for (const QDateTime& d : dates) days << d.date();
        QCOMPARE(days, (QList<QDate>{QDate(2005, 11, 30), QDate(2005, 12, 31), QDate(2006, 1, 31), QDate(2006, 2, 28),
                                     QDate(2006, 3, 31)}));
        // The field counts the periods before the current one, hence the added 1: 4 + 1 = 5 days
        // here.
        QCOMPARE(Periods().at(0).earlier + 1, 5);
        QCOMPARE(Periods().at(2).earlier + 1, 30);
    }

    void periodsGroupByCalendarDayMonthAndYear_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("played");
        // December 31 holds two games, one at its first second and one at its last; the game one
        // second before midnight belongs to December 30, and the one at 12:00:01 AM to January 1.
        QTest::newRow("days across the year's end") << 0 << QStringList{"Dec 29", "Dec 30", "Dec 31", "Jan 01", "Jan 02"}
                                                    << QList<int>{0, 1, 2, 1, 1};
        QTest::newRow("months across the year's end") << 3 << QStringList{"Sep 05", "Oct 05", "Nov 05", "Dec 05", "Jan 06"}
                                                      << QList<int>{1, 0, 1, 3, 2};
        // 2005 takes the three December games and those of September and November, 5 in all. Years
        // without games still get an entry with 0.
        QTest::newRow("years") << 5 << QStringList{"2002", "2003", "2004", "2005", "2006"} << QList<int>{0, 1, 0, 5, 2};
    }
    void periodsGroupByCalendarDayMonthAndYear()
    {
        QFETCH(int, period);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, played);
        f.SetPlayers({"Ann", "Bob"});
        ScoreFixture::WriteFile("Ann", ScoreFixture::Line("Lawn", "1", 1, 1, 1, 1, wall(2005, 12, 30, "11:59:59 PM"))
                                           + ScoreFixture::Line("Lawn", "2", 1, 1, 1, 0, wall(2005, 12, 31, "12:00:00 AM"))
                                           + ScoreFixture::Line("Lawn", "3", 1, 1, 1, 1, wall(2006, 1, 1, "12:00:01 AM"))
                                           + ScoreFixture::Line("Lawn", "4", 1, 1, 1, 1, wall(2005, 9, 15)));
        ScoreFixture::WriteFile("Bob", ScoreFixture::Line("Lawn", "5", 1, 1, 1, 1, wall(2005, 12, 31, "11:59:59 PM"))
                                           + ScoreFixture::Line("Lawn", "6", 1, 1, 1, 1, wall(2006, 1, 2))
                                           + ScoreFixture::Line("Lawn", "7", 1, 1, 1, 1, wall(2005, 11, 2))
                                           + ScoreFixture::Line("Lawn", "8", 1, 1, 1, 1, wall(2003, 6, 1)));
        ScoreStore& store = app::scores();
        store.OpenAllScore();
        // Results come oldest first, ending with the period that holds the reference date, here
        // January 2, 2006.
        const QList<DateTotals> totals =
            PeriodTotals(store, Periods().at(period), QDateTime(QDate(2006, 1, 2), QTime(8, 0)));
        QStringList gotLabels;
        QList<int> gotPlayed;
        for (const DateTotals& t : totals) {
            gotLabels << t.Label;
            gotPlayed << t.Played;
        }
        QCOMPARE(gotLabels, labels);
        QCOMPARE(gotPlayed, played);
    }

    void gameChartTakesTheFirstFiftyRecordsInTableOrder()
    {
        f.SetPlayers({"Ann", "Bob"});
        QByteArray ann, bob;
        for (int i = 1; i <= 40; ++i) ann += ScoreFixture::Line("Lawn", QString::number(i), i, i, i, 1);
        // From 41 to 80 the odd numbers are Lawn and the even ones Excel, so Lawn has 40 + 20 = 60
        // records, more than the chart takes.
        for (int i = 41; i <= 80; ++i) bob += ScoreFixture::Line(i % 2 ? "Lawn" : "Excel", QString::number(i), i, i, i, 0);
        ScoreFixture::WriteFile("Ann", ann);
        ScoreFixture::WriteFile("Bob", bob);
        ScoreStore& store = app::scores();
        store.OpenAllScore();
        const QList<ScoreRecord> lawn = FirstRecordsOf(store, "Lawn");
        QCOMPARE(lawn.size(), 50);
        QCOMPARE(lawn.first().Score, 1);
        QCOMPARE(lawn.at(40).Score, 41);
        // Ann's 40 records leave room for ten of Bob's: 41, 43 and so on up to 59. The Excel
        // records in between don't use up places.
        QCOMPARE(lawn.last().Score, 59);
        QCOMPARE(FirstRecordsOf(store, "Klondike").size(), 0);
    }
};

QUORREL_TEST_MAIN(TestStatFigures)
#include "tst_statfigures.moc"
