// Thousands of damaged score files: reading them never crashes or hangs,
// every record taken is sound, every line left out is counted and told,
// and the report can still be written.
#include "core/App.h"
#include "stats/ScoreStore.h"
#include "support/Mutations.h"
#include "support/ScoreFixture.h"
#include "support/TestMain.h"

// Damages one good score file at random 2000 times and checks what the store makes of each result.
// Each round writes the bytes as Ann's file, opens all scores, checks records, messages and
// report, and closes the store again. The seed is fixed, so a failing round can be repeated.
class TestFuzzScores : public QObject {
    Q_OBJECT
    ScoreFixture f;

private slots:
    void init() { f.SetUp(); }
    void cleanup() { f.TearDown(); }

    void mutatedScoreFilesGiveSoundRecordsOrCountedDamage()
    {
        f.SetPlayers({"Ann", "Bob"});
        QByteArray good;
        // The undamaged lines already hold awkward values: a game name with a comma, and scores
        // that fall from 300 to -140.
        for (int i = 0; i < 12; ++i)
            good += ScoreFixture::Line(i % 2 ? "Klondike" : "Lawn, Easy", QString::number(1000 + i), 60 + i, 40 + i,
                                       300 - i * 40, i % 3 == 0 ? 1 : 0);
        ScoreFixture::WriteFile("Bob", ScoreFixture::Line("Excel", "7", 10, 5, 30, 0));
        QRandomGenerator random(20240501);
        ScoreStore& score = app::scores();
        for (int round = 0; round < 2000; ++round) {
            const QByteArray bytes = MutateText(good, random);
            ScoreFixture::WriteFile("Ann", bytes);
            f.prompts.messages.clear();
            score.OpenAllScore();
            QVERIFY(score.ScoreTop() >= 1);  // Bob's record always
            // Ann's file has at most one line more than it has line breaks, and Bob adds one
            // record, hence the 2.
            QVERIFY(score.ScoreTop() + score.DamagedLines() <= bytes.count('\n') + bytes.count('\r') + 2);
            for (qint32 i = 1; i <= score.ScoreTop(); ++i) {
                const ScoreRecord r = score.GetScore(i);
                QVERIFY(r.Won == 0 || r.Won == 1);
                QVERIFY(r.Recorded.isValid());
            }
            // However many lines are damaged, one opening gives a single message.
            QCOMPARE(f.prompts.messages.size(), score.ReadComplete() ? 0 : 1);
            QVERIFY(score.ReportText().contains(QStringLiteral("Full Statistics")));
            score.CloseScore();
        }
    }
};

QUORREL_TEST_MAIN(TestFuzzScores)
#include "tst_fuzzscores.moc"
