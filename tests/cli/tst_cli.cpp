// quorrel-cli as a program: verbs, the deal printout and its exit status.
#include "support/CliRun.h"
#include "support/TestMain.h"

#include <QRegularExpression>

// Each test starts the program through RunCli and judges it by its exit status and the lines it
// wrote. The deals are compared with fixed text, so a change to the shuffle or the printout shows
// up here.
class TestCli : public QObject {
    Q_OBJECT
private slots:
    void dealPrintsOneLinePerPile()
    {
        const CliRun run = RunCli({"deal", "Klondike", "1"});
        QCOMPARE(run.status, 0);
        // Four foundations, stock, waste and seven tableau piles, one line each, empty piles
        // included.
        QCOMPARE(run.out.size(), 13);
        const QStringList areas = {"foundation 0", "foundation 1", "foundation 2", "foundation 3",
                                   "stock 0", "waste 0", "tableau 0", "tableau 1", "tableau 2",
                                   "tableau 3", "tableau 4", "tableau 5", "tableau 6"};
        // A pile is its name, number and colon, then a space before each card: an optional #, the
        // rank and a suit digit from 0 to 3. An empty pile ends at the colon.
        static const QRegularExpression form(QStringLiteral("^[a-z]+ \\d+:( #?[A2-9TJQK][0-3])*$"));
        int cards = 0;
        for (int i = 0; i < 13; ++i) {
            QVERIFY2(run.out[i].startsWith(areas[i] + ':'), qPrintable(run.out[i]));
            QVERIFY2(form.match(run.out[i]).hasMatch(), qPrintable(run.out[i]));
            // One space stands between name and number, and each card brings one more: "tableau 0:
            // K3" has two spaces and so one card.
            cards += run.out[i].count(QLatin1Char(' ')) - 1;
        }
        QCOMPARE(cards, 52);
        QCOMPARE(run.out[6], QStringLiteral("tableau 0: K3"));
        QCOMPARE(run.out[12], QStringLiteral("tableau 6: #T0 #92 #J2 #J1 #42 #50 K0"));
    }

    void sameDealOnEveryRun()
    {
        const CliRun first = RunCli({"deal", "Klondike Reversed", "77"});
        QCOMPARE(first.status, 0);
        QCOMPARE(first.out[0], QStringLiteral("foundation 0: K0"));
        // The whole printout of a second run is compared, not just the first line.
        QCOMPARE(RunCli({"deal", "Klondike Reversed", "77"}).out, first.out);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown game") << QStringList{"deal", "Klondyke", "1"} << "Unknown game: Klondyke";
        // Differs from the real name only in the case of its first letter.
        QTest::newRow("names are exact") << QStringList{"deal", "klondike", "1"} << "Unknown game";
        QTest::newRow("number not numeric") << QStringList{"deal", "Klondike", "one"} << "not a number";
        QTest::newRow("missing number") << QStringList{"deal", "Klondike"} << "usage: quorrel-cli deal";
        QTest::newRow("unknown verb") << QStringList{"shuffle"} << "unknown verb";
        QTest::newRow("no verb") << QStringList{} << "usage: quorrel-cli VERB";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        CheckRefused(args, message);
    }

    void helpListsEveryVerbAndEveryExitStatus()
    {
        for (const char* asked : {"--help", "-h", "help"}) {
            const CliRun run = RunCli({asked});
            QCOMPARE(run.status, 0);
            QVERIFY(run.err.isEmpty());
            const QString text = run.out.join('\n');
            // The two leading spaces tie the match to an indented entry of the listing.
            for (const char* verb : {"deal NAME", "replay FILE", "report [-o FILE]", "solve NAME"})
                QVERIFY2(text.contains(QLatin1String("  ") + verb), verb);
            const qsizetype statuses = run.out.indexOf(QStringLiteral("exit status:"));
            // indexOf gives -1 if the heading is missing, and 0 would mean nothing stands before
            // it.
            QVERIFY(statuses > 0);
            // Statuses 0 to 5 must each have exactly one line of their own.
            for (int status = 0; status <= 5; ++status)
                QVERIFY2(run.out.filter(QRegularExpression(QStringLiteral("^  %1  ").arg(status))).size() == 1,
                         qPrintable(text));
        }
    }
};

QUORREL_TEST_MAIN(TestCli)
#include "tst_cli.moc"
