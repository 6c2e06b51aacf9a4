// quorrel-cli solve: the answer for one deal with its exit status, the
// winning line saved as a finished game that replays to the win, samples,
// and refusals of bad input.
#include "support/CliRun.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QTemporaryDir>

class TestSolveVerb : public QObject {
    Q_OBJECT
private slots:
    // The statuses tell the answers apart for scripts: 0 for winnable, 1 for not winnable, 3 for
    // unknown. The patterns are anchored at both ends, since a bare "winnable" would also be found
    // inside "not winnable".
    void answers_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("answer");
        QTest::newRow("winnable") << QStringList{"solve", "Klondike", "1", "--limit", "20"} << 0
                                  << "^winnable in \\d+ moves$";
        QTest::newRow("not winnable") << QStringList{"solve", "Lawn", "1", "--limit", "20"} << 1
                                      << "^not winnable$";
        // Far too little time for a deal that takes a long search.
        QTest::newRow("unknown") << QStringList{"solve", "Klondike", "17", "--limit", "0.001"} << 3
                                 << "^unknown$";
    }
    void answers()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, answer);
        const CliRun run = RunCli(args);
        QCOMPARE(run.status, status);
        // Has to come before out[0] is read. It also keeps the answer to a single line, with
        // nothing else on standard output.
        QCOMPARE(run.out.size(), 1);
        QVERIFY2(QRegularExpression(answer).match(run.out[0]).hasMatch(), qPrintable(run.out[0]));
    }

    void savedLineReplaysToTheWin()
    {
        // The folder is deleted with this object, so it has to live until the second run has read
        // the saved file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("won.qv1"));
        const CliRun solved = RunCli({"solve", "Klondike Reversed", "3", "--limit", "20", "--save", path});
        QCOMPARE(solved.status, 0);
        const CliRun replay = RunCli({"replay", path});
        QCOMPARE(replay.status, 0);
        // contains on a string list compares whole lines, so "GameNo: 3" is not satisfied by a
        // line such as "GameNo: 31".
        QVERIFY(replay.out.contains(QStringLiteral("GameName: Klondike Reversed")));
        QVERIFY(replay.out.contains(QStringLiteral("GameNo: 3")));
        QVERIFY(replay.out.contains(QStringLiteral("Percentage: 100")));
        // Every foundation pile holds its thirteen cards; nothing else is left.
        int home = 0;
        for (const QString& line : replay.out) {
            // Cards are counted by the spaces on the line, less one that belongs to the label. A
            // full pile's line has 14 spaces and adds 13, and four of them make 52. A line of
            // another area must end at its colon, which means that no card is listed after it.
            if (line.startsWith(QLatin1String("foundation")))
                home += line.count(QLatin1Char(' ')) - 1;
            else if (line.startsWith(QLatin1String("tableau")) || line.startsWith(QLatin1String("stock"))
                     || line.startsWith(QLatin1String("waste")))
                QVERIFY2(line.endsWith(QLatin1Char(':')), qPrintable(line));
        }
        QCOMPARE(home, 52);
    }

    void sampleReportsSharesTimesAndMemory()
    {
        const CliRun run = RunCli({"solve", "Lawn", "--sample", "12", "--from", "1", "--jobs", "2", "--limit", "0.5"});
        QCOMPARE(run.status, 0);
        // Progress goes to standard error, which leaves standard output to the report.
        QVERIFY2(run.err.contains(QLatin1String("12/12")), qPrintable(run.err));
        int counted = 0;
        // The second group captures the number of deals with that answer. How the twelve split
        // depends on the speed of the machine, as the limit is short, so only the sum is fixed: 7,
        // 2 and 3 would pass, while a deal lost or counted twice would not.
        static const QRegularExpression share(
            QStringLiteral("^(winnable|not winnable|unknown) (\\d+) of 12: [\\d.]+% \\(95%: [\\d.]+-[\\d.]+%\\)$"));
        for (const QString& line : run.out) {
            const QRegularExpressionMatch m = share.match(line);
            if (m.hasMatch()) counted += m.captured(2).toInt();
        }
        QCOMPARE(counted, 12);
        QVERIFY(run.out.filter(QRegularExpression(QStringLiteral("^median [\\d.]+ ms, slowest [\\d.]+ ms$"))).size() == 1);
        QVERIFY(run.out.filter(QRegularExpression(QStringLiteral("^peak memory [\\d.]+ MB$"))).size() == 1);
        QVERIFY(run.out.contains(QRegularExpression(QStringLiteral("^12 deals in [\\d.]+ s on 2 jobs$"))));
    }

    // Each row pairs a command line with text expected in the refusal. A sample excludes both a
    // game number and a file to save, so those combinations are refused like an unknown option.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown game") << QStringList{"solve", "Klondyke", "1"} << "Unknown game: Klondyke";
        QTest::newRow("bad number") << QStringList{"solve", "Klondike", "one"} << "Not a game number";
        QTest::newRow("no number") << QStringList{"solve", "Klondike"} << "usage: quorrel-cli solve";
        QTest::newRow("bad limit") << QStringList{"solve", "Klondike", "1", "--limit", "soon"} << "usage";
        QTest::newRow("sample and number") << QStringList{"solve", "Klondike", "1", "--sample", "5"} << "usage";
        QTest::newRow("sample saves nothing")
            << QStringList{"solve", "Klondike", "--sample", "5", "--save", "x.qv1"} << "usage";
        QTest::newRow("unknown option") << QStringList{"solve", "Klondike", "1", "--fast"} << "usage";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        CheckRefused(args, message);
    }
};

QUORREL_TEST_MAIN(TestSolveVerb)
#include "tst_solveverb.moc"
