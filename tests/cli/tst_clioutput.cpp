// quorrel-cli never waits on, reads without bound from or replaces what is
// not a plain file, tells every input it could not read, and fails when
// its output could not be written.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "journal/Journal.h"
#include "platform/IFileSystem.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerSettings.h"
#include "stats/PlayerScoreFile.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/ProgramFolders.h"
#include "support/NamedPipes.h"
#include "support/ScoreFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Makes one score line as bytes. Values 0 and 1 give sound lines; the tests use 2 and -1 for
// damaged ones.
QByteArray scoreLine(int won) { return ScoreFixture::FormattedLine(won).toUtf8(); }

}  // namespace

// Every test prepares files with an app inside the test process, releases it and then runs the
// program on the same folders. The temporary folder lives as long as the test object and is not
// emptied between rows, while init() rebuilds the settings, Ann's scores and the saved game each
// time.
class TestCliOutput : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The saved Klondike game that init() writes; it takes the place of GAME in the argument
    // lists.
    QString m_game;
    // Where Bob's scores belong. init() writes nothing there, so a test can put a file, pipe, link
    // or folder in its place.
    QString m_scoreFile;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void init()
    {
        // Two players in the settings file, the first with a sound score
        // file; a saved game.
        WipeProgramFolders();
        // Created only after the wipe, so that it starts without settings or scores from the test
        // before.
        app::Create(Services{});
        SetupCatalogue();
        PlayerSettings::SetPlayerName(1, QStringLiteral("Ann"), true);
        PlayerSettings::SetPlayerName(2, QStringLiteral("Bob"), false);
        m_scoreFile = ScoreFilePath(QStringLiteral("Bob"));
        // Ann has two sound games; damagedScoreLinesAreToldAndLeftOut counts on that number.
        QVERIFY(WriteFileBytes(ScoreFilePath(QStringLiteral("Ann")), scoreLine(1) + scoreLine(0)));
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(app::game().PlayNumber(QStringLiteral("Klondike"), 4711));
        m_game = path(QStringLiteral("game.qv0"));
        QVERIFY(app::game().SaveToFile(m_game));
        app::game().ClearArea();
        // The app in the test process is gone before any test starts the program.
        app::Release();
    }

    void aReportGoesThroughAPipeThatStaysAPipe()
    {
        const QString fifo = path(QStringLiteral("report.fifo"));
        QVERIFY(MakeFifo(fifo));
        // The reading end is opened first, because opening a pipe for writing normally waits for a
        // reader. It is drained only after the program has ended, so the report must fit into the
        // pipe's buffer.
        const int reader = OpenFifoReader(fifo);
        QVERIFY(reader >= 0);
        const CliRun run = RunCli({QStringLiteral("report"), QStringLiteral("-o"), fifo});
        QCOMPARE(run.status, 0);
        QVERIFY(DrainFifo(reader).startsWith("Quorrel 6.0 Score Board"));
        // Writing to a new file and renaming it over the target would have left a plain file here.
        QVERIFY(IsFifo(fifo));
    }

    void nothingWaitsOnOrReadsEndlesslyFromWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("what");  // what stands where a file is expected
        QTest::addColumn<int>("status");
        // Status 2 is for a game that cannot be had at all. A report can still be made without one
        // player's scores, so it ends with 5.
        QTest::newRow("replay of a pipe") << "replay" << "fifo" << 2;
        QTest::newRow("replay of an endless device") << "replay" << "zero" << 2;
        QTest::newRow("a score file that is a pipe") << "report" << "fifo" << 5;
        QTest::newRow("a score file that never ends") << "report" << "zero" << 5;
        QTest::newRow("a score file that is a folder") << "report" << "folder" << 5;
        QTest::newRow("a created game that is a pipe") << "deal" << "fifo" << 2;
    }
    void nothingWaitsOnOrReadsEndlesslyFromWhatIsNotAFile()
    {
        QFETCH(QString, verb);
        QFETCH(QString, what);
        QFETCH(int, status);
        // The kind is part of the name, since the folder keeps what earlier rows left and a pipe
        // or link cannot be made over an existing name.
        QString target = path(QStringLiteral("thing-") + what);
        if (verb == "report") target = m_scoreFile;
        if (verb == "deal") {
            QDir().mkpath(path("games"));
            // An app is needed just long enough to ask where a created game called Piped would be
            // stored.
            app::Create(Services{});
            target = Definitions::StudioFilePath(QStringLiteral("Piped"));
            app::Release();
        }
        if (what == "fifo") QVERIFY(MakeFifo(target));
        // /dev/zero never reaches its end, so reading the file to its end would not finish.
        if (what == "zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), target));
        if (what == "folder") QVERIFY(QDir().mkpath(target));
        QStringList args{verb};
        if (verb == "replay") args << target;
        if (verb == "deal") args << QStringLiteral("Piped") << QStringLiteral("1");
        // Nobody holds the other end of the pipe, so a program that simply opened it for reading
        // would wait here.
        const CliRun run = RunCli(args);
        QCOMPARE(run.status, status);
        // The deal row is checked by its status alone; the others must also name the path on
        // standard error.
        if (verb != "deal") QVERIFY2(run.err.contains(target), qPrintable(run.err));
        if (verb == "report") {
            // The readable player is still reported.
            QVERIFY(run.out.join('\n').contains(QStringLiteral("Ann")));
        }
    }

    void damagedScoreLinesAreToldAndLeftOut()
    {
        // One sound line and two damaged ones, which gives the "2 damaged" expected below.
        QByteArray bytes = scoreLine(1);
        bytes += scoreLine(2);
        bytes += scoreLine(-1);
        QVERIFY(WriteFileBytes(m_scoreFile, bytes));
        const CliRun run = RunCli({QStringLiteral("report")});
        QCOMPARE(run.status, 5);
        QVERIFY2(run.err.contains(QStringLiteral("2 damaged")), qPrintable(run.err));
        // Ann's two and Bob's one sound game.
        const QStringList general = run.out.filter(QRegularExpression(QStringLiteral("^ 3 ")));
        // The row must begin with 3, Ann's two games and Bob's one. Counting the damaged lines as
        // well would make it 5.
        QCOMPARE(general.size(), 1);
    }

    // Every verb against every way its output can fail or fall short: an
    // output that cannot be written always gives 4, whatever else happened;
    // an input left out gives 5 only where the output draws on it.
    void exitStatusOfEveryVerbWhenItsOutputFailsOrFallsShort_data()
    {
        QTest::addColumn<QStringList>("args");     // GAME: a saved game, DIR: a folder, MISSING: a missing one
        QTest::addColumn<QString>("damage");       // "", "lines": damaged score lines, "settings": no settings file,
                                                   // "settings fifo", "settings folder", "settings zero": one that cannot be read
        QTest::addColumn<bool>("fullOutput");      // standard output on /dev/full
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");      // on standard error
        const QStringList deal{"deal", "Klondike", "4711"};
        const QStringList replay{"replay", "GAME"};
        const QStringList report{"report"};
        const QStringList solve{"solve", "Klondike", "17", "--limit", "0.001"};  // "unknown" (3) at once
        const QStringList sample{"solve", "Lawn", "--sample", "2", "--limit", "0.01"};
        const QStringList help{"--help"};
        const QString full = QStringLiteral("standard output could not be written");
        // Each verb is run with nothing damaged and only the output failing, so the 4 comes from
        // the output alone. This holds for solve too, which would otherwise end with 3.
        QTest::newRow("deal, output full") << deal << "" << true << 4 << full;
        QTest::newRow("replay, output full") << replay << "" << true << 4 << full;
        QTest::newRow("report, output full") << report << "" << true << 4 << "the report could not be written";
        QTest::newRow("solve, output full") << solve << "" << true << 4 << full;
        QTest::newRow("solve sample, output full") << sample << "" << true << 4 << full;
        QTest::newRow("help, output full") << help << "" << true << 4 << full;
        QTest::newRow("report -o a folder") << QStringList{"report", "-o", "DIR"} << "" << false << 4
                                            << "is not a regular file";
        QTest::newRow("report -o into a missing folder") << QStringList{"report", "-o", "MISSING/r.txt"} << ""
                                                         << false << 4 << "cannot be written";
        QTest::newRow("solve --save a folder") << QStringList{"solve", "Klondike", "1", "--limit", "20", "--save", "DIR"}
                                               << "" << false << 4 << "is not a regular file";
        QTest::newRow("report, damaged lines") << report << "lines" << false << 5 << "2 damaged";
        // Both things go wrong at once: the status is 4 rather than 5, yet the damaged lines are
        // still told.
        QTest::newRow("report, damaged lines, output full") << report << "lines" << true << 4 << "2 damaged";
        // The same damaged settings give different results: the report draws on them and ends with
        // 5, deal and replay still succeed with 0, and solve keeps its usual 3. All four must tell
        // where the old file went.
        QTest::newRow("report, settings kept aside") << report << "settings" << false << 5 << ".ini.broken";
        QTest::newRow("deal, settings kept aside") << deal << "settings" << false << 0 << ".ini.broken";
        QTest::newRow("replay, settings kept aside") << replay << "settings" << false << 0 << ".ini.broken";
        QTest::newRow("solve, settings kept aside") << solve << "settings" << false << 3 << ".ini.broken";
        const QString unread = QStringLiteral("the settings could not be read");
        QTest::newRow("report, settings a pipe") << report << "settings fifo" << false << 5 << unread;
        QTest::newRow("report, settings a folder") << report << "settings folder" << false << 5 << unread;
        QTest::newRow("report, settings an endless device") << report << "settings zero" << false << 5 << unread;
        // As with the damaged file, unreadable settings are told but do not make a deal fail.
        QTest::newRow("deal, settings a pipe") << deal << "settings fifo" << false << 0 << unread;
    }
    void exitStatusOfEveryVerbWhenItsOutputFailsOrFallsShort()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, damage);
        QFETCH(bool, fullOutput);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Made again for every row; mkpath also succeeds if the folder exists. The "missing" path
        // is never created.
        QVERIFY(QDir().mkpath(path("folder")));
        // Replaces parts of strings too, so "MISSING/r.txt" becomes a file inside the missing
        // folder.
        args.replaceInStrings(QStringLiteral("GAME"), m_game)
            .replaceInStrings(QStringLiteral("DIR"), path("folder"))
            .replaceInStrings(QStringLiteral("MISSING"), path("missing"));
        if (damage == "lines") QVERIFY(WriteFileBytes(m_scoreFile, scoreLine(1) + scoreLine(2) + scoreLine(-1)));
        // Must be the very file the app in init() wrote: the removal below fails if nothing is
        // there.
        const QString settings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Varlen Technologies/Quorrel 6.0/6.0.ini");
        if (damage == "settings") QVERIFY(WriteFileBytes(settings, "not a settings file\n"));
        // The trailing space keeps plain "settings" out, which needs its file overwritten, not
        // removed. For the other kinds the file has to go first, since a pipe, folder or link
        // cannot be made over it.
        if (damage.startsWith("settings ")) QVERIFY(QFile::remove(settings));
        if (damage == "settings fifo") QVERIFY(MakeFifo(settings));
        if (damage == "settings folder") QVERIFY(QDir().mkpath(settings));
        if (damage == "settings zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), settings));
        // Every write to /dev/full fails as if the disk were full; an empty name is passed for the
        // rows that need no failing output.
        const CliRun run = RunCli(args, fullOutput ? QStringLiteral("/dev/full") : QString());
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // The copy must hold the same bytes as the file the test wrote.
        if (damage == "settings") {
            // Kept, never lost, and told where.
            QCOMPARE(ReadFileBytes(settings + QStringLiteral(".broken")), QByteArray("not a settings file\n"));
            QVERIFY2(run.err.contains(settings + QStringLiteral(".broken")), qPrintable(run.err));
        }
        if (damage.startsWith("settings ")) {
            // Named, and left as it was.
            QVERIFY2(run.err.contains(settings), qPrintable(run.err));
            // Each kind is checked both ways: for the pipe, the first line expects true and the
            // other two false. Settings replaced by a plain file would fail in all three cases.
            QCOMPARE(IsFifo(settings), damage == "settings fifo");
            QCOMPARE(QFileInfo(settings).isDir(), damage == "settings folder");
            QCOMPARE(QFileInfo(settings).isSymLink(), damage == "settings zero");
        }
    }
};

QUORREL_TEST_MAIN(TestCliOutput)
#include "tst_clioutput.moc"
