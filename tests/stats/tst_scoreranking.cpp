// The top list: which records are ranked, in which order, and how many.
#include "core/App.h"
#include "stats/ScoreStore.h"
#include "support/ScoreFixture.h"
#include "support/TestMain.h"

namespace {

// The game numbers of top-list entries 1..20, up to the first empty one.
QStringList rankedNumbers()
{
    QStringList numbers;
    for (int i = 1; i <= ScoreStore::TopSize; ++i) {
        const ScoreRecord r = app::scores().TopEntry(i);
        // An empty game name marks an unused entry. Entries fill from 1 without gaps, so the
        // length of the result is also the number of ranked records.
        if (r.GameName.isEmpty()) break;
        numbers << r.GameNo.toString();
    }
    return numbers;
}

}  // namespace

// Each test writes score files whose game numbers serve as labels, loads them with OpenAllScore,
// ranks them with Sort or FinSort and compares the labels in list order. Loading must come first,
// since both rankings work on the loaded table. Sort puts high scores first, FinSort low times or
// moves, and both fill the same list behind TopEntry.
class TestScoreRanking : public QObject {
    Q_OBJECT
    ScoreFixture f;

private slots:
    void init() { f.SetUp(); }
    void cleanup() { f.TearDown(); }

    void equalTopScoresRankByReadingOrder()
    {
        f.SetPlayers({"Ann", "Bob"});
        // Scores are 300, 300 and 200 for Ann and 300 for Bob. Among equals the record read last
        // ranks highest, so 4 comes before 2 and 2 before 1, with 3 last on its lower score.
        ScoreFixture::WriteFile("Ann", ScoreFixture::Line("Klondike", "1", 100, 50, 300, 1)
                                           + ScoreFixture::Line("Klondike", "2", 100, 50, 300, 1)
                                           + ScoreFixture::Line("Klondike", "3", 100, 50, 200, 1));
        ScoreFixture::WriteFile("Bob", ScoreFixture::Line("Klondike", "4", 100, 50, 300, 1));
        ScoreStore& score = app::scores();
        score.OpenAllScore();
        // An empty game or player means no restriction, and 0 admits lost games too.
        score.Sort(QString(), QString(), 0);
        // Bob's file is read after Ann's, and line 2 after line 1.
        QCOMPARE(rankedNumbers(), QStringList({"4", "2", "1", "3"}));
        QCOMPARE(score.TopEntry(1).Player, QString("Bob"));
    }

