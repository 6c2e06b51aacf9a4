// Saving and recording survive a kill at any step: the program is killed
// in a process of its own at each step of starting another game, closing
// (keeping the game or not) and ending a crashed game at the next start;
// after a restart the game is either back in play or recorded, and once
// ended it is recorded exactly once. A damaged unfinished game is set aside
// once instead of failing at every start.
#include "app/Lifecycle.h"
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "engine/TableModel.h"
#include "game/Game.h"
#include "journal/Journal.h"
#include "library/PendingList.h"
#include "platform/IFileSystem.h"
#include "settings/GeneralSettings.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerList.h"
#include "stats/PlayerScoreFile.h"
#include "stats/PlayerSettings.h"
#include "support/FileBytes.h"
#include "support/ProgramFolders.h"
#include "support/ProgramRun.h"
#include "support/TestHome.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <csignal>

namespace {

// Stock deals: moves to keep.
void makeMoves(int deals)
{
    for (int i = 0; i < deals; ++i) app::table().StockDeal();
}

// The run that is killed: plays Klondike 4711 for a while, then goes
// through the sequence, in which QUORREL_KILL_AT ends it.
int killedRun(const QString& sequence)
{
    ProgramRun run;
    OptionSettings::AutoPlay.Save(0);
    OptionSettings::GameSave.Save(sequence.endsWith(QLatin1String("not kept")) ? 0 : 1);
    if (sequence == QLatin1String("next start, not kept")) {
        NextStart();
        return 0;
    }
    if (!app::game().PlayNumber(QStringLiteral("Klondike"), 4711)) return 3;
    makeMoves(6);
    app::game().SetTime(321);
    app::game().KeepNow();
    if (sequence == QLatin1String("crash")) std::raise(SIGKILL);
    if (sequence == QLatin1String("another game")) app::game().PlayNumber(QStringLiteral("Klondike"), 99);
    else if (sequence == QLatin1String("put aside")) PendingList::MoveToPending();
    else Lifecycle::ShutDownStep({});
    return 0;  // the step was never reached
}

// Lines of the score file that record Klondike 4711.
int recordsOfTheGame()
{
    const QString path = ScoreFilePath(PlayerSettings::CurrentPlayer());
    int count = 0;
    for (const QByteArray& line : ReadFileBytes(path).split('\n'))
        if (line.contains("\"Klondike\"") && line.contains("4711")) ++count;
    return count;
}

}  // namespace

class TestKilledSteps : public QObject {
    Q_OBJECT

    // Runs the sequence in a process of its own, killed at the step; true
    // when it was killed.
    static bool killAt(const QString& sequence, const QString& step)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!step.isEmpty()) env.insert(QStringLiteral("QUORREL_KILL_AT"), step);
        return CrashesInItsOwnProcess({QStringLiteral("--killed-run"), sequence}, env);
    }

