// quorrel-cli never waits on, reads without bound from or replaces what is
// not a plain file, tells every input it could not read, and fails when
// its output could not be written.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "core/Game.h"
#include "engine/Definitions.h"
#include "journal/Journal.h"
#include "platform/IFileSystem.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerSettings.h"
#include "stats/ScoreFile.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/ProgramFolders.h"
#include "support/NamedPipes.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

QByteArray scoreLine(int won)
{
    ScoreRecord r;
    r.DateText = QStringLiteral("12/14/2005 9:05:46 PM");
    r.GameName = QStringLiteral("Klondike");
    r.GameNo = 48213;
    r.Time = 312;
    r.Moves = 140;
    r.Score = 346;
    r.Won = qint16(won);
    return FormatScoreLine(r).toUtf8();
}

}  // namespace

class TestCliOutput : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_game;
    QString m_scoreFile;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void init()
    {
        // Two players in the settings file, the first with a sound score
        // file; a saved game.
        WipeProgramFolders();
        app::Create(Services{});
        SetupCatalogue();
        PlayerSettings::SetPlayerName(1, QStringLiteral("Ann"), true);
        PlayerSettings::SetPlayerName(2, QStringLiteral("Bob"), false);
        m_scoreFile = ScoreFilePath(QStringLiteral("Bob"));
        QVERIFY(WriteFileBytes(ScoreFilePath(QStringLiteral("Ann")), scoreLine(1) + scoreLine(0)));
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(app::game().PlayNumber(QStringLiteral("Klondike"), 4711));
        m_game = path(QStringLiteral("game.qv0"));
        QVERIFY(app::journal().SavetoFile(m_game));
        app::game().ClearArea();
        app::Release();
    }

    void aReportGoesThroughAPipeThatStaysAPipe()
    {
        const QString fifo = path(QStringLiteral("report.fifo"));
        QVERIFY(MakeFifo(fifo));
        const int reader = OpenFifoReader(fifo);
        QVERIFY(reader >= 0);
        const CliRun run = RunCli({QStringLiteral("report"), QStringLiteral("-o"), fifo});
        QCOMPARE(run.status, 0);
        QVERIFY(DrainFifo(reader).startsWith("Quorrel 6.0 Score Board"));
        QVERIFY(IsFifo(fifo));
    }

    void nothingWaitsOnOrReadsEndlesslyFromWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("what");  // what stands where a file is expected
        QTest::addColumn<int>("status");
        QTest::newRow("replay of a pipe") << "replay" << "fifo" << 2;
        QTest::newRow("replay of an endless device") << "replay" << "zero" << 2;
        QTest::newRow("a score file that is a pipe") << "report" << "fifo" << 1;
        QTest::newRow("a score file that never ends") << "report" << "zero" << 1;
        QTest::newRow("a score file that is a folder") << "report" << "folder" << 1;
        QTest::newRow("a created game that is a pipe") << "deal" << "fifo" << 2;
    }
    void nothingWaitsOnOrReadsEndlesslyFromWhatIsNotAFile()
    {
        QFETCH(QString, verb);
        QFETCH(QString, what);
        QFETCH(int, status);
        QString target = path(QStringLiteral("thing-") + what);
        if (verb == "report") target = m_scoreFile;
        if (verb == "deal") {
            QDir().mkpath(path("games"));
            app::Create(Services{});
            target = Definitions::StudioFilePath(QStringLiteral("Piped"));
            app::Release();
        }
        if (what == "fifo") QVERIFY(MakeFifo(target));
        if (what == "zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), target));
        if (what == "folder") QVERIFY(QDir().mkpath(target));
        QStringList args{verb};
        if (verb == "replay") args << target;
        if (verb == "deal") args << QStringLiteral("Piped") << QStringLiteral("1");
        const CliRun run = RunCli(args);
        QCOMPARE(run.status, status);
        if (verb != "deal") QVERIFY2(run.err.contains(target), qPrintable(run.err));
        if (verb == "report") {
            // The readable player is still reported.
            QVERIFY(run.out.join('\n').contains(QStringLiteral("Ann")));
        }
    }

    void damagedScoreLinesAreToldAndLeftOut()
    {
        QByteArray bytes = scoreLine(1);
        bytes += scoreLine(2);
        bytes += scoreLine(-1);
        QVERIFY(WriteFileBytes(m_scoreFile, bytes));
        const CliRun run = RunCli({QStringLiteral("report")});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("2 damaged")), qPrintable(run.err));
        // Ann's two and Bob's one sound game.
        const QStringList general = run.out.filter(QRegularExpression(QStringLiteral("^ 3 ")));
        QCOMPARE(general.size(), 1);
    }

    void everyVerbFailsWhenItsOutputCannotBeWritten_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("deal") << QStringList{"deal", "Klondike", "4711"};
        QTest::newRow("replay") << QStringList{"replay", "GAME"};
        QTest::newRow("report") << QStringList{"report"};
    }
    void everyVerbFailsWhenItsOutputCannotBeWritten()
    {
        QFETCH(QStringList, args);
        args.replaceInStrings(QStringLiteral("GAME"), m_game);
        const CliRun run = RunCli(args, QStringLiteral("/dev/full"));
        QVERIFY2(run.status > 0, qPrintable(run.err));
        QVERIFY(!run.err.isEmpty());
    }
};

QUORREL_TEST_MAIN(TestCliOutput)
#include "tst_clioutput.moc"