    void sortChoosesCandidates_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("player");
        QTest::addColumn<int>("wonOnly");
        QTest::addColumn<QStringList>("ranked");
        // Records: 1 Ann Klondike won 50, 2 Ann Klondike lost 70, 3 Ann Lawn won 0,
        // 4 Ann Lawn won -5, 5 Bob Lawn lost 60, 6 Bob Klondike won 40.
        QTest::newRow("everything") << "" << "" << 0 << QStringList({"2", "5", "1", "6"});
        // The higher scores 70 and 60 belong to lost games, so 50 and 40 lead. Won games with 0 or
        // -5 points stay out here as well.
        QTest::newRow("won games only") << "" << "" << 1 << QStringList({"1", "6"});
        QTest::newRow("one game") << "Klondike" << "" << 0 << QStringList({"2", "1", "6"});
        QTest::newRow("one player") << "" << "Bob" << 0 << QStringList({"5", "6"});
        QTest::newRow("game, player, won") << "Klondike" << "Ann" << 1 << QStringList({"1"});
        // Names are compared with regard to case, so "klondike" finds no record of "Klondike".
        QTest::newRow("names are exact") << "klondike" << "" << 0 << QStringList();
    }
    void sortChoosesCandidates()
    {
        QFETCH(QString, game);
        QFETCH(QString, player);
        QFETCH(int, wonOnly);
        QFETCH(QStringList, ranked);
        f.SetPlayers({"Ann", "Bob"});
        ScoreFixture::WriteFile("Ann", ScoreFixture::Line("Klondike", "1", 100, 50, 50, 1)
                                           + ScoreFixture::Line("Klondike", "2", 100, 50, 70, 0)
                                           + ScoreFixture::Line("Lawn", "3", 100, 50, 0, 1)
                                           + ScoreFixture::Line("Lawn", "4", 100, 50, -5, 1));
        ScoreFixture::WriteFile("Bob", ScoreFixture::Line("Lawn", "5", 100, 50, 60, 0)
                                           + ScoreFixture::Line("Klondike", "6", 100, 50, 40, 1));
        app::scores().OpenAllScore();
        app::scores().Sort(game, player, qint16(wonOnly));
        QCOMPARE(rankedNumbers(), ranked);
    }

    void twentyOneCandidatesKeepTwenty()
    {
        f.SetPlayers({"Ann"});
        QByteArray bytes;
        // Scores rise from 10 to 210 in reading order, so each record beats all those before it.
        // The first, with 10 points, is the one that must drop off the end.
        for (int i = 1; i <= 21; ++i) bytes += ScoreFixture::Line("Klondike", QString::number(i), 100, 50, i * 10, 1);
        ScoreFixture::WriteFile("Ann", bytes);
        ScoreStore& score = app::scores();
        score.OpenAllScore();
        score.Sort(QString(), QString(), 0);
        QStringList expected;
        for (int i = 21; i >= 2; --i) expected << QString::number(i);
        QCOMPARE(rankedNumbers(), expected);
        // Entries count from 1 to 20. Asking for 0 or 21 gives an empty record rather than an
        // error.
        QCOMPARE(score.TopEntry(0).GameName, QString());
        QCOMPARE(score.TopEntry(21).GameName, QString());

        // With fewer candidates the remaining entries stay empty.
        score.Sort("Klondike", "Nobody", 0);
        // The twenty entries of the previous ranking must be gone, so every one is checked, along
        // with the out-of-range entry 0.
        for (int i = 0; i <= ScoreStore::TopSize; ++i) {
            const ScoreRecord r = score.TopEntry(i);
            QVERIFY(r.GameName.isEmpty() && r.Player.isEmpty() && r.DateText.isEmpty());
            QCOMPARE(r.Score, 0);
        }
        // The list is filled again first. Otherwise it would already be empty from the "Nobody"
        // ranking and the check after CloseScore would prove nothing.
        score.Sort(QString(), QString(), 0);
        score.CloseScore();
        QCOMPARE(score.TopEntry(1).GameName, QString());
    }

    void finSortRanksWonGamesLowestFirst_data()
    {
        QTest::addColumn<bool>("byTime");
        QTest::addColumn<bool>("byMoves");
        QTest::addColumn<QStringList>("ranked");
        // Records (time, moves, won): 1 (90, 0, won), 2 (0, 30, won), 3 (60, 40, won),
        // 4 (10, 10, lost), 5 (60, 30, won), 6 (-5, -5, won), 7 (120, 200, won).
        QTest::newRow("by time") << true << false << QStringList({"5", "3", "1", "7"});
        // Now record 1 drops out, as its moves are 0, and 2 comes in. Records 5 and 2 tie at 30
        // moves, and again the later one leads even though 2 has the lower time.
        QTest::newRow("by moves") << false << true << QStringList({"5", "2", "3", "7"});
        QTest::newRow("moves wins over time") << true << true << QStringList({"5", "2", "3", "7"});
        // With neither key chosen nothing is ranked: the list is empty, not left in reading order.
        QTest::newRow("no key") << false << false << QStringList();
    }
    void finSortRanksWonGamesLowestFirst()
    {
        QFETCH(bool, byTime);
        QFETCH(bool, byMoves);
        QFETCH(QStringList, ranked);
        f.SetPlayers({"Ann", "Bob"});
        // All scores are 10, so the order can come only from time, moves and reading order.
        ScoreFixture::WriteFile("Ann", ScoreFixture::Line("Klondike", "1", 90, 0, 10, 1)
                                           + ScoreFixture::Line("Lawn", "2", 0, 30, 10, 1)
                                           + ScoreFixture::Line("Klondike", "3", 60, 40, 10, 1)
                                           + ScoreFixture::Line("Klondike", "4", 10, 10, 10, 0));
        ScoreFixture::WriteFile("Bob", ScoreFixture::Line("Excel", "5", 60, 30, 10, 1)
                                           + ScoreFixture::Line("Excel", "6", -5, -5, 10, 1)
                                           + ScoreFixture::Line("Impact", "7", 120, 200, 10, 1));
        app::scores().OpenAllScore();
        app::scores().FinSort(byTime, byMoves);
        QCOMPARE(rankedNumbers(), ranked);
    }

    void finSortKeepsTheTwentyFastest()
    {
        f.SetPlayers({"Ann"});
        QByteArray bytes;
        // Times fall from 25 to 1 in reading order, so every record goes to the top and pushes the
        // slower ones down. Those with 25 to 21 seconds must have fallen out at the end.
        for (int i = 25; i >= 1; --i) bytes += ScoreFixture::Line("Klondike", QString::number(i), i, 99, 10, 1);
        ScoreFixture::WriteFile("Ann", bytes);
        app::scores().OpenAllScore();
        app::scores().FinSort(true, false);
        QStringList expected;
        for (int i = 1; i <= 20; ++i) expected << QString::number(i);
        QCOMPARE(rankedNumbers(), expected);
    }
};

QUORREL_TEST_MAIN(TestScoreRanking)
#include "tst_scoreranking.moc"