private slots:
    void init() { WipeProgramFolders(); }

    void aKillAtAnyStepLosesNothingAndRecordsNothingTwice_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("step");
        const QStringList ending = {"left-game-saved", "record-named", "recorded", "kept-mark-cleared"};
        for (const QString& sequence : QStringList{"another game", "closing, not kept", "next start, not kept"})
            for (const QString& step : ending)
                QTest::addRow("%s: %s", qPrintable(sequence), qPrintable(step)) << sequence << step;
        for (const QString& step : QStringList{"unfinished-written", "unfinished-marked", "kept-mark-cleared"})
            QTest::addRow("closing, kept: %s", qPrintable(step)) << "closing, kept" << step;
    }
    void aKillAtAnyStepLosesNothingAndRecordsNothingTwice()
    {
        QFETCH(QString, sequence);
        QFETCH(QString, step);
        if (sequence.startsWith(QLatin1String("next start")))
            QVERIFY(killAt(QStringLiteral("crash"), QString()));  // leaves the game kept
        QVERIFY2(killAt(sequence, step), "the step was not reached");

        ProgramRun run;
        NextStart();
        const int recorded = recordsOfTheGame();
        const bool restored = app::game().Game_Status() == Game::InPlay && app::game().GameNo().toInt() == 4711;
        QVERIFY2((restored && recorded == 0) || (!restored && recorded == 1),
                 qPrintable(QStringLiteral("restored %1, recorded %2").arg(restored).arg(recorded)));
        if (restored) {
            // Back with all its moves.
            QCOMPARE(app::journal().GetTransID(), short(6));
            QCOMPARE(app::game().Time(), 321);
            app::game().EndGame(false, false);
        }
        QCOMPARE(recordsOfTheGame(), 1);
        QVERIFY2(run.prompts.messages.isEmpty(), qPrintable(run.prompts.lastMessage()));
        // The start after that finds nothing left of it.
        app::Release();
        ProgramRun again;
        QCOMPARE(NextStart(), QStringList{QStringLiteral("select")});
        QCOMPARE(recordsOfTheGame(), 1);
    }

    void aKillWhilePuttingAGameAsideLeavesOneCopy_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("written") << "put-aside";
        QTest::newRow("kept mark cleared") << "kept-mark-cleared";
    }
    void aKillWhilePuttingAGameAsideLeavesOneCopy()
    {
        QFETCH(QString, step);
        QVERIFY2(killAt(QStringLiteral("put aside"), step), "the step was not reached");
        ProgramRun run;
        NextStart();
        const bool restored = app::game().Game_Status() == Game::InPlay;
        QCOMPARE(int(restored) + PendingList::ListPendingFiles().size(), 1);
        QVERIFY(!restored);
        QCOMPARE(recordsOfTheGame(), 0);
    }

    void aDamagedUnfinishedGameIsSetAsideOnce_data()
    {
        QTest::addColumn<QString>("mark");  // the setting that says a game is waiting
        QTest::addColumn<int>("keep");      // GameSave
        QTest::addColumn<QStringList>("start");  // the table stays empty, or the select dialog
        QTest::newRow("closed, kept") << "UnFin" << 1 << QStringList{};
        QTest::newRow("crashed, kept") << "UnFinKept" << 1 << QStringList{};
        QTest::newRow("crashed, not kept") << "UnFinKept" << 0 << QStringList{"select"};
    }
    void aDamagedUnfinishedGameIsSetAsideOnce()
    {
        QFETCH(QString, mark);
        QFETCH(int, keep);
        QFETCH(QStringList, start);
        {
            ProgramRun run;
            OptionSettings::GameSave.Save(keep);
            (mark == QLatin1String("UnFin") ? GeneralSettings::UnFin : GeneralSettings::UnFinKept).Save(1);
            QVERIFY(app::fileSystem().CreateFolder(app::catalogue().AppDir()));
            QVERIFY(WriteFileBytes(app::catalogue().UnFinFile(), "Klondike\r\n 12 \r\nnot a game\r\n"));
        }
        {
            ProgramRun run;
            QCOMPARE(NextStart(), start);
            QCOMPARE(run.prompts.messages.size(), 1);
            const QString unfin = app::catalogue().UnFinFile();
            QVERIFY(run.prompts.lastMessage().contains(QStringLiteral("set aside")));
            QVERIFY(run.prompts.lastMessage().contains(unfin + QStringLiteral(".broken")));
            QVERIFY(!QFile::exists(unfin));
            QCOMPARE(ReadFileBytes(unfin + QStringLiteral(".broken")), QByteArray("Klondike\r\n 12 \r\nnot a game\r\n"));
            QCOMPARE(recordsOfTheGame(), 0);
        }
        ProgramRun run;
        QCOMPARE(NextStart(), QStringList{QStringLiteral("select")});
        QVERIFY(run.prompts.messages.isEmpty());
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--killed-run") == 0) {
        // The home of the test program that started this one.
        QGuiApplication application(argc, argv);
        return killedRun(QString::fromLocal8Bit(argv[2]));
    }
    TestHome home;
    QGuiApplication application(argc, argv);
    TestKilledSteps test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedsteps.moc"
